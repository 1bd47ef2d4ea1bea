#include "docking/tabs/tab_outlines.h"

#include <algorithm>
#include <initializer_list>
#include <span>

#include "framework/handle.h"
#include "framework/scoped.h"
#include "utilities/stock_objects.h"
#include "zrvui/docking/tab_ctrl.h"

namespace {

constexpr int kHighlight = COLOR_BTNHIGHLIGHT;
constexpr int kLight = COLOR_3DLIGHT;
constexpr int kShadow = COLOR_BTNSHADOW;
constexpr int kDark = COLOR_BTNTEXT;

void Stroke(HDC dc, int color, std::span<const CPoint> points) {
    const UniquePen pen(CreatePen(PS_SOLID, 1, GetSysColor(color)));
    const ScopedSelect selected(dc, pen);
    Polyline(dc, points.data(), static_cast<int>(points.size()));
}

void Stroke(HDC dc, int color, std::initializer_list<CPoint> points) {
    Stroke(dc, color, std::span(points));
}

// An edge at the start or the end of a tab is left open towards the selected tab, and where the tab is cut.
// Of each stroke along that edge, only the first `whenOpen` points are drawn then.
class TabOutline {
public:
    TabOutline(HDC dc, const CRect& rect, UINT flags, bool selected)
        : m_dc(dc),
          m_rect(rect),
          m_flags(flags),
          m_inner(selected ? -1 : 0),
          m_start(m_inner + Has(kTabStartsRow)),
          m_end(m_inner + Has(kTabEndsRow)) {}

    void PaintTopTab() const {
        const auto [l, t, r, b] = m_rect;
        Start(kLight, 2, {{r - 3, t + 1}, {l + 2, t + 1}, {l + 1, t + 2}, {l + 1, b + m_inner}});
        End(kShadow, 0, {{r - 2, t + 2}, {r - 2, b + m_inner}});
        Start(kHighlight, 3, {{r - 3, t}, {l + 2, t}, {l + 1, t + 1}, {l, t + 2}, {l, b + m_start}});
        End(kDark, 0, {{r - 2, t + 1}, {r - 1, t + 2}, {r - 1, b + m_end}});
    }

    void PaintBottomTab() const {
        const auto [l, t, r, b] = m_rect;
        const int page = t - 1;
        Start(kLight, 0, {{l + 1, b - 3}, {l + 1, page - m_inner}});
        End(kShadow, 4,
            {{l + 1, b - 2},
             {l + 2, b - 1},
             {l + 3, b - 2},
             {r - 3, b - 2},
             {r - 2, b - 3},
             {r - 2, page - m_inner}});
        Start(kHighlight, 0, {{l, b - 3}, {l, page - m_start}});
        End(kDark, 4,
            {{l + 2, b - 2},
             {l + 3, b - 1},
             {r - 3, b - 1},
             {r - 2, b - 2},
             {r - 1, b - 3},
             {r - 1, page - m_end}});
    }

    void PaintLeftTab() const {
        const auto [l, t, r, b] = m_rect;
        Start(kLight, 2, {{l + 1, b - 3}, {l + 1, t + 2}, {l + 2, t + 1}, {r + m_inner, t + 1}});
        End(kShadow, 0, {{l + 1, b - 2}, {l + 2, b - 1}, {l + 3, b - 2}, {r + m_inner, b - 2}});
        Start(kHighlight, 3, {{l, b - 3}, {l, t + 2}, {l + 1, t + 1}, {l + 2, t}, {r + m_start, t}});
        End(kDark, 0, {{l + 2, b - 2}, {l + 3, b - 1}, {r + m_end, b - 1}});
    }

    void PaintRightTab() const {
        const auto [l, t, r, b] = m_rect;
        const int page = l - 1;
        Start(kLight, 0, {{r - 3, t + 1}, {page - m_inner, t + 1}});
        End(kShadow, 2, {{r - 2, t + 2}, {r - 2, b - 3}, {r - 3, b - 2}, {page - m_inner, b - 2}});
        Start(kHighlight, 0, {{r - 3, t}, {page - m_start, t}});
        End(kDark, 4,
            {{r - 2, t + 1},
             {r - 1, t + 2},
             {r - 1, b - 3},
             {r - 2, b - 2},
             {r - 3, b - 1},
             {page - m_end, b - 1}});
    }

    void PaintFlatTopTab() const {
        const auto [l, t, r, b] = m_rect;
        End(kShadow, 0, {{r - 1, t}, {r - 1, b + m_end}});
        Start(kHighlight, 2,
              {{r - 2 - Has(kTabBeforeSelected), t}, {l + Has(kTabAfterSelected), t}, {l, b + m_start}});
    }

    void PaintFlatBottomTab() const {
        const auto [l, t, r, b] = m_rect;
        End(kShadow, 2,
            {{l + Has(kTabAfterSelected), b - 1},
             {r - 1 - 2 * Has(kTabBeforeSelected), b - 1},
             {r - 1, t - 1 - m_end}});
        Start(kHighlight, 0, {{l, b - 2}, {l, t - 1 - m_start}});
    }

    void PaintFlatLeftTab() const {
        const auto [l, t, r, b] = m_rect;
        End(kShadow, 0, {{l, b - 1}, {r + m_end, b - 1}});
        Start(kHighlight, 2,
              {{l, b - 2 - Has(kTabBeforeSelected)}, {l, t + Has(kTabAfterSelected)}, {r + m_start, t}});
    }

    void PaintFlatRightTab() const {
        const auto [l, t, r, b] = m_rect;
        End(kShadow, 2,
            {{r - 1, t + 1 + Has(kTabAfterSelected)},
             {r - 1, b - 1 - 2 * Has(kTabBeforeSelected)},
             {l - 1 - m_end, b - 1}});
        Start(kHighlight, 0, {{r - 1, t}, {l - 1 - m_start, t}});
    }

private:
    int Has(UINT flags) const { return m_flags & flags ? 1 : 0; }

    void Start(int color, std::size_t whenOpen, std::initializer_list<CPoint> points) const {
        Stroke(m_dc, color,
               std::span(points).first(Has(kTabCutAtStart | kTabAfterSelected) ? whenOpen : points.size()));
    }

    void End(int color, std::size_t whenOpen, std::initializer_list<CPoint> points) const {
        Stroke(m_dc, color,
               std::span(points).first(Has(kTabCutAtEnd | kTabBeforeSelected) ? whenOpen : points.size()));
    }

    HDC m_dc;
    RECT m_rect;
    UINT m_flags;
    // How far the inner lines, and the outer ones at the start and the end, reach towards the page.
    int m_inner;
    int m_start;
    int m_end;
};

}  // namespace

void DrawTabOutline(HDC dc, const CRect& rect, int side, bool flat, UINT flags, bool selected) {
    const TabOutline tab(dc, rect, flags, selected);
    switch (side) {
        case kTabsLeft: return flat ? tab.PaintFlatLeftTab() : tab.PaintLeftTab();
        case kTabsRight: return flat ? tab.PaintFlatRightTab() : tab.PaintRightTab();
        case kTabsBottom: return flat ? tab.PaintFlatBottomTab() : tab.PaintBottomTab();
        default: return flat ? tab.PaintFlatTopTab() : tab.PaintTopTab();
    }
}

void DrawPageBorder(HDC dc, const CRect& page, bool flat) {
    const auto [l, t, r, b] = static_cast<const RECT&>(page);
    if (flat) {
        Stroke(dc, kHighlight, {{l, b}, {l, t}, {r, t}});
        Stroke(dc, kShadow, {{l + 1, b}, {r, b}, {r, t - 1}});
        return;
    }
    Stroke(dc, kLight, {{l + 1, b - 2}, {l + 1, t + 1}, {r - 2, t + 1}});
    Stroke(dc, kHighlight, {{l, b - 1}, {l, t}, {r - 1, t}});
    Stroke(dc, kShadow, {{l + 1, b - 1}, {r - 1, b - 1}, {r - 1, t}});
    Stroke(dc, kDark, {{l, b}, {r, b}, {r, t - 1}});
}

void DrawWave(HDC dc, CPoint from, int length, bool down, int swing) {
    constexpr int kPiece = 3;
    constexpr int kOffsets[] = {0, 1, 0, -1};
    const ScopedSelect pen(dc, ZorvaGetStockGDIObject(kStockShadowPen));
    for (int start = 0; start < length; start += kPiece) {
        const int offset = swing * kOffsets[start / kPiece % std::size(kOffsets)];
        const auto at = [&](int along) {
            return from + (down ? CSize(offset, along) : CSize(along, offset));
        };
        const CPoint piece[] = {at(start), at(std::min(start + kPiece, length))};
        Polyline(dc, piece, 2);
    }
}

void DrawEtchedGrip(HDC dc, const CRect& rect, bool upright) {
    if (rect.IsRectEmpty()) return;
    for (const int offset : {0, 1, 3, 4}) {
        if (offset >= (upright ? rect.Width() : rect.Height())) break;
        const ScopedSelect pen(
            dc, ZorvaGetStockGDIObject(offset % 3 == 0 ? kStockHighlightPen : kStockShadowPen));
        const CPoint from = rect.TopLeft() + (upright ? CSize(offset, 0) : CSize(0, offset));
        const CPoint line[] = {from, upright ? CPoint(from.x, rect.bottom) : CPoint(rect.right, from.y)};
        Polyline(dc, line, 2);
    }
}
