// The strip of document tabs as a bar item, its scroll button and its drop target.
#include <algorithm>

#include "controls/messages.h"
#include "controls/settings.h"
#include "controls/state_bitmap.h"
#include "controls/text.h"
#include "framework/dc.h"
#include "framework/menu.h"
#include "utilities/arrows.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/palettes/doc_tabs.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr int kDefaultWidth = 120;
constexpr int kTabGap = 3;         // Between two tabs of the strip.
constexpr int kMinimumExtra = 22;  // Beside one tab of the least width, in the least length.
constexpr int kScrollButtonSize = 16;
constexpr int kTextInset = 2;  // Between a tab's edge and its name.
constexpr UINT kArrowEnabled = kArrowDown;
constexpr UINT kArrowGreyed = kArrowDown | kArrowDisabled;

CRect ClientRectOf(const CWnd& window) {
    CRect rect;
    ::GetClientRect(window, &rect);
    return rect;
}

}  // namespace

WTBITabCtrl::WTBITabCtrl() {
    m_flags = (m_flags | kStretchy) & ~(kDiscardable | kHasUpdateItem);
    SetDefaultDimensions(kDefaultWidth, kTabHeight, -1, -1);
}

WZorvaToolBarItem* WTBITabCtrl::ConstructItem() {
    return NewToolBarItem<WTBITabCtrl>();
}

BEGIN_MESSAGE_MAP(WTBITabCtrl, WLinkedTabCtrl)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_NCHITTEST()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(kMsgMouseEnter, OnMouseEnter)
    ON_MESSAGE(kMsgMouseLeave, OnMouseLeave)
    ON_MESSAGE(TCM_INSERTITEM, OnInsItem)
    ON_MESSAGE(TCM_DELETEITEM, OnDelItem)
END_MESSAGE_MAP()

void WTBITabCtrl::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    // The window is made only on the first call; a later one goes straight on to the base class.
    // If the window cannot be made, the base class is not called.
    if (!HasWindow()) {
        constexpr DWORD kStyle = WS_CHILD | WS_TABSTOP | TCS_BUTTONS | TCS_FIXEDWIDTH | TCS_RAGGEDRIGHT;
        if (!Create(kStyle, m_horzRect, bar, GetID())) return;
        // m_horzRect is placed within the bar, so only its size is used here, moved to the origin.
        AdjustTabSizes(CRect(CPoint(0, 0), m_horzRect.Size()));
    }
    WTBWindowItemOf::CreateZorvaToolBarItem(bar, data);
}

int WTBITabCtrl::OnCreate(CREATESTRUCT* create) {
    // The drop target needs an existing window, so it is registered after the base class has
    // succeeded, and revoked in OnDestroy while the window is still there.
    if (WLinkedTabCtrl::OnCreate(create) == -1) return -1;
    m_dropTarget.Register(this);
    return 0;
}

void WTBITabCtrl::OnDestroy() {
    m_dropTarget.Revoke();
    WLinkedTabCtrl::OnDestroy();
}

// Gives all tabs one width, from an equal share of the strip. A strip 600 wide with 4 tabs gives
// 600 / 4 - 3 = 147 each, or the greatest width allowed if that is less.
void WTBITabCtrl::AdjustTabSizes(CRect rect) {
    if (!m_hWnd) return;
    AdjustRect(FALSE, &rect);
    const int width = rect.Width();
    const int count = GetItemCount();
    int tabWidth = 0;
    if (count > 0) {
        const int share = width / count - kTabGap;
        if (share > m_minTabWidth) {
            tabWidth = std::min(share, m_maxTabWidth);
        } else {
            // The tabs no longer fit: all get one width, and the scroll button the room at the end.
            const int columns = std::max(1, (width - kScrollRoom) / (m_minTabWidth + kTabGap));
            // The strip shows as many columns as fit at the least width and spreads them over the
            // room. If the least width were 60 and the scroll room 40, a strip of 340 would have
            // 300 / 63 = 4 columns of 300 / 4 - 3 = 72.
            tabWidth = (width - kScrollRoom) / columns - kTabGap;
        }
    }
    // In a very narrow strip the width comes out negative, and packed into 16 bits it would turn
    // into a huge one, so it is held at 0.
    SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(std::max(tabWidth, 0), kTabHeight));

    // The control makes its arrows when the tabs first overflow.
    const HWND arrows = ::GetWindow(m_hWnd, GW_CHILD);
    // Subclassed once, when the arrows first exist. Until then m_scrollButton has no window, which
    // VisibleRight tests for.
    if (arrows && !m_scrollButton.m_hWnd && m_scrollButton.SubclassWindow(arrows)) {
        m_scrollButton.Invalidate();
        m_scrollButton.SetWindowPos(nullptr, ClientRectOf(*this).right - kScrollButtonSize, 0,
                                    kScrollButtonSize, kScrollButtonSize, SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void WTBITabCtrl::AdjustAndRepaint() {
    AdjustTabSizes(ClientRectOf(*this));
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

LRESULT WTBITabCtrl::OnInsItem(WPARAM, LPARAM) {
    // The control handles the message first, so that the tab count read for the new widths already
    // includes the change. OnDelItem keeps the same order.
    const LRESULT result = Default();
    AdjustAndRepaint();
    return result;
}

LRESULT WTBITabCtrl::OnDelItem(WPARAM, LPARAM) {
    const LRESULT result = Default();
    AdjustAndRepaint();
    return result;
}

void WTBITabCtrl::OnWindowPosChanged(WINDOWPOS* position) {
    Default();
    if (!(position->flags & SWP_NOSIZE)) AdjustAndRepaint();
}

// The least length has room for one tab of the least width. With a window, the control enlarges
// that rectangle to the outer size it would need; without one, the plain sum is the answer.
int WTBITabCtrl::GetMinimumLength() {
    CRect rect(0, 0, m_minTabWidth + kMinimumExtra, kTabHeight);
    if (m_hWnd) AdjustRect(TRUE, &rect);
    return rect.Width();
}

// The scroll button covers the end of the strip, so the tabs have less room while it is visible.
int WTBITabCtrl::VisibleRight() {
    int right = ClientRectOf(*this).right;
    if (m_scrollButton.m_hWnd && m_scrollButton.IsWindowVisible())
        right -= ClientRectOf(m_scrollButton).Width();
    return right;
}

// Only a tab that shows in full counts, the same test Paint uses to decide what to draw. A tab
// scrolled off to the left has a negative left edge.
bool WTBITabCtrl::IsTabVisible(int index) {
    CRect rect;
    if (!m_hWnd || !SendMessage(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect))) return false;
    return rect.left >= 0 && rect.right <= VisibleRight();
}

// Takes client coordinates and gives -1 where there is no tab, so callers must test for a negative
// index.
int WTBITabCtrl::HitTest(CPoint point) {
    TCHITTESTINFO test{.pt = point};
    return static_cast<int>(SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&test)));
}

void WTBITabCtrl::OnPaint() {
    // The paint DC has to be made before the early return: it validates the update region, and
    // without that WM_PAINT would keep coming.
    CPaintDC paint(this);
    CRect clip;
    GetClipBox(paint, &clip);
    if (clip.IsRectEmpty()) return;
    CBufferedDC buffer(paint, clip);
    Paint(buffer, clip);
}

void WTBITabCtrl::Paint(CDC& dc, const CRect& clip) {
    const int visibleRight = VisibleRight();
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    dc.FillSolidRect(clip, face);
    const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());
    const int selected = GetCurSel();
    SetTextColor(dc, GetSysColor(IsWindowEnabled() ? COLOR_BTNTEXT : COLOR_GRAYTEXT));

    for (int index = 0; index < GetItemCount(); ++index) {
        CRect rect;
        if (!SendMessage(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect))) continue;
        // A tab that is cut off is not drawn at all.
        if (rect.left < 0 || rect.right > visibleRight) continue;

        COLORREF fill = face;
        if (index == selected) {
            fill = GetSysColor(COLOR_3DLIGHT);
            dc.FillSolidRect(rect, fill);
            dc.Draw3dRect(rect, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        } else if (index == m_hotTab) {
            dc.FillSolidRect(rect, face);
            dc.Draw3dRect(rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        } else {
            CRect around = rect;
            around.InflateRect(1, 1);
            dc.FillSolidRect(around, face);
        }

        CRect textRect = rect;
        textRect.DeflateRect(kTextInset, kTextInset);
        CString name = GetItemText(index);
        FitTextToRect(dc, name, textRect, FALSE);
        SetBkColor(dc, fill);
        // DT_NOPREFIX draws an ampersand in a name as it is, not as an underline below the next
        // letter.
        DrawTextA(dc, name, -1, textRect, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
    }
}

LRESULT WTBITabCtrl::OnNcHitTest(CPoint) {
    const LRESULT hit = Default();
    // As transparent, the strip's empty parts would pass the mouse on to the window beneath; as
    // client area they keep it here.
    return hit == HTTRANSPARENT ? HTCLIENT : hit;
}

void WTBITabCtrl::OnMouseMove(UINT, CPoint point) {
    // The tab under the pointer is followed only between the enter and leave messages, and the
    // strip is repainted only when that tab changes.
    if (m_mouseOver) {
        const int hot = HitTest(point);
        if (hot != m_hotTab) {
            m_hotTab = hot;
            Invalidate(FALSE);
        }
    }
    Default();
}

LRESULT WTBITabCtrl::OnMouseEnter(WPARAM, LPARAM) {
    m_mouseOver = 1;
    SetTabIndexUnderCursor(-1, m_hotTab);
    return 0;
}

LRESULT WTBITabCtrl::OnMouseLeave(WPARAM, LPARAM) {
    m_mouseOver = 0;
    // Clears the highlight as the pointer leaves. If no tab was hot, the two indexes are equal and
    // nothing is repainted.
    SetTabIndexUnderCursor(m_hotTab, -1);
    return 0;
}

void WTBITabCtrl::SetTabIndexUnderCursor(int old, int hot) {
    if (old == hot) return;
    m_hotTab = hot;
    if (m_hWnd) Invalidate(FALSE);
}

void WTBITabCtrl::GetToolTipText(CString& text, int part) {
    if (part == -1 || part == kWholeItem) return WTBWindowItemOf::GetToolTipText(text, -1);
    WDocTabData tab;
    const WDocTabCtrlDataSrc* list = GetTabList();
    // If the tab is cut off, or the list has no data for it, the text is left as the caller passed
    // it.
    if (IsTabVisible(part) && list && list->GetTabData(part, tab)) text = tab.m_strToolTip;
}

// Takes a screen point and answers with the tab's index, the number GetToolTipText expects as its
// part. Empty space and a tab cut off on the left count as the whole item, and the rectangle is
// then left unset.
WORD WTBITabCtrl::OnTBHitTest(CPoint point, CRect* rect) {
    if (!m_hWnd) return kWholeItem;
    const int index = HitTest(ScreenToClient(point));
    CRect tab;
    if (index < 0 || !SendMessage(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab)) || tab.left < 0)
        return kWholeItem;
    if (rect) *rect = ClientToScreen(tab);
    return static_cast<WORD>(index);
}

// Gives back the command chosen, or 0 if there was none. Each command is kFirstMenuCommand plus
// the tab's index, and PopupMenu subtracts it again: the third tab is kFirstMenuCommand + 2 and
// selects index 2.
UINT WTBITabCtrl::CreatePopUpMenu(CPoint screenPoint) {
    CMenu menu;
    const WDocTabCtrlDataSrc* list = GetTabList();
    if (!list || !menu.CreatePopupMenu()) return 0;
    const int selected = GetCurSel();
    WDocTabData tab;
    // The end of the list is found by GetTabData failing, not by the control's count.
    for (int index = 0; list->GetTabData(index, tab); ++index) {
        const UINT check = index == selected ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuA(menu, MF_STRING | check, kFirstMenuCommand + index, tab.m_strName);
    }
    return static_cast<UINT>(menu.TrackPopupMenu(
        TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x, screenPoint.y, this));
}

void WTBITabCtrl::PopupMenu(CPoint screenPoint) {
    // The menu runs a message loop of its own, in which the strip may be destroyed.
    const Watch<CWnd> self(this);
    const UINT chosen = CreatePopUpMenu(screenPoint);
    if (!self || chosen < kFirstMenuCommand) return;
    if (WDocTabCtrlDataSrc* list = GetTabList())
        list->SetCurSel(static_cast<int>(chosen - kFirstMenuCommand));
    // Tested a second time, because selecting a tab may also run code that destroys the strip.
    if (self && m_hWnd) RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

IMPLEMENT_DYNAMIC(WTabUpDnButton, CSpinButtonCtrl);

BEGIN_MESSAGE_MAP(WTabUpDnButton, CSpinButtonCtrl)
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_MESSAGE(kMsgMouseEnter, OnMouseEnter)
    ON_MESSAGE(kMsgMouseLeave, OnMouseLeave)
END_MESSAGE_MAP()

void WTabUpDnButton::OnSize(UINT, int width, int height) {
    // Holds the button to its fixed size at the right end of the strip. The SetWindowPos below
    // brings another size message, and that one stops here because the size is now right.
    if (width == kScrollButtonSize && height == kScrollButtonSize) return static_cast<void>(Default());
    const CWnd* parent = GetParent();
    if (!parent) return;
    SetWindowPos(nullptr, ClientRectOf(*parent).right - kScrollButtonSize, 1, kScrollButtonSize,
                 kScrollButtonSize, SWP_NOZORDER | SWP_NOACTIVATE);
}

void WTabUpDnButton::OnLButtonDown(UINT, CPoint) {
    const Watch<CWnd> self(this);
    // The pressed look is painted at once, since PopupMenu returns only after the menu has closed.
    m_pressed = 1;
    RedrawWindow(m_hWnd, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const CRect button = GetWindowRect();
    // Scrolling is left out: the list reaches every tab.
    if (auto* strip = dynamic_cast<WTBITabCtrl*>(GetParent()))
        strip->PopupMenu(CPoint(button.left, button.bottom));
    // The button can disappear along with the strip while the menu is open, so its members are
    // touched only after this test.
    if (!self || !m_hWnd) return;
    m_pressed = 0;
    Invalidate();
}

LRESULT WTabUpDnButton::OnMouseEnter(WPARAM, LPARAM) {
    m_hover = 1;
    // The strip stops tracking its tabs while the pointer is over the button.
    if (CWnd* strip = GetParent()) strip->PostMessage(kMsgMouseLeave, reinterpret_cast<WPARAM>(m_hWnd));
    Invalidate();
    return 0;
}

LRESULT WTabUpDnButton::OnMouseLeave(WPARAM child, LPARAM) {
    m_hover = 0;
    // The pointer may have gone back to the strip, which now starts following its tabs again.
    if (CWnd* strip = GetParent()) strip->PostMessage(kMsgMouseEnter, child);
    Invalidate();
    return 0;
}

void WTabUpDnButton::OnPaint() {
    CPaintDC paint(this);
    const CRect rect = ClientRectOf(*this);
    CBufferedDC buffer(paint, rect);
    Draw(buffer, rect);
}

void WTabUpDnButton::Draw(CDC& dc, const CRect& rect) {
    dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
    const bool enabled = IsWindowEnabled();
    UINT state = enabled ? kButtonFramed : kButtonFramed | kButtonDisabled;
    if (IsFlatLookEnabled()) {
        CPoint cursor;
        GetCursorPos(&cursor);
        const bool inside = GetWindowRect().PtInRect(cursor);
        // In the flat look the button rests until the pointer is over it, and looks pressed only
        // while the pointer is inside and the press is held. In the remaining cases it is flat but
        // not at rest. Without the flat look the state stays framed, pressed or not.
        if (!m_hover || (!inside && !m_pressed)) {
            state |= kButtonFlat | kButtonAtRest;
        } else if (inside && m_pressed) {
            state |= kButtonFlat | kButtonPressed;
        } else {
            state = (state & ~kButtonAtRest) | kButtonFlat;
        }
    }
    CRect frame = rect;
    WStateBitmap::DrawButtonFrame(dc, frame, state, FALSE, TRUE);
    BMBDrawPlainArrow(dc, rect, enabled ? kArrowEnabled : kArrowGreyed);
}

// Where there is no tab the rectangle stays empty. An empty rectangle contains no point, so
// OnDragOver then keeps restarting its clock.
int WTabDropTarget::TabAt(CPoint point, CRect& rect) const {
    rect.SetRectEmpty();
    const int index = m_owner.HitTest(point);
    if (index >= 0) m_owner.SendMessage(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return index;
}

DROPEFFECT WTabDropTarget::OnDragEnter(CWnd*, COleDataObject*, DWORD keys, CPoint point) {
    m_hoverStart = GetTickCount();
    TabAt(point, m_tabRect);
    return keys & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// Resting over one tab for longer than kTabHoverDelay during a drag selects it, so that the user
// can drop into another document. m_tabRect is the tab the wait began on: moving within it lets
// the clock run on, and leaving it starts the wait again.
DROPEFFECT WTabDropTarget::OnDragOver(CWnd*, COleDataObject*, DWORD keys, CPoint point) {
    CRect rect;
    const int index = TabAt(point, rect);
    if (m_tabRect.PtInRect(point)) {
        // The difference is taken unsigned, so it stays right when the tick count wraps round to
        // 0.
        if (GetTickCount() - m_hoverStart > kTabHoverDelay && index >= 0 && index != m_owner.GetCurSel()) {
            // As if the user had picked the tab: the list and the host hear of it.
            m_owner.SendMessage(TCM_SETCURSEL, index);
            m_tabRect = rect;
            m_hoverStart = GetTickCount();
        }
    } else {
        m_hoverStart = GetTickCount();
        m_tabRect = rect;
    }
    return keys & MK_CONTROL ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

BOOL WTabDropTarget::OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) {
    return COleDropTarget::OnDrop(window, data, effect, point);
}
