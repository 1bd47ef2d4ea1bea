// The roll-up frame's geometry and the working of its buttons.
#include <utility>

#include "controls/sounds.h"
#include "controls/tool_tips.h"
#include "docking/dockers/docker_sounds.h"
#include "zrvui/core/settings.h"
#include "zrvui/docking/float_frame.h"
#include "zrvui/docking/resources.h"

namespace {

constexpr int kThinTitleHeight = 10;
constexpr int kButtonGap = 2;
constexpr UINT_PTR kFlatLookTimer = 0x8101;
constexpr UINT kFlatLookMilliseconds = 100;
// The narrowest client area holds this many small caption buttons and a margin.
constexpr int kNarrowestButtons = 3;
constexpr int kNarrowestMargin = 8;

bool IsButton(UINT hitCode) {
    return hitCode == kHitRollupButton || hitCode == kHitCloseButton;
}

}  // namespace

IMPLEMENT_DYNCREATE(WCmnUIRollupDockingFloatFrame, WDockingFloatFrame);

BEGIN_MESSAGE_MAP(WCmnUIRollupDockingFloatFrame, WDockingFloatFrame)
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_WM_NCACTIVATE()
    ON_MESSAGE(WM_SETTEXT, OnSetText)
    ON_WM_NCHITTEST()
    ON_WM_NCLBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
    ON_WM_TIMER()
    ON_WM_SIZE()
    ON_WM_GETMINMAXINFO()
    ON_MESSAGE(kMsgToolTipQuery, OnCMNotifyWnd)
END_MESSAGE_MAP()

BOOL WCmnUIRollupDockingFloatFrame::m_bShowStandardTitle = TRUE;

BOOL WCmnUIRollupDockingFloatFrame::Create(CWnd* dockWindow, CPoint topLeft, BOOL show) {
    // The flag follows the frame's size, so it is cleared for as long as the new frame stands open.
    WZorvaDockObj* docker = WZorvaDockObj::FromWindow(dockWindow);
    const DWORD data = docker ? docker->GetCustomData() : 0;
    if (docker) docker->SetCustomData(data & ~kDockerRolledUp);
    if (!WDockingFloatFrame::Create(dockWindow, topLeft, FALSE)) {
        // The frame object is gone, and the docker keeps its state for the next one.
        if (docker) docker->SetCustomData(data);
        return FALSE;
    }

    CMNUIStartToolTips();
    if (data & kDockerRolledUp) RollupFrame(TRUE);
    if (show) ShowWindow(SW_SHOW);
    return TRUE;
}

BOOL WCmnUIRollupDockingFloatFrame::PreCreateWindow(CREATESTRUCT& create) {
    if (!WDockingFloatFrame::PreCreateWindow(create)) return FALSE;
    create.style &= ~WS_DLGFRAME;
    return TRUE;
}

// Geometry. The title band overlaps the border by one pixel.

int WCmnUIRollupDockingFloatFrame::GetTitleHeight() {
    return m_bShowStandardTitle ? GetSystemMetrics(SM_CYSMCAPTION) - 1 : kThinTitleHeight;
}

void WCmnUIRollupDockingFloatFrame::OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes) {
    sizes->rgrc[0].top += GetTitleHeight() - 1;
    WDockingFloatFrame::OnNcCalcSize(calcValidRects, sizes);
}

void WCmnUIRollupDockingFloatFrame::CalcWindowRect(RECT* rect) {
    WDockingFloatFrame::CalcWindowRect(rect);
    rect->top -= GetTitleHeight() - 1;
}

CRect WCmnUIRollupDockingFloatFrame::GetTitleBand() {
    const CRect borders = GetBorders();
    return {-borders.left, -borders.top - GetTitleHeight(), GetWindowRect().Width() - borders.right,
            -borders.top};
}

void WCmnUIRollupDockingFloatFrame::CalcButtonRects(const CRect& band) {
    m_rectCloseBtn = band;
    m_rectCloseBtn.DeflateRect(0, m_bShowStandardTitle ? kButtonGap : 0, kButtonGap,
                               m_bShowStandardTitle ? kButtonGap : 1);
    m_rectCloseBtn.left = m_rectCloseBtn.right - m_rectCloseBtn.Height() - kButtonGap;
    m_rectRollupBtn = m_rectCloseBtn - CSize(m_rectCloseBtn.Width() + kButtonGap, 0);
}

void WCmnUIRollupDockingFloatFrame::OnGetMinMaxInfo(MINMAXINFO* limits) {
    WDockingFloatFrame::OnGetMinMaxInfo(limits);
    const int forButtons = kNarrowestButtons * GetSystemMetrics(SM_CXSMSIZE) + kNarrowestMargin;
    if (limits->ptMinTrackSize.x < forButtons) limits->ptMinTrackSize.x = forButtons + GetBorders().Width();
}

LRESULT WCmnUIRollupDockingFloatFrame::OnNcHitTest(CPoint point) {
    if (const LRESULT hit = WDockingFloatFrame::OnNcHitTest(point); hit != HTNOWHERE) return hit;

    const CPoint client = ScreenToClient(point);
    if (client.y < -GetTitleHeight() || client.y >= 0) return HTNOWHERE;
    if (client.x >= m_rectCloseBtn.left && client.x <= m_rectCloseBtn.right) return kHitCloseButton;
    if (client.x > m_rectRollupBtn.left - kButtonGap && client.x < m_rectRollupBtn.right - kButtonGap)
        return kHitRollupButton;
    return HTCAPTION;
}

UINT WCmnUIRollupDockingFloatFrame::HitCodeAt(CPoint screenPoint) const {
    return static_cast<UINT>(SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screenPoint.x, screenPoint.y)));
}

// Rolling up

BOOL WCmnUIRollupDockingFloatFrame::IsRolledUp() const {
    const WZorvaDockObj* docker = GetDocker();
    return docker && (docker->GetCustomData() & kDockerRolledUp);
}

void WCmnUIRollupDockingFloatFrame::SetRollupFlag(BOOL rolledUp) {
    if (WZorvaDockObj* docker = GetDocker())
        docker->SetCustomData((docker->GetCustomData() & ~kDockerRolledUp) |
                              (rolledUp ? kDockerRolledUp : 0));
}

int WCmnUIRollupDockingFloatFrame::CalcRolledUpHeight() {
    WZorvaDockObj* docker = GetDocker();
    return GetBorders().Height() + (docker ? docker->GetMinRect().Height() : 0);
}

CSize WCmnUIRollupDockingFloatFrame::GetDockerSize() {
    CSize size = WDockingFloatFrame::GetDockerSize();
    if (IsRolledUp()) {
        size.cy = m_unrolledClientHeight > 0 ? m_unrolledClientHeight
                                             : GetDocker()->GetDefaultRect(kDockBarFloating).Height();
    }
    return size;
}

void WCmnUIRollupDockingFloatFrame::RollupFrame(BOOL rollUp) {
    const int openHeight = GetDockerSize().cy;
    if (rollUp) m_unrolledClientHeight = openHeight;
    Resize(
        CSize(GetWindowRect().Width(), rollUp ? CalcRolledUpHeight() : openHeight + GetBorders().Height()));
    CMNUIPlaySound(rollUp ? kSoundDockerRollUp : kSoundDockerRollDown);
}

// Through the frame change alone the window would keep its height, which unrolls a frame rolled up to the
// old band; so a rolled-up frame takes the new band's rolled-up height in the same change.
void WCmnUIRollupDockingFloatFrame::ApplyTitleStyle() {
    constexpr UINT kReframe = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    if (IsRolledUp()) {
        SetWindowPos(nullptr, 0, 0, GetWindowRect().Width(), CalcRolledUpHeight(), kReframe);
    } else {
        SetWindowPos(nullptr, 0, 0, 0, 0, kReframe | SWP_NOSIZE);
    }
}

void WCmnUIRollupDockingFloatFrame::OnSize(UINT type, int width, int height) {
    const bool rolledUp = GetWindowRect().Height() <= CalcRolledUpHeight();
    if (GetDocker() && rolledUp != static_cast<bool>(IsRolledUp())) {
        SetRollupFlag(rolledUp);
        if (!rolledUp) m_unrolledClientHeight = 0;
        CWindowDC dc(this);
        PaintRollupBtn(dc);
    }
    WDockingFloatFrame::OnSize(type, width, height);
}

// The buttons

void WCmnUIRollupDockingFloatFrame::OnNcLButtonDown(UINT hitCode, CPoint point) {
    if (!IsButton(hitCode)) return WDockingFloatFrame::OnNcLButtonDown(hitCode, point);
    m_nPressedBtn = hitCode;
    SetCapture();
    UpdateBtns(hitCode, TRUE);
}

void WCmnUIRollupDockingFloatFrame::OnMouseMove(UINT keys, CPoint point) {
    if (m_nPressedBtn) UpdateBtns(HitCodeAt(ClientToScreen(point)), FALSE);
    WDockingFloatFrame::OnMouseMove(keys, point);
}

void WCmnUIRollupDockingFloatFrame::OnLButtonUp(UINT keys, CPoint point) {
    if (const UINT pressed = std::exchange(m_nPressedBtn, 0)) {
        if (GetCapture() == m_hWnd) ReleaseCapture();
        const UINT hit = HitCodeAt(ClientToScreen(point));
        if (hit == pressed && hit == kHitRollupButton) RollupFrame(!IsRolledUp());
        if (hit == pressed && hit == kHitCloseButton) PostMessage(WM_CLOSE);
        UpdateBtns(hit, TRUE);
    }
    WDockingFloatFrame::OnLButtonUp(keys, point);
}

BOOL WCmnUIRollupDockingFloatFrame::OnSetCursor(CWnd* window, UINT hitCode, UINT message) {
    if (!m_bShowStandardTitle) UpdateBtns(hitCode, FALSE);
    return WDockingFloatFrame::OnSetCursor(window, hitCode, message);
}

void WCmnUIRollupDockingFloatFrame::UpdateBtns(UINT hitCode, BOOL force) {
    const UINT old = std::exchange(m_nHotBtn, hitCode);
    if (force || old != hitCode) {
        CWindowDC dc(this);
        if (old == kHitRollupButton || hitCode == kHitRollupButton) PaintRollupBtn(dc);
        if (old == kHitCloseButton || hitCode == kHitCloseButton) PaintCloseBox(dc);
    }
    if (!m_bShowStandardTitle && IsButton(hitCode)) StartFlatLookTimer();
}

// No message says that the pointer has left the frame, so a hot button keeps looking.
void WCmnUIRollupDockingFloatFrame::StartFlatLookTimer() {
    if (!std::exchange(m_bFlatLookTimer, true)) SetTimer(kFlatLookTimer, kFlatLookMilliseconds);
}

void WCmnUIRollupDockingFloatFrame::OnTimer(UINT_PTR id) {
    if (id == kFlatLookTimer) {
        m_bFlatLookTimer = false;
        KillTimer(id);
        CPoint pointer;
        GetCursorPos(&pointer);
        UpdateBtns(HitCodeAt(pointer), FALSE);
    }
    Default();
}

LRESULT WCmnUIRollupDockingFloatFrame::OnCMNotifyWnd(WPARAM question, LPARAM query) {
    const auto buttonAt = [this](CPoint point) {
        const UINT hit = HitCodeAt(point);
        return IsButton(hit) ? static_cast<int>(hit) : kNoTool;
    };
    const auto tipOf = [this](int tool) {
        if (tool == kHitCloseButton) return LoadResourceString(IDS_ZRVUI_CLOSE_DOCKER_GROUP);
        if (tool != kHitRollupButton) return CString();
        return LoadResourceString(IsRolledUp() ? IDS_ZRVUI_EXPAND_DOCKER : IDS_ZRVUI_COLLAPSE_DOCKER);
    };
    return AnswerToolTipQuery(question, query, ZRVUIIsToolTipsEnabled(), buttonAt, tipOf);
}
