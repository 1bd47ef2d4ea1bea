#include "controls/spin.h"

#include <utility>

namespace {

constexpr UINT_PTR kRepeatTimer = 0x5350;
constexpr UINT kFirstRepeatMilliseconds = 500;
constexpr UINT kRepeatMilliseconds = 60;

int StepsOf(SpinnerPart part) {
    return part == kSpinnerUp ? 1 : (part == kSpinnerDown ? -1 : 0);
}

}  // namespace

const HCURSOR WSpinBase::m_hMinibarCursor = LoadCursor(nullptr, IDC_SIZENS);

IMPLEMENT_DYNAMIC(WSpinBase, CWnd);

BEGIN_MESSAGE_MAP(WSpinBase, WZorvaEdit)
    ON_WM_NCCALCSIZE()
    ON_WM_NCHITTEST()
    ON_WM_NCPAINT()
    ON_WM_ENABLE()
    ON_WM_SETCURSOR()
    ON_WM_NCLBUTTONDOWN()
    ZRVFW_ON_MOUSE(WM_NCLBUTTONDBLCLK, OnNcLButtonDown)
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CAPTURECHANGED()
    ON_WM_TIMER()
    ON_WM_KEYDOWN()
    ON_WM_KEYUP()
    ON_WM_CHAR()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

BOOL WSpinBase::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    m_spinStyle = LOWORD(style);
    const DWORD tabStop = HasSpinStyle(kSpinNoTabStop) ? 0 : WS_TABSTOP;
    const DWORD windowStyle = (style - m_spinStyle) | tabStop | WS_BORDER | WS_CLIPSIBLINGS | ES_AUTOHSCROLL;

    const ScopedValue creating(m_creating, true);
    if (!CEdit::Create(windowStyle, rect, parent, id)) return FALSE;
    SetSpinCtrlFont();
    RefreshSpinCtrl();
    return TRUE;
}

// An edit box of a dialog has its frame already, and must make room in it.
void WSpinBase::PreSubclassWindow() {
    if (m_creating) return;
    SetWindowPos(nullptr, 0, 0, 0, 0,
                 SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WSpinBase::SetSpinCtrlFont() {
    SetFont(GetParent()->GetFont(), FALSE);
}

bool WSpinBase::Notify(SpinNotification code) {
    const Watch<WSpinBase> self(this);
    if (m_hWnd)
        GetOwner()->SendMessage(WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), code),
                                reinterpret_cast<LPARAM>(m_hWnd));
    return self != nullptr;
}

BOOL WSpinBase::Validate(BOOL report) {
    if (AcceptChanges()) return TRUE;
    if (report) MessageBeep(MB_ICONWARNING);
    CancelChanges();
    return FALSE;
}

// The arrows

std::unique_ptr<WSpinner> WSpinBase::CreateSpinner() {
    return std::make_unique<WSpinner>();
}

int WSpinBase::GetScrollWidth() const {
    if (HasSpinStyle(kSpinNoArrows)) return 0;
    return GetSystemMetrics(SM_CXVSCROLL) * (IsSpinVertical() ? 1 : 2);
}

WSpinner& WSpinBase::PlaceSpinner() {
    if (!m_spinner) {
        m_spinner = CreateSpinner();
        m_spinner->Attach(this);
    }
    const CRect window = GetWindowRect();
    const CRect client = ClientToScreen(GetClientRect()) - window.TopLeft();
    const int right = std::min<int>(client.right + GetScrollWidth(), window.Width() - client.left);
    m_spinner->RecalcRect(CRect(client.right, client.top, right, client.bottom), IsSpinVertical());
    return *m_spinner;
}

CRect WSpinBase::GetArrowRect(SpinnerPart part) {
    return PlaceSpinner().GetPartRect(part) + GetWindowRect().TopLeft();
}

SpinnerPart WSpinBase::PartAt(CPoint screenPoint) {
    return PlaceSpinner().HitTest(CPoint(screenPoint - GetWindowRect().TopLeft()));
}

void WSpinBase::DrawSpin(SpinnerPart part, BOOL erase) {
    if (!m_hWnd || HasSpinStyle(kSpinNoArrows)) return;
    CWindowDC dc(this);
    PlaceSpinner().Draw(dc, part, SpinnerLook::Of(*this), erase);
}

void WSpinBase::OnNcCalcSize(BOOL /*calcValidRects*/, NCCALCSIZE_PARAMS* params) {
    Default();
    RECT& client = params->rgrc[0];
    client.right = std::max(client.left, client.right - GetScrollWidth());
}

LRESULT WSpinBase::OnNcHitTest(CPoint point) {
    return PartAt(point) == kSpinnerNone ? Default() : HTVSCROLL;
}

void WSpinBase::OnNcPaint() {
    Default();
    DrawSpin(kSpinnerAll, TRUE);
}

void WSpinBase::OnEnable(BOOL /*enable*/) {
    Default();
    DrawSpin(kSpinnerAll, TRUE);
}

BOOL WSpinBase::OnSetCursor(CWnd* /*window*/, UINT hitTest, UINT /*message*/) {
    if (hitTest != HTVSCROLL || PartAt(CPoint(static_cast<LPARAM>(GetMessagePos()))) != kSpinnerBar)
        return Default() != 0;
    SetCursor(m_hMinibarCursor);
    return TRUE;
}

// Spinning

void WSpinBase::Spin(int steps) {
    const Watch<WSpinBase> self(this);
    if (!std::exchange(m_gesture.active, true)) Validate(FALSE);
    if (!self) return;
    if (Step(steps)) m_gesture.changed = true;
    Notify(SCN_SPINNING);
}

void WSpinBase::EndSpin() {
    const Gesture gesture = std::exchange(m_gesture, {});
    if (!gesture.active) return;
    if (gesture.pressed != kSpinnerNone) {
        KillTimer(kRepeatTimer);
        if (GetCapture() == m_hWnd) ReleaseCapture();
        DrawSpin(kSpinnerAll, TRUE);
    }
    if (Notify(SCN_ENDSPIN) && gesture.changed) OnSCNChanged();
}

void WSpinBase::OnNcLButtonDown(UINT hitTest, CPoint point) {
    if (hitTest != HTVSCROLL) return WZorvaEdit::OnNcLButtonDown(hitTest, point);
    const Watch<WSpinBase> self(this);
    SetFocus();
    if (self && m_hWnd) PlaceSpinner().OnLButtonDown(PartAt(point));
}

void WSpinBase::OnSpinDown(SpinnerPart part) {
    m_gesture.pressed = part;
    m_gesture.lastY = CPoint(static_cast<LPARAM>(GetMessagePos())).y;
    SetCapture();
    if (part != kSpinnerBar) SetTimer(kRepeatTimer, kFirstRepeatMilliseconds);
    DrawSpin(part, FALSE);
    Spin(StepsOf(part));
}

void WSpinBase::OnSpinUp() {
    EndSpin();
}

void WSpinBase::OnMouseMove(UINT keys, CPoint point) {
    if (m_gesture.pressed == kSpinnerNone) return WZorvaEdit::OnMouseMove(keys, point);
    const int y = ClientToScreen(point).y;
    if (m_gesture.pressed == kSpinnerBar && y != m_gesture.lastY) Spin(std::exchange(m_gesture.lastY, y) - y);
}

void WSpinBase::OnLButtonUp(UINT keys, CPoint point) {
    if (m_gesture.pressed == kSpinnerNone) return WZorvaEdit::OnLButtonUp(keys, point);
    OnSpinUp();
}

void WSpinBase::OnCaptureChanged(CWnd* next) {
    Default();
    if (m_gesture.pressed != kSpinnerNone && next != this) EndSpin();
}

void WSpinBase::OnTimer(UINT_PTR id) {
    if (id != kRepeatTimer) return WZorvaEdit::OnTimer(id);
    if (m_gesture.pressed == kSpinnerNone) return;
    SetTimer(kRepeatTimer, kRepeatMilliseconds);
    Spin(StepsOf(m_gesture.pressed));
}

// The keyboard

void WSpinBase::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    if (key != VK_UP && key != VK_DOWN) return WZorvaEdit::OnKeyDown(key, repeats, flags);
    Spin(key == VK_UP ? 1 : -1);
}

void WSpinBase::OnKeyUp(UINT key, UINT repeats, UINT flags) {
    if (key != VK_UP && key != VK_DOWN) return WZorvaEdit::OnKeyUp(key, repeats, flags);
    if (m_gesture.pressed == kSpinnerNone) EndSpin();
}

void WSpinBase::OnChar(UINT /*character*/, UINT /*repeats*/, UINT /*flags*/) {
    const Watch<WSpinBase> self(this);
    Default();
    if (self) Notify(SCN_KEYSTROKE);
}

void WSpinBase::OnKillFocus(CWnd* /*next*/) {
    const Watch<WSpinBase> self(this);
    EndSpin();
    if (self) Validate(FALSE);
    if (self) Default();
}
