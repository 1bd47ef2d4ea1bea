// The tabs of the control, its selection and its messages.
#include "zrvui/docking/tab_ctrl.h"

#include <algorithm>
#include <utility>

#include "controls/hover.h"
#include "controls/tool_tips.h"
#include "docking/tabs/tab_fitting.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr int kGripWidth = 5;
constexpr int kFirstMenuCommand = 0x9001;

CSize MeasureText(const CWnd* window, HFONT font, const char* text) {
    const CClientDC dc(window);
    const ScopedSelect selected(dc, font);
    return dc.GetTextExtent(text);
}

}  // namespace

IMPLEMENT_DYNAMIC(WZorvaTabCtrl, CTabCtrl);

BEGIN_MESSAGE_MAP(WZorvaTabCtrl, CTabCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_NCMOUSEMOVE()
    ON_WM_NCHITTEST()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_NCPAINT()
    ON_WM_WINDOWPOSCHANGED()
    ON_MESSAGE(TCM_DELETEITEM, OnDeleteItem)
    ON_MESSAGE(TCM_HITTEST, OnHitTest)
    ON_MESSAGE(TCM_ADJUSTRECT, OnAdjustRect)
    ON_MESSAGE(TCM_SETPADDING, OnSetPadding)
    ON_MESSAGE(kMsgToolTipQuery, OnCMNotifyWnd)
    ON_MESSAGE(kMsgMouseEnter, OnMouseEnter)
    ON_MESSAGE(kMsgMouseLeave, OnMouseLeave)
END_MESSAGE_MAP()

void WZorvaTabCtrl::PreSubclassWindow() {
    ModifyStyle(0, TCS_MULTILINE);
    SetHasIconStyle(TRUE);
    CMNUIStartHoverTracking();
    CMNUIStartToolTips();
}

void WZorvaTabCtrl::PostNcDestroy() {
    m_tabs.clear();
    m_row = {};
    m_selected = -1;
}

void WZorvaTabCtrl::SetHasIconStyle(BOOL on) {
    ModifyStyle(TCS_FORCEICONLEFT, on ? TCS_FORCEICONLEFT : 0);
}

// Tabs

const WZorvaTabCtrl::TC_TABITEM* WZorvaTabCtrl::FindTab(int index) const {
    return index >= 0 && index < GetNbTabs() ? &m_tabs[index] : nullptr;
}

void WZorvaTabCtrl::InsertItem(int item, const char* text, HBITMAP image, const CRect* imageRect) {
    TC_TABITEM tab{.index = GetNbTabs(), .image = image, .label = text};
    tab.text = MeasureText(this, GetZrvUiData()->GetDialogFont(), tab.label);
    tab.verticalText = MeasureText(this, GetZrvUiData()->GetBottomToTopFont(), tab.label);
    tab.icon = CSize(GetHasIconStyle() ? kGripWidth : 0, tab.verticalText.cy);
    if (image && imageRect)
        tab.imageRect = *imageRect & CRect(imageRect->TopLeft(), CSize(kTabImageSide, kTabImageSide));
    m_tabs.push_back(tab);

    m_selected = QueryTabSelectionOnInsert(item);
    UpdateShownItems();
    InvalidateTabCtrl(TRUE);
}

void WZorvaTabCtrl::InsertItem(int item, UINT stringId, HBITMAP image, const CRect* imageRect) {
    InsertItem(item, stringId ? LoadResourceString(stringId) : GetItemText(item), image, imageRect);
}

void WZorvaTabCtrl::InsertItem(int item, HBITMAP image, const CRect* imageRect) {
    InsertItem(item, GetItemText(item), image, imageRect);
}

LRESULT WZorvaTabCtrl::OnDeleteItem(WPARAM item, LPARAM) {
    if (const auto index = static_cast<int>(item); FindTab(index)) {
        InvalidateTabCtrl(TRUE);
        m_tabs.erase(m_tabs.begin() + index);
        m_selected = m_tabs.empty() ? -1 : QueryTabSelectionOnDelete(index);
        UpdateShownItems();
    }
    return Default();
}

void WZorvaTabCtrl::GetTabItemText(int index, CString& text) const {
    const TC_TABITEM* tab = FindTab(index);
    text = tab ? tab->label : CString();
}

void WZorvaTabCtrl::SetTabItemText(int index, const CString& text, BOOL relayout) {
    if (!FindTab(index)) return;
    m_tabs[index].label = text;
    if (relayout) UpdateShownItems();
}

// Selection

void WZorvaTabCtrl::SetTCTabSelection(int index, UINT code, BOOL relayout) {
    if (!FindTab(index)) return;
    OnSelChanging(code);
    if (!m_selectionAllowed) return;

    if (index != m_selected) {
        InvalidateTab(m_selected);
        m_selected = index;
        InvalidateTab(m_selected);
    }
    const bool shift = relayout || IsCutAtEnd(index) || IsCutAtStart(index);
    if (shift) UpdateShownItems();
    InvalidateTabCtrl(shift);
    OnSelChange(code);
}

void WZorvaTabCtrl::OnSelChanging(UINT code) {
    m_selectionAllowed = NotifyParent(TCN_SELCHANGING, code) == 0;
}

void WZorvaTabCtrl::OnSelChange(UINT code) {
    NotifyParent(TCN_SELCHANGE, code);
}

LRESULT WZorvaTabCtrl::NotifyParent(UINT notification, UINT code) {
    const int id = GetDlgCtrlID();
    TabSelectionNotice notice{{m_hWnd, static_cast<UINT_PTR>(id), notification}, m_selected, code};
    return ::SendMessage(::GetParent(m_hWnd), WM_NOTIFY, MAKEWPARAM(id, notification),
                         reinterpret_cast<LPARAM>(&notice));
}

// The mouse

void WZorvaTabCtrl::OnLButtonDown(UINT /*keys*/, CPoint point) {
    SetTCTabSelection(TCHitTest(point), kTabSelectedByUser, FALSE);
}

void WZorvaTabCtrl::OnNcLButtonDown(UINT /*hitCode*/, CPoint point) {
    if (!m_row.menuButton.PtInRect(ScreenToClient(point))) return;
    SetCapture();
    PressMenuButton(true);
}

void WZorvaTabCtrl::OnLButtonUp(UINT /*keys*/, CPoint point) {
    if (GetCapture() != m_hWnd) return;
    ReleaseCapture();
    PressMenuButton(false);
    if (m_row.menuButton.PtInRect(point)) PopupMenu(point);
}

void WZorvaTabCtrl::OnMouseMove(UINT /*keys*/, CPoint point) {
    if (m_menuButtonPressed && !m_row.menuButton.PtInRect(point)) {
        if (GetCapture() == m_hWnd) ReleaseCapture();
        PressMenuButton(false);
    }
    SetTabIndexUnderCursor(m_hot, TCHitTest(point));
}

void WZorvaTabCtrl::OnNcMouseMove(UINT hitCode, CPoint /*point*/) {
    Default();
    TabUnderCursorInNCArea(hitCode);
}

void WZorvaTabCtrl::TabUnderCursorInNCArea(UINT hitCode) {
    SetTabIndexUnderCursor(m_hot, hitCode == HTMENU ? kTabHitMenuButton : kTabHitNothing);
}

LRESULT WZorvaTabCtrl::OnNcHitTest(CPoint point) {
    const int hit = TCHitTest(ScreenToClient(point));
    if (hit == kTabHitNothing) return Default();
    return hit == kTabHitMenuButton ? HTMENU : HTCLIENT;
}

void WZorvaTabCtrl::PressMenuButton(bool pressed) {
    if (std::exchange(m_menuButtonPressed, pressed) == pressed) return;
    InvalidateRect(&m_row.menuButton, FALSE);
    PaintMenuButton();
}

void WZorvaTabCtrl::PopupMenu(CPoint point) {
    CMenu menu;
    if (!menu.CreatePopupMenu()) return;
    for (int index = 0; index < GetNbTabs(); ++index) {
        AppendMenu(menu, index == m_selected ? MF_CHECKED : MF_UNCHECKED, kFirstMenuCommand + index,
                   m_tabs[index].label);
    }
    point = ClientToScreen(point);
    if (const int command = menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, this))
        OnUpdateSelectionFromMenu(command - kFirstMenuCommand);
}

LRESULT WZorvaTabCtrl::OnMouseEnter(WPARAM, LPARAM) {
    m_mouseInside = true;
    SetTabIndexUnderCursor(kTabHitNothing, m_hot);
    return 0;
}

LRESULT WZorvaTabCtrl::OnMouseLeave(WPARAM, LPARAM) {
    m_mouseInside = false;
    ResetIndexUnderCursorPos();
    return 0;
}

void WZorvaTabCtrl::SetTabIndexUnderCursor(int oldIndex, int newIndex) {
    if (oldIndex == newIndex) return;
    UpdateHotTrackDisplay(oldIndex, FALSE);
    m_hot = newIndex;
    UpdateHotTrackDisplay(newIndex, TRUE);
}

// What must be painted again

void WZorvaTabCtrl::UpdateHotTrackDisplay(int index, BOOL update) {
    CRect rect = m_row.menuButton;
    if (index != kTabHitMenuButton) {
        GetTabItemRect(index, &rect);
        rect = Raised(rect);
    }
    InvalidateRect(&rect, FALSE);
    if (update) UpdateWindow();
}

void WZorvaTabCtrl::InvalidateTab(int index) {
    CRect rect;
    GetTabItemRect(index, &rect);
    InvalidateRect(&rect, FALSE);
}

void WZorvaTabCtrl::InvalidateTabCtrl(BOOL all) {
    if (all) {
        CRect band = GetTabsRect();
        band.InflateRect(kTabRise, kTabRise);
        InvalidateRect(&band);
        return;
    }
    for (const CRect& mark : {m_row.menuButton, m_row.endStrip, m_row.startStrip})
        InvalidateRect(&mark, FALSE);
    if (IsCutAtEnd(m_row.last)) InvalidateTab(m_row.last);
    if (IsCutAtStart(m_row.first)) InvalidateTab(m_row.first);
}

void WZorvaTabCtrl::OnWindowPosChanged(WINDOWPOS* position) {
    if (!(position->flags & SWP_NOSIZE)) RecalcLayout();
    Default();
}

// Questions

LRESULT WZorvaTabCtrl::OnHitTest(WPARAM, LPARAM info) {
    auto& test = *reinterpret_cast<TCHITTESTINFO*>(info);
    const int hit = TCHitTest(test.pt);
    test.flags = hit < 0 ? TCHT_NOWHERE : TCHT_ONITEM;
    return hit;
}

LRESULT WZorvaTabCtrl::OnAdjustRect(WPARAM larger, LPARAM rect) {
    auto& result = *reinterpret_cast<RECT*>(rect);
    CRect adjusted = result;
    TCAdjustRect(larger != 0, &adjusted, kTabsCurrent);
    result = adjusted;
    return 0;
}

LRESULT WZorvaTabCtrl::OnSetPadding(WPARAM, LPARAM padding) {
    m_padding = CSize(LOWORD(padding), HIWORD(padding));
    return 0;
}

LRESULT WZorvaTabCtrl::OnCMNotifyWnd(WPARAM question, LPARAM query) {
    return AnswerToolTipQuery(
        question, query, true,
        [this](CPoint point) { return std::max(TCHitTest(ScreenToClient(point)), kNoTool); },
        [this](int tab) { return FindTab(tab) ? m_tabs[tab].label : CString(); });
}
