// The cell bar's life, its settings and what it tells its owner.
#include "zrvui/palettes/cell_bar.h"

#include <utility>

#include "controls/appearance_plug_in.h"
#include "controls/settings.h"
#include "framework/frame_window.h"
#include "framework/watch.h"
#include "zrvui/core/app_notification.h"
#include "zrvui/palettes/cell_bar_holder.h"

namespace {

// Align bottom, bottom border, three-dimensional border, hidden in place.
constexpr DWORD kInitialBarStyle =
    CBRS_ALIGN_BOTTOM | CBRS_BORDER_BOTTOM | CBRS_BORDER_3D | CBRS_HIDE_INPLACE;
constexpr DWORD kInitialGridStyle =
    kGridScrollBar | kGridFixedCell | kGridSharedBorders | kGridTrackSelection;
constexpr int kFlatBorderColor = COLOR_BTNFACE;

}  // namespace

IMPLEMENT_DYNAMIC(WZorvaCellBar, CControlBar);

BEGIN_MESSAGE_MAP(WZorvaCellBar, CControlBar)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_MOUSEMOVE()
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_SETTINGCHANGE()
    ON_WM_SETFOCUS()
    ON_WM_MOUSEACTIVATE()
    ON_NOTIFY(kGPNSelChange, kCellBarGridId, OnGPNNotify)
    ON_NOTIFY(kGPNCellUnderCursor, kCellBarGridId, OnGPNNotify)
    ON_NOTIFY(kGPNDblClkCell, kCellBarGridId, OnGPNNotify)
    ON_NOTIFY(kGPNBeginDrag, kCellBarGridId, OnGPNNotify)
    ON_NOTIFY(kGPNSelEndOk, kCellBarGridId, OnGPNNotify)
    ON_NOTIFY(kGPNSelEndCancel, kCellBarGridId, OnGPNNotify)
    ON_NOTIFY(kGPNLBtnDown, kCellBarGridId, OnGPNNotify)
END_MESSAGE_MAP()

WZorvaCellBar::WZorvaCellBar() : m_holder(std::make_unique<WCellBarHolder>()) {}

WZorvaCellBar::~WZorvaCellBar() {
    // A bar deleted in its own drag or resize loop gives back what the loop took from the desktop, which the
    // loop can no longer reach.
    ReleaseDragResources();
    // The windows go first: their messages need the members.
    if (WCellBarMiniFrameWnd* frame = GetFloatingFrame()) {
        frame->SetCellBar(nullptr);
        frame->DestroyWindow();
    }
    if (m_hWnd) DestroyWindow();
    // A holder that its frame is destroying goes on without its object.
    if (m_holder->m_hWnd && !m_holder->IsBeingDestroyed()) m_holder->DestroyWindow();
}

BOOL WZorvaCellBar::Create(const CString& name, const char* title, DWORD cellBarStyle, CFrameWnd* frame,
                           UINT id, CFrameWnd* owner) {
    if (!frame || m_hWnd) return FALSE;
    m_name = name;
    m_barId = id;
    m_cellBarStyle = cellBarStyle;
    m_dwStyle = kInitialBarStyle;
    m_holder->SetBarStyle(kInitialBarStyle);
    m_previousDockPos = m_dockPos == kCellBarFloating ? kCellBarBottom : kCellBarFloating;

    const char* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    if (!m_holder->CreateEx(0, windowClass, title, WS_CHILD | WS_CLIPCHILDREN, CRect(), frame,
                            kCellBarHolderId)) {
        return FALSE;
    }
    if (!CreateEx(0, windowClass, title, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), m_holder.get(),
                  kCellBarHolderId)) {
        m_holder->DestroyWindow();
        return FALSE;
    }

    m_holder->SetCellBar(this);
    SetDlgCtrlID(static_cast<int>(id));
    if (!CreateGridPicker()) {
        m_holder->DestroyWindow();
        return FALSE;
    }

    if (IsFlatLookEnabled()) {
        m_grid->SetCellBorderStyle(kCellBorderFlat);
        if (m_grid->GetFlatBorderColor() != kFlatBorderColor) m_grid->SetFlatBorderColor(kFlatBorderColor);
        m_grid->SetHotTrackDisplay(TRUE);
        m_grid->SetNoFlatLookOutline(TRUE);
        m_grid->SetKeyboardFocusNavigation(TRUE);
        if (auto* appearance = m_grid->GetPlugIn<WWndAppearancePlugIn>())
            appearance->SetWindowAppearance(kAppearanceFlat);
    }

    m_grid->ShowWindow(SW_SHOW);
    m_baseCellWidth = m_grid->GetCellWidth();
    m_baseCellHeight = m_grid->GetCellHeight();
    m_ownerWindow = owner ? owner->m_hWnd : frame->m_hWnd;

    m_created = TRUE;
    SetDockPos(m_dockPos);
    return TRUE;
}

BOOL WZorvaCellBar::CreateGridPicker() {
    if (m_grid && m_grid->m_hWnd) return TRUE;
    std::unique_ptr<WGPFixedCell> grid = NewGridPicker();
    if (!grid || !grid->Create(0, GetClientRect(), this, kCellBarGridId)) return FALSE;
    grid->InitializeGridPicker(kInitialGridStyle);
    m_grid = std::move(grid);
    return TRUE;
}

// A floating palette of the manager deletes itself with its frame, so the flag is put back only on a bar
// that is still there.
void WZorvaCellBar::DestroyCellBar() {
    if (!m_hWnd) return;
    const Watch<WZorvaCellBar> self(this);
    const BOOL wasEnding = std::exchange(m_endingOnRequest, TRUE);
    if (WCellBarMiniFrameWnd* frame = GetFloatingFrame()) {
        frame->DestroyWindow();
    } else {
        m_holder->DestroyWindow();
    }
    if (self) self->m_endingOnRequest = wasEnding;
}

void WZorvaCellBar::InitialUpdate() {
    if (!m_initialUpdatePending) return;
    m_initialUpdatePending = FALSE;
    ShowCellBar(m_showOnScreen);
}

void WZorvaCellBar::InitializeDockPosition(DockPos position) {
    if (position == kCellBarFloating) {
        if (m_created) SetDockPos(kCellBarBottom);
        m_dockPos = kCellBarBottom;
    } else {
        if (m_created) SetDockPos(position);
        m_dockPos = position;
    }
    m_previousDockPos = kCellBarFloating;
}

void WZorvaCellBar::ShowCellBar(BOOL show) {
    if (m_initialUpdatePending && IsFloating()) return;
    m_lastShown = show;
    if (m_holder->m_hWnd) CFrameWnd::ShowControlBar(m_holder.get(), show, FALSE);
}

BOOL WZorvaCellBar::IsVisible() {
    return m_hWnd && CControlBar::IsVisible();
}

void WZorvaCellBar::RepaintCellBar() {
    Invalidate(FALSE);
    if (m_grid) m_grid->RepaintGrid();
}

void WZorvaCellBar::UpdateCellBar() {
    UpdateWindow();
    if (m_grid) m_grid->UpdateGrid();
}

CWnd* WZorvaCellBar::GetNotifyWindow() const {
    if (m_ownerWindow && ::IsWindow(m_ownerWindow)) return CWnd::FromHandle(m_ownerWindow);
    return GetParent();
}

void WZorvaCellBar::RequestLayout(CFrameWnd* frame) {
    if (!m_created) return;
    const CWnd* asked = GetNotifyWindow();
    if (asked && NotifyApp(*asked, AppNotification::CanRecalcLayout) && frame) frame->RecalcLayout(TRUE);
}

void WZorvaCellBar::RequestLayout() {
    RequestLayout(GetParentFrame());
}

// Style and appearance

void WZorvaCellBar::SetBarMargin(UINT margin) {
    m_margin = margin;
    RequestLayout();
}

void WZorvaCellBar::SetScrollButtonStyle(UINT style) {
    if ((style & kCellBarScrollButtons) == 0) return;
    m_cellBarStyle = (m_cellBarStyle & ~kCellBarScrollButtons) | (style & kCellBarScrollButtons);
    if (m_created) Invalidate(FALSE);
}

void WZorvaCellBar::SetPopupButtonStyle(BOOL show) {
    if (show) {
        m_cellBarStyle &= ~kCellBarNoPopupButton;
    } else {
        m_cellBarStyle |= kCellBarNoPopupButton;
    }
}

BOOL WZorvaCellBar::AreButtonsShown() const {
    switch (GetScrollButtonStyle()) {
        case kScrollButtonsStart:
        case kScrollButtonsFinish:
        case kScrollButtonsApart: return TRUE;
        default: return GetPopupButtonStyle();
    }
}

void WZorvaCellBar::SetDestroyOnCloseStyle(BOOL destroy) {
    if (destroy) {
        m_cellBarStyle |= kCellBarDestroyOnClose;
    } else {
        m_cellBarStyle &= ~kCellBarDestroyOnClose;
    }
}

void WZorvaCellBar::SetNbDockedRowsCols(int count) {
    m_dockedLines = count;
    RequestLayout();
}

void WZorvaCellBar::SetAlternateLook(BOOL on) {
    m_grid->SetAlternateLook(on);
    RequestLayout();
}

void WZorvaCellBar::SetNumberOfCells(int count) {
    m_grid->SetNumberOfCells(count);
    if (!m_created) return;
    RepositionControls();
    RequestLayout();
}

void WZorvaCellBar::SetLargeSwatch(BOOL large, BOOL relayout) {
    m_largeSwatches = large;
    const int factor = large ? 2 : 1;
    m_grid->SetCellHeight(m_baseCellHeight * factor, FALSE);
    m_grid->SetCellWidth(m_baseCellWidth * factor, relayout);
    if (relayout) RequestLayout();
}

void WZorvaCellBar::SetCellHeight(int height, BOOL relayout) {
    m_baseCellHeight = height;
    m_grid->SetCellHeight(height, relayout);
    if (relayout) RequestLayout();
}

void WZorvaCellBar::SetCellWidth(int width, BOOL relayout) {
    m_baseCellWidth = width;
    m_grid->SetCellWidth(width, relayout);
    if (relayout) RequestLayout();
}

// Notifications

void WZorvaCellBar::CBCellUnderCursor(int index) {
    CWnd* target = GetNotifyWindow();
    if (!target) return;
    NMCELLBAR record{{m_hWnd, m_barId, kCBNCellUnderCursor}, index};
    target->SendMessage(WM_NOTIFY, m_barId, reinterpret_cast<LPARAM>(&record));
}

void WZorvaCellBar::ApplyFocusRule() {
    if (m_grid && m_grid->GetGetFocus()) return;
    if (!IsFloating()) return;
    if (CWnd* top = GetTopLevelParent()) top->SetFocus();
}

void WZorvaCellBar::OnDblClkCell(NMHDR* notification, LRESULT* /*result*/) {
    const auto* record = reinterpret_cast<const NMGRIDPICKER*>(notification);
    const Watch self(this);
    if (record->index == kGridHitEmpty) ToggleDockPos();
    if (self) ApplyFocusRule();
}

void WZorvaCellBar::OnSelEndOk(NMHDR* /*notification*/, LRESULT* /*result*/) {
    ApplyFocusRule();
}

void WZorvaCellBar::OnGPLBtnDown(NMHDR* notification, LRESULT* /*result*/) {
    StartDrag(reinterpret_cast<const NMGRIDPICKER*>(notification)->point);
}

// The grid's notifications then go on to the owner as the bar's own, so that they carry the palette's ID.
void WZorvaCellBar::OnGPNNotify(NMHDR* notification, LRESULT* result) {
    const Watch self(this);
    NMGRIDPICKER record = *reinterpret_cast<const NMGRIDPICKER*>(notification);
    const UINT code = record.hdr.code;
    switch (code) {
        case kGPNSelChange: OnSelChange(notification, result); break;
        case kGPNCellUnderCursor: OnCellUnderCursor(notification, result); break;
        case kGPNDblClkCell: OnDblClkCell(notification, result); break;
        case kGPNBeginDrag: OnBeginDrag(notification, result); break;
        case kGPNSelEndOk: OnSelEndOk(notification, result); break;
        case kGPNSelEndCancel: OnSelEndCancel(notification, result); break;
        case kGPNLBtnDown: OnGPLBtnDown(notification, result); break;
        default: return;
    }
    if (!self || !m_hWnd) return;

    if (code != kGPNCellUnderCursor) {
        record.hdr.hwndFrom = m_hWnd;
        record.hdr.idFrom = m_barId;
        if (CWnd* target = GetNotifyWindow())
            target->SendMessage(WM_NOTIFY, m_barId, reinterpret_cast<LPARAM>(&record));
        if (!self || !m_hWnd) return;
    }
    if (m_popupMode && (code == kGPNSelEndOk || code == kGPNSelEndCancel)) {
        if (CWnd* top = m_holder->GetTopLevelFrame()) top->SetFocus();
    }
}

// Messages

void WZorvaCellBar::OnSetFocus(CWnd* /*previous*/) {
    if (m_grid && m_grid->m_hWnd) m_grid->SetFocus();
}

int WZorvaCellBar::OnMouseActivate(CWnd* top, UINT hitTest, UINT message) {
    if (!IsFloating()) return CControlBar::OnMouseActivate(top, hitTest, message);
    // The pop-up palette closes when it loses the activation, which would take the click with it.
    if (!m_popupMode && (!m_grid || !m_grid->GetGetFocus())) {
        if (CWnd* parent = GetTopLevelParent()) ::SetActiveWindow(*parent);
    }
    return MA_NOACTIVATE;
}

void WZorvaCellBar::OnWindowPosChanged(WINDOWPOS* position) {
    Default();
    if (m_grid && m_grid->m_hWnd && !(position->flags & SWP_NOSIZE)) RepositionControls();
}

void WZorvaCellBar::OnSettingChange(UINT /*flags*/, const char* /*section*/) {
    if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout(TRUE);
    Default();
}
