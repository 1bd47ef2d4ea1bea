// The holder that stands in the frame's layout for a cell bar, and the floating frame of a cell bar.
#include "zrvui/palettes/cell_bar_holder.h"

#include "framework/ids.h"
#include "framework/module.h"
#include "framework/watch.h"

namespace {

// The usual MFC length for a bar that stretches along its whole side.
constexpr int kUnbounded = 0x7FFF;

// Pop-up, caption, system menu and the mini frame's flags; the pop-up palette has no caption.
constexpr DWORD kFrameFlags = MFS_SYNCACTIVE | MFS_THICKFRAME | MFS_MOVEFRAME | MFS_BLOCKSYSMENU | 0x2000;
constexpr DWORD kFloatingStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | kFrameFlags;
constexpr DWORD kPopupStyle = WS_POPUP | WS_SYSMENU | kFrameFlags;

// The hit codes for the four edges and four corners are consecutive, from 10 for HTLEFT to 17 for
// HTBOTTOMRIGHT.
bool IsSizingBorder(UINT hit) {
    return hit >= HTLEFT && hit <= HTBOTTOMRIGHT;
}

}  // namespace

IMPLEMENT_DYNAMIC(WCellBarHolder, CControlBar);

BEGIN_MESSAGE_MAP(WCellBarHolder, CControlBar)
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_WM_WINDOWPOSCHANGING()
    ON_WM_WINDOWPOSCHANGED()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

void WCellBarHolder::OnDestroy() {
    // Set before the base class runs, so that code reached during the destruction can already see
    // it.
    m_beingDestroyed = true;
    CControlBar::OnDestroy();
}

// Null also stands for a bar without a window and for a floating one, so CalcFixedLayout needs a
// single test.
WZorvaCellBar* WCellBarHolder::GetDockedBar() const {
    if (!m_cellBar || !m_cellBar->m_hWnd || m_cellBar->IsFloating()) return nullptr;
    return m_cellBar;
}

CSize WCellBarHolder::CalcFixedLayout(BOOL /*stretch*/, BOOL horizontal) {
    if (WZorvaCellBar* bar = GetDockedBar()) return bar->CalcFixedLayout(FALSE, horizontal);

    // A floating bar takes no room, but the pop-up palette keeps its strip.
    const CRect rect = m_cellBar && m_cellBar->InPopupMode() ? GetWindowRect() : CRect();
    // A horizontal holder of a floating bar gives (32767, 0) and so takes no height. In pop-up
    // mode, a holder 30 high gives (32767, 30).
    return horizontal ? CSize(kUnbounded, rect.Height()) : CSize(rect.Width(), kUnbounded);
}

LRESULT WCellBarHolder::OnSizeParent(WPARAM wParam, LPARAM layout) {
    // Stored before the base class asks for the layout size, so the bar can use the rectangle
    // still free at that moment.
    if (m_cellBar) m_cellBar->m_layoutRect = reinterpret_cast<const AFX_SIZEPARENTPARAMS*>(layout)->rect;
    return CControlBar::OnSizeParent(wParam, layout);
}

// Passes showing and hiding on to the bar and its floating frame. The frame is laid out before it
// is shown, and hidden before the bar, so it does not appear in an old size or empty.
void WCellBarHolder::OnWindowPosChanging(WINDOWPOS* position) {
    Default();
    if (!m_cellBar || !m_cellBar->m_hWnd) return;

    WCellBarMiniFrameWnd* frame = m_cellBar->GetFloatingFrame();
    if (position->flags & SWP_SHOWWINDOW) {
        m_cellBar->ShowWindow(SW_SHOWNA);
        if (frame) {
            frame->RecalcLayout(TRUE);
            frame->ShowWindow(SW_SHOWNA);
        }
    } else if (position->flags & SWP_HIDEWINDOW) {
        if (frame) frame->ShowWindow(SW_HIDE);
        m_cellBar->ShowWindow(SW_HIDE);
    }
}

void WCellBarHolder::OnWindowPosChanged(WINDOWPOS* position) {
    // A floating bar has another parent and must not take the holder's size.
    if (m_cellBar && m_cellBar->m_hWnd && ::GetParent(*m_cellBar) == m_hWnd) {
        if (!(position->flags & SWP_NOSIZE)) {
            m_cellBar->SetWindowPos(nullptr, 0, 0, position->cx, position->cy, SWP_NOZORDER | SWP_NOACTIVATE);
        } else if (!(position->flags & SWP_NOMOVE)) {
            // A pure move leaves the bar's size alone, but its controls still have to be placed
            // anew.
            m_cellBar->RepositionControls();
        }
    }
    Default();
}

IMPLEMENT_DYNCREATE(WCellBarMiniFrameWnd, CMiniFrameWnd);

BEGIN_MESSAGE_MAP(WCellBarMiniFrameWnd, CMiniFrameWnd)
    ON_WM_DESTROY()
    ON_WM_CLOSE()
    ON_WM_SYSCOMMAND()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_NCLBUTTONDBLCLK()
    ON_WM_MOUSEACTIVATE()
    ON_WM_ACTIVATE()
END_MESSAGE_MAP()

WCellBarMiniFrameWnd::WCellBarMiniFrameWnd() {
    HideWhenInactive(FALSE);
}

void WCellBarMiniFrameWnd::_AddPlugIns() {
    AddPlugIn(std::make_unique<WPopupPlugIn>());
}

BOOL WCellBarMiniFrameWnd::Create(CWnd* parent, DWORD creationStyle, CRect rect) {
    // Reads m_cellBar, which therefore has to be set before Create for the pop-up style. Without a
    // bar, as when a drag measures a frame, the floating style applies.
    const bool popup = m_cellBar && m_cellBar->InPopupMode();
    DWORD style = popup ? kPopupStyle : kFloatingStyle;
    if (creationStyle & kSizingBorder) style &= ~MFS_MOVEFRAME;

    // Creation sends size messages that lead to RecalcLayout; the flag holds them off until the
    // frame is complete.
    m_inRecalcLayout = true;
    const char* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    // A failure has deleted the object.
    if (!CFrameWnd::Create(windowClass, "", style, rect, parent)) return FALSE;

    if (style & WS_CAPTION) {
        if (const HMENU menu = GetSystemMenu(m_hWnd, FALSE)) {
            DeleteMenu(menu, SC_SIZE, MF_BYCOMMAND);
            // The host may leave Close as it is by not supplying the text.
            const CString hide = LoadResourceString(AFX_IDS_HIDE);
            // The text changes while the command stays SC_CLOSE, so OnSysCommand still recognises
            // it.
            if (!hide.IsEmpty()) ModifyMenu(menu, SC_CLOSE, MF_BYCOMMAND | MF_STRING, SC_CLOSE, hide);
        }
    }
    m_inRecalcLayout = false;
    return TRUE;
}

void WCellBarMiniFrameWnd::RecalcLayout(BOOL /*notify*/) {
    if (m_inRecalcLayout || !m_cellBar || !m_cellBar->m_hWnd) return;
    // Resizing the frame below would call this method again from inside itself.
    const ScopedValue inLayout(m_inRecalcLayout, true);

    // The bar decides the client size, and CalcWindowRect adds the caption and borders around it.
    const CRect client(CPoint(), m_cellBar->CalcFixedLayout(FALSE, m_cellBar->IsHoriz()));
    CRect frame = client;
    CalcWindowRect(&frame);
    SetWindowPos(nullptr, 0, 0, frame.Width(), frame.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_cellBar->SetWindowPos(nullptr, 0, 0, client.Width(), client.Height(), SWP_NOZORDER | SWP_NOACTIVATE);

    const CString title = m_cellBar->GetWindowText();
    // Comparing first avoids redrawing the caption at each layout.
    if (title != GetWindowText()) SetWindowText(title);
}

BOOL WCellBarMiniFrameWnd::PreTranslateMessage(MSG* message) {
    return PreTranslatePopupMessage(message) || CMiniFrameWnd::PreTranslateMessage(message);
}

void WCellBarMiniFrameWnd::ActivateTopLevelParent() const {
    const HWND top = GetAncestor(m_hWnd, GA_ROOTOWNER);
    // A frame without an owner is its own root owner and is left alone.
    if (top && top != m_hWnd) ::SetActiveWindow(top);
}

void WCellBarMiniFrameWnd::OnDestroy() {
    if (m_cellBar) m_cellBar->OnCellBarMiniFrameWndClosing();
    CMiniFrameWnd::OnDestroy();
}

// A bar without the destroy-on-close style is only hidden and keeps its frame. Otherwise the frame
// is destroyed, with m_endingOnRequest set on the bar meanwhile.
void WCellBarMiniFrameWnd::OnClose() {
    if (m_cellBar && !m_cellBar->GetDestroyOnCloseStyle()) {
        m_cellBar->ShowCellBar(FALSE);
        return;
    }
    if (!m_cellBar) {
        DestroyWindow();
        return;
    }
    const Watch bar(m_cellBar);
    m_cellBar->m_endingOnRequest = TRUE;
    DestroyWindow();
    // DestroyWindow deletes this frame and may take the bar with it, so only the local watch is
    // used here.
    if (bar) bar->m_endingOnRequest = FALSE;
}

void WCellBarMiniFrameWnd::OnSysCommand(UINT command, LPARAM /*lParam*/) {
    // Windows uses the low four bits of the command itself: 0xF063 masked gives 0xF060, which is
    // SC_CLOSE.
    if ((command & 0xFFF0) == SC_CLOSE && m_cellBar && m_cellBar->GetDestroyOnCloseStyle()) {
        const Watch self(this);
        m_cellBar->OnUserClosingCellBarMiniFrameWnd();
        // The bar's handler may have destroyed the frame, and Default needs its window.
        if (!self || !m_hWnd) return;
    }
    Default();
}

// Caption and border presses go to the bar's own loops. Default is left out for them, as it would
// start the system's move or size loop.
void WCellBarMiniFrameWnd::OnNcLButtonDown(UINT hit, CPoint point) {
    if (m_cellBar && hit == HTCAPTION) {
        ActivateTopLevelParent();
        m_cellBar->StartDrag(point);
    } else if (m_cellBar && IsSizingBorder(hit)) {
        ActivateTopLevelParent();
        m_cellBar->StartResize(hit, point);
    } else {
        Default();
    }
}

void WCellBarMiniFrameWnd::OnNcLButtonDblClk(UINT hit, CPoint /*point*/) {
    if (m_cellBar && hit == HTCAPTION) {
        ActivateTopLevelParent();
        // Changing the dock position can destroy this frame, so nothing follows it.
        m_cellBar->ToggleDockPos();
    } else {
        Default();
    }
}

int WCellBarMiniFrameWnd::OnMouseActivate(CWnd* /*top*/, UINT hitTest, UINT /*message*/) {
    const bool keepsActivation = m_cellBar && (m_cellBar->GetGetFocus() || m_cellBar->InPopupMode());
    if (!keepsActivation) ActivateTopLevelParent();
    // The press still arrives and starts the resize, but the frame does not become active.
    if (IsSizingBorder(hitTest)) return MA_NOACTIVATE;
    return static_cast<int>(Default());
}

void WCellBarMiniFrameWnd::OnActivate(UINT state, CWnd* /*other*/, BOOL /*minimized*/) {
    Default();
    // Closing the pop-up palette can destroy this frame, so it comes after Default.
    if (state == WA_INACTIVE && m_cellBar && m_cellBar->InPopupMode()) m_cellBar->KillPopupPalette();
}
