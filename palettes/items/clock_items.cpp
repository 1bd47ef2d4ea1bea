// The time and the date.
#include "palettes/items/clock_items.h"

#include "framework/app.h"
#include "framework/callback.h"
#include "framework/module.h"
#include "utilities/platform_info.h"
#include "zrvui/palettes/resources.h"
#include "zrvui/palettes/status_items.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr UINT kMinute = 60000;
constexpr int kMaxTextLength = 128;

// A null time means now, and a null format means the one the user's locale gives for the flags.
// Both system functions have the same signature, so one pointer type serves for time and date. On
// failure they return 0 and the text is empty.
CString FormatNow(decltype(GetTimeFormat) format, DWORD flags) {
    char text[kMaxTextLength];
    return format(LOCALE_USER_DEFAULT, flags, nullptr, nullptr, text, kMaxTextLength) ? text : "";
}

CString GetTimeText() {
    return FormatNow(GetTimeFormat, TIME_NOSECONDS);
}

CString GetDateText() {
    return FormatNow(GetDateFormat, DATE_LONGDATE);
}

// The timer sets no text itself. It runs the application's first idle step, and the items get
// their text through UpdateTime and UpdateDate.
void CALLBACK OnMinutePassed(HWND, UINT, UINT_PTR, DWORD) {
    GuardCallback([] {
        if (CWinApp* app = AfxGetApp()) app->OnIdle(0);
    });
}

}  // namespace

CString GetDateTimePanelCommand() {
    char folder[MAX_PATH];
    // The NT line of Windows keeps rundll32.exe in the system folder, the older line in the
    // Windows folder.
    const UINT length = (UTLIsPlatformNT() ? GetSystemDirectory : GetWindowsDirectory)(folder, MAX_PATH);
    // The result is 0 on failure and the size needed when the buffer is too small; in both cases
    // the buffer holds no usable path.
    if (length == 0 || length >= MAX_PATH) return {};
    // Only the root of a drive comes with a backslash.
    const char* separator = *CharPrev(folder, folder + length) == '\\' ? "" : "\\";
    return FormatText("\"%s%srundll32.exe\" shell32.dll,Control_RunDLL TimeDate.cpl", folder, separator);
}

void WTBIClockText::GetHelpText(CString& text) {
    if (WZorvaToolBar::InCustomizeMode()) return WTBIStatusText::GetHelpText(text);
    GetToolTipText(text, -1);
}

void WTBIClockText::GetToolTipText(CString& text, int /*part*/) {
    if (WZorvaToolBar::InCustomizeMode()) return WTBIStatusText::GetToolTipText(text, -1);
    text = FormatText("%s, %s", GetTimeText(), GetDateText());
}

BOOL WTBIClockText::OnTBLButtonDblClk(UINT /*flags*/, CPoint /*point*/) {
    if (WZorvaToolBar::InCustomizeMode()) return FALSE;
    // With no command nothing is started, yet the double-click still counts as handled.
    if (const CString command = GetDateTimePanelCommand(); !command.IsEmpty())
        WinExec(command, SW_SHOWNORMAL);
    return TRUE;
}

WTBITime::WTBITime() {
    m_text = "00:00 AM";
}

WTBITime::~WTBITime() {
    if (m_timer) KillTimer(nullptr, m_timer);
}

WZorvaToolBarItem* WTBITime::ConstructItem() {
    return NewToolBarItem<WTBITime>();
}

void WTBITime::CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) {
    WTBIClockText::CreateZorvaToolBarItem(bar, data);
    // The timer belongs to no window, so its number is the only handle on it and the destructor
    // needs it. The test keeps a second call from starting another timer and losing the first
    // number.
    if (!m_timer) m_timer = SetTimer(nullptr, 0, kMinute, OnMinutePassed);
}

void WTBITime::UpdateTime() {
    SetItemText(GetTimeText());
}

WTBIDate::WTBIDate() {
    m_text = LoadResourceString(IDS_ZRVUI_DATE);
}

WZorvaToolBarItem* WTBIDate::ConstructItem() {
    return NewToolBarItem<WTBIDate>();
}

void WTBIDate::UpdateDate() {
    SetItemText(GetDateText());
}
