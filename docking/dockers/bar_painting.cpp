// The look of a docking bar: captions, buttons and splitters, or title buttons while it is minimised.
#include <algorithm>
#include <optional>

#include "controls/settings.h"
#include "controls/state_bitmap.h"
#include "docking/dockers/dock_geometry.h"
#include "framework/dock_rows.h"
#include "utilities/stock_objects.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/docking/docking_bar.h"
#include "zrvui/docking/resources.h"

namespace {

// Cells of the host's glyph strip.
constexpr CRect kCloseGlyph(110, 0, 119, 8);
constexpr CRect kCloseGroupGlyph(157, -1, 169, 9);
constexpr CRect kUpGlyph(122, 0, 128, 8);
constexpr CRect kDownGlyph(130, 0, 136, 8);
constexpr CRect kRightGlyph(138, 0, 146, 8);
constexpr CRect kLeftGlyph(148, 0, 156, 8);

// The look of a button under the pointer. Button adds the at-rest flag for the others, while title
// buttons always have this frame.
constexpr UINT kHotButton = kButtonFramed | kButtonFlat | kButtonCentered;
// Counted from the docker's window and not from its caption: from the left on vertical bars, from
// the foot on horizontal ones.
constexpr int kTitleIndent = 18;
constexpr int kTitleButtonInset = 4;
// Across a caption, where each of the grip's two etched lines begins.
constexpr int kGripLines[] = {7, 10};
// Across a splitter, its first line. The second follows at once, or one pixel apart while the splitter is
// hot.
constexpr int kSplitterLine = 3;

class BarPainter {
public:
    // The members are set up before the body runs, so m_state exists before the text colour is
    // changed.
    BarPainter(CDC& dc, DockBarPos side) : m_dc(dc), m_side(side), m_state(dc) {
        m_glyphs.Initialize(IDB_ZRVUI_DOCKER_GLYPHS);
        SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    }

    void Button(const CRect& rect, const CRect& glyph, bool hot) {
        m_glyphs.Draw(m_dc, rect, glyph, hot ? kHotButton : kHotButton | kButtonAtRest);
    }

    // Its arrows point the way that the bar's inner edge will go.
    void MinimizeButton(const CRect& rect, bool minimized, bool hot) {
        // On the left bar, which is near, an open bar gives false == false, so the arrow points
        // left, the way it will close. Minimised, it gives false == true and the arrow points
        // right. On far sides both are reversed.
        const bool backwards = IsFarSide(m_side) == minimized;
        if (IsHorizontalPos(m_side)) return Button(rect, backwards ? kUpGlyph : kDownGlyph, hot);
        Button(rect, backwards ? kLeftGlyph : kRightGlyph, hot);
    }

    void CloseButtons(const DockerParts& parts, bool closeHot, bool closePageHot) {
        // A docker with a single close button shows the plain glyph. With two buttons, the plain
        // glyph passes to the page's button and the group's button gets the other one.
        if (parts.closePage.IsRectEmpty()) return Button(parts.close, kCloseGlyph, closeHot);

        CRect between = parts.close | parts.closePage;
        const bool level = between.Width() > between.Height();
        // Taking a button's length off each end of the union leaves the gap between the two
        // buttons, where an etched line is drawn across their direction.
        between.DeflateRect(AsHorizontal(CSize(kDockButtonSize, kDockMargin), level));
        Line(between, !level, 0, kStockShadowPen);
        Line(between, !level, 1, kStockHighlightPen);
        Button(parts.close, kCloseGroupGlyph, closeHot);
        Button(parts.closePage, kCloseGlyph, closePageHot);
    }

    void Caption(const CRect& caption, const CRect& window, const CString& title) {
        if (caption.IsRectEmpty()) return;
        // Captions lie level on vertical bars and stand upright on horizontal ones.
        const bool level = !IsHorizontalPos(m_side);
        // Rows 7 and 8 make the first etched line, 10 and 11 the second. They run the whole
        // length, and the opaque background of the title then covers them where it stands.
        for (const int offset : kGripLines) {
            Line(caption, level, offset, kStockHighlightPen);
            Line(caption, level, offset + 1, kStockShadowPen);
        }
        if (title.IsEmpty()) return;

        const CString text = " " + title + " ";  // Keeps the grip away from the letters.
        const CSize size = Measure(text);
        // Centres the letters across the caption. Text taller than a button gives a negative inset
        // and is cut off by the clip rectangle.
        const int inset = (kDockButtonSize - size.cy) / 2;
        if (level)
            return Text(text, Data().GetDialogFont(), {window.left + kTitleIndent, caption.top + inset},
                        caption);
        // The bar's own button stands at the foot of the first caption.
        Text(text, Data().GetBottomToTopFont(), {caption.left + inset, window.bottom - kTitleIndent},
             caption);
    }

    void Splitter(CRect rect, bool withinLine, bool hot) {
        if (rect.IsRectEmpty()) return;
        // Between the lines of a horizontal bar this gives true != false, a level line. Within one
        // of its lines it gives true != true, an upright one. Vertical bars have it the other way
        // round.
        const bool level = IsHorizontalPos(m_side) != withinLine;
        if (withinLine) rect.DeflateRect(AsHorizontal(CSize(1, 0), level));
        // At rest the rows are 3 in shadow and 4 in highlight. Hot, they are 3 in highlight and 5
        // in shadow, so the colours change places as well.
        Line(rect, level, kSplitterLine, hot ? kStockHighlightPen : kStockShadowPen);
        Line(rect, level, kSplitterLine + (hot ? 2 : 1), hot ? kStockShadowPen : kStockHighlightPen);
    }

    void TitleButton(const CRect& rect, const CString& title) {
        CRect inside = rect;
        WStateBitmap::DrawButtonFrame(m_dc, inside, kHotButton);
        CRect text = rect;
        text.DeflateRect(kTitleButtonInset, kTitleButtonInset);
        if (m_side == kDockBarLeft) {
            // Upwards text starts at its foot. A title 50 long in a space that begins at 10 starts
            // at 60 and ends at the top. One too long starts at the bottom edge, so its end is
            // what gets cut off.
            const int foot = std::min(text.top + Measure(title).cx, text.bottom);
            Text(title, Data().GetBottomToTopFont(), {text.left, foot}, inside);
        } else if (m_side == kDockBarRight) {
            // Text that runs downwards has its upper side to the right, hence the origin at the
            // top right corner.
            Text(title, Data().GetTopToBottomFont(), {text.right, text.top}, inside);
        } else {
            Text(title, Data().GetDialogFont(), text.TopLeft(), inside);
        }
    }

private:
    // Must not be called without the data. DrawButtons checks for it before it makes a painter.
    static WZrvUiData& Data() { return *GetZrvUiData(); }

    // A line through the length of a rectangle, `offset` pixels from its top or left edge.
    void Line(const CRect& rect, bool level, int offset, StockObject pen) {
        // The offset is added in the horizontal form and the ends are turned back. For (10, 20,
        // 50, 24), level, with offset 3, the line goes from (10, 23) to (50, 23). LineTo leaves
        // out its last pixel, so it stays within the rectangle.
        const CRect row = AsHorizontal(rect, level);
        const CPoint ends[] = {AsHorizontal(CPoint(row.left, row.top + offset), level),
                               AsHorizontal(CPoint(row.right, row.top + offset), level)};
        const ScopedSelect selected(m_dc, ZorvaGetStockGDIObject(pen));
        MoveToEx(m_dc, ends[0].x, ends[0].y, nullptr);
        LineTo(m_dc, ends[1].x, ends[1].y);
    }

    CSize Measure(const CString& text) {
        // Upright titles are measured in the level font too, so cx is the length along the text
        // and cy its height, whichever way it will run.
        const ScopedSelect font(m_dc, Data().GetDialogFont());
        return m_dc.GetTextExtent(text.GetString());
    }

    void Text(const CString& text, HFONT font, CPoint origin, const CRect& clip) {
        const ScopedSelect selected(m_dc, font);
        // The opaque background is what wipes the grip from behind a title.
        SetBkMode(m_dc, OPAQUE);
        SetBkColor(m_dc, GetSysColor(COLOR_BTNFACE));
        ExtTextOut(m_dc, origin.x, origin.y, ETO_CLIPPED, clip, text, text.GetLength(), nullptr);
    }

    CDC& m_dc;
    const DockBarPos m_side;
    const ScopedDCState m_state;
    WButtonsBitmap m_glyphs;
};

}  // namespace

void WZorvaDockBar::DoPaint(CDC* dc) {
    // While the frame is being resized, the update region misses what has moved along the bar.
    std::optional<CClientDC> whole;
    // A client DC is not limited to the update region, so the whole bar can be drawn.
    if (IsHorizontal() && IsFullWindowDragEnabled()) dc = &whole.emplace(this);

    CRect area;
    GetClipBox(*dc, area);
    // Declared after `whole`, the buffer is destroyed before the DC that it draws for.
    CBufferedDC buffer(*dc, area);
    buffer.FillSolidRect(area, GetSysColor(COLOR_BTNFACE));
    CControlBar::DoPaint(&buffer);
    DrawButtons(&buffer);
}

void WZorvaDockBar::DrawButtons(CDC* dc) {
    // An empty bar shows no button either, which agrees with Hittest finding nothing there.
    if (m_dockers.empty() || !GetZrvUiData()) return;

    BarPainter painter(*dc, m_nDockPos);
    for (int index = 0; index < GetCount(); ++index) {
        WZorvaDockObj& docker = *m_dockers[index];
        const DockerParts parts = GetParts(index);
        if (m_bMinimized) {
            // A docker may draw its own title button. The standard one is for those that answer
            // false.
            if (!docker.DrawMinimizedButton(dc, m_nDockPos, parts.window))
                painter.TitleButton(parts.window, docker.GetObjTitle());
            continue;
        }
        // A group has no title in its caption, just the grip.
        painter.Caption(parts.caption, parts.window,
                        docker.IsContainerItem() ? CString() : docker.GetObjTitle());
        painter.Splitter(parts.splitter, !IsIndexEndOfLine(m_dockers, index), IsHot(kDockHitSplitter, index));
        painter.CloseButtons(parts, IsHot(kDockHitClose, index), IsHot(kDockHitClosePage, index));
    }
    // Drawn last, the button covers the first caption where they overlap, just as Hittest asks for
    // it first.
    painter.MinimizeButton(GetBarMinButtonRect(), m_bMinimized, m_hot.code == kDockHitMinimize);
}
