#include "controls/cmn_slider.h"

#include <algorithm>
#include <cmath>

#include "controls/drop_down_loop.h"

namespace {

constexpr UINT kTrackId = 1;
constexpr int kPopUpSteps = 100;  // The pop-up slider's positions between the ends of the range.
constexpr CSize kPopUpSize{140, 30};

}  // namespace

BEGIN_MESSAGE_MAP(WCmnUISliderCtrl, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_SETFOCUS()
    ON_WM_ENABLE()
    ON_MESSAGE(WM_STYLECHANGED, OnStyleChanged)
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
END_MESSAGE_MAP()

BOOL WCmnUISliderCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    const char* windowClass =
        AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    return CWnd::Create(windowClass, nullptr, style | WS_CHILD, rect, parent, id);
}

int WCmnUISliderCtrl::OnCreate(CREATESTRUCT* create) {
    if (Default() == -1) return -1;
    const CRect rect(0, 0, create->cx, create->cy);
    if (!m_track.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_AUTOTICKS, rect, this, kTrackId)) return -1;
    m_track.SetRange(m_minimum, m_maximum);
    m_track.SetPos(m_position);
    FollowStyle();
    return 0;
}

// The trackbar takes the orientation and the marks that this window's style asks for.
void WCmnUISliderCtrl::FollowStyle() {
    if (!m_track.m_hWnd) return;
    const DWORD style = GetStyle();
    DWORD track = static_cast<DWORD>(m_track.GetStyle()) &
                  ~static_cast<DWORD>(TBS_VERT | TBS_TOP | TBS_BOTH | TBS_NOTICKS);
    if (style & kSliderUpright) {
        track |= TBS_VERT;
    } else if (style & kSliderTicksBoth) {
        track |= TBS_BOTH;
    } else if (style & kSliderTicksAbove) {
        track |= TBS_TOP;
    }
    if (track != static_cast<DWORD>(m_track.GetStyle())) {
        // The trackbar reads its style when it is made: make it again.
        const int position = m_track.GetPos();
        const bool focused = ::GetFocus() == m_track.m_hWnd;
        const CRect rect = GetClientRect();
        m_track.DestroyWindow();
        m_track.Create(track, rect, this, kTrackId);
        m_track.SetRange(m_minimum, m_maximum);
        m_track.SetPos(position);
        m_track.EnableWindow(IsWindowEnabled());
        if (focused) m_track.SetFocus();
    }
}

LRESULT WCmnUISliderCtrl::OnStyleChanged(WPARAM which, LPARAM) {
    if (which == static_cast<WPARAM>(GWL_STYLE)) FollowStyle();
    return 0;
}

void WCmnUISliderCtrl::OnSize(UINT /*type*/, int width, int height) {
    Default();
    if (m_track.m_hWnd) m_track.MoveWindow(CRect(0, 0, width, height));
}

void WCmnUISliderCtrl::OnSetFocus(CWnd* /*previous*/) {
    if (m_track.m_hWnd) m_track.SetFocus();
}

void WCmnUISliderCtrl::OnEnable(BOOL enable) {
    Default();
    if (m_track.m_hWnd) m_track.EnableWindow(enable);
}

void WCmnUISliderCtrl::SetRange(int minimum, int maximum) {
    m_minimum = std::min(minimum, maximum);
    m_maximum = std::max(minimum, maximum);
    m_position = std::clamp(m_position, m_minimum, m_maximum);
    if (m_track.m_hWnd) m_track.SetRange(m_minimum, m_maximum);
}

int WCmnUISliderCtrl::GetPos() const {
    return m_track.m_hWnd ? m_track.GetPos() : m_position;
}

void WCmnUISliderCtrl::SetPos(int position) {
    m_position = std::clamp(position, m_minimum, m_maximum);
    if (m_track.m_hWnd) m_track.SetPos(m_position);
}

void WCmnUISliderCtrl::Forward(UINT message, UINT code) {
    m_position = GetPos();
    if (m_value != this) m_value->SetSliderValue(m_position);
    if (CWnd* parent = GetParent())
        parent->SendMessage(message, MAKEWPARAM(code, static_cast<WORD>(m_position)),
                            reinterpret_cast<LPARAM>(m_hWnd));
}

void WCmnUISliderCtrl::OnHScroll(UINT code, int /*position*/, CWnd* /*control*/) {
    Forward(WM_HSCROLL, code);
}

void WCmnUISliderCtrl::OnVScroll(UINT code, int /*position*/, CWnd* /*control*/) {
    Forward(WM_VSCROLL, code);
}

IMPLEMENT_DYNAMIC(WCmnUIPopUpSliderSpinnerCtrl, WUnitSpinBase);

void WCmnUIPopUpSliderSpinnerCtrl::SetSliderValue(double value) {
    SetValue(std::clamp(value, GetMinimum(), GetMaximum()));
}

std::optional<LRESULT> WCmnUIPopUpSliderSpinnerCtrl::PLGINWindowProc(UINT message, WPARAM wParam,
                                                                     LPARAM lParam) {
    const bool asked = (message == WM_KEYDOWN && wParam == VK_F4) ||
                       (message == WM_SYSKEYDOWN && wParam == VK_DOWN) ||
                       (message == WM_NCLBUTTONDBLCLK && GetArrowRect(kSpinnerAll).PtInRect(CPoint(lParam)));
    if (!asked) return WUnitSpinBase::PLGINWindowProc(message, wParam, lParam);
    PopUpSlider();
    return 0;
}

BOOL WCmnUIPopUpSliderSpinnerCtrl::PopUpSlider() {
    if (m_up || !IsWindowEnabled()) return FALSE;
    const double minimum = GetSliderMinimum();
    const double maximum = GetSliderMaximum();
    const double before = GetSliderValue();
    const auto toStep = [&](double value) {
        return maximum > minimum
                   ? static_cast<int>(std::lround((value - minimum) * kPopUpSteps / (maximum - minimum)))
                   : 0;
    };

    const CRect below = GetWindowRect();
    WDropDownWindow popup;
    CSliderCtrl track;
    if (!popup.CreateDropDown(*this, CRect(CPoint(below.left, below.bottom), kPopUpSize)) ||
        !track.Create(WS_CHILD | WS_VISIBLE | TBS_NOTICKS, popup.GetClientRect(), &popup, 1)) {
        if (popup.m_hWnd) popup.DestroyWindow();
        return FALSE;
    }
    track.SetRange(0, kPopUpSteps);
    track.SetPos(toStep(before));
    popup.ShowDropDown();

    const Watch<CWnd> self(this);
    const ScopedValue up(m_up, true);
    int shown = track.GetPos();
    bool dragged = false;
    const bool taken = RunDropDownLoop(popup, track.m_hWnd, [&]() -> std::optional<bool> {
        if (!self) return false;
        if (const int step = track.GetPos(); step != shown) {
            shown = step;
            SetSliderValue(minimum + (maximum - minimum) * step / kPopUpSteps);
            if (!Notify(SCN_CHANGED)) return false;
        }
        // A drag of the thumb ends the choice when the button comes up; Enter does too.
        const bool pressed = GetKeyState(VK_LBUTTON) < 0;
        if (pressed) dragged = true;
        if (dragged && !pressed && GetCapture() == nullptr) return true;
        if (GetKeyState(VK_RETURN) < 0) return true;
        return std::nullopt;
    });
    if (popup.m_hWnd) popup.DestroyWindow();
    if (!self) return FALSE;
    if (!taken && GetSliderValue() != before) {
        SetSliderValue(before);
        Notify(SCN_CHANGED);
    }
    return taken;
}
