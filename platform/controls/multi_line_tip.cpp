#include "controls/multi_line_tip.h"

BOOL WMultiLineTip::Create(CWnd* owner, DWORD style) {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_BAR_CLASSES};
    InitCommonControlsEx(&controls);
    return CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASS, nullptr, WS_POPUP | style, 0, 0, 0, 0,
                    owner ? owner->m_hWnd : nullptr, nullptr);
}

TOOLINFO WMultiLineTip::DescribeTool(HWND window, UINT_PTR id, const RECT& rect) {
    // Every version of the control accepts the first size of the record.
    return {.cbSize = static_cast<UINT>(TTTOOLINFO_V1_SIZE),
            .hwnd = window,
            .uId = id,
            .rect = rect,
            .lpszText = LPSTR_TEXTCALLBACK};
}

BOOL WMultiLineTip::AddTool(TOOLINFO tool) {
    return SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

void WMultiLineTip::DelTool(TOOLINFO tool) {
    SendMessage(TTM_DELTOOL, 0, reinterpret_cast<LPARAM>(&tool));
}

BOOL WMultiLineTip::HasTool(TOOLINFO tool) const {
    tool.lpszText = nullptr;  // The control would copy the text there.
    return SendMessage(TTM_GETTOOLINFO, 0, reinterpret_cast<LPARAM>(&tool)) != 0;
}

void WMultiLineTip::RelayEvent(MSG message) {
    SendMessage(TTM_SETMAXTIPWIDTH, 0, GetMaxTipWidth());
    SendMessage(TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&message));
}

int WMultiLineTip::GetMaxTipWidth() const {
    return GetSystemMetrics(SM_CXSCREEN) / 3;
}
