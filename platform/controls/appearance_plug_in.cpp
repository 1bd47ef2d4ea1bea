#include "controls/appearance_plug_in.h"

#include "controls/messages.h"

void WWndAppearancePlugIn::SetWindowAppearance(WindowAppearance appearance) {
    m_appearance = appearance;
    Refresh();
}

const PlugInMessageMap* WWndAppearancePlugIn::PLGINGetMsgMap() const {
    // WM_COMMAND is how a control hears that one of its parts got or lost the focus.
    static constexpr PlugInMapEntry kEntries[] = {
        {WM_PAINT, PlugInPhase::After},       {WM_NCPAINT, PlugInPhase::After},
        {WM_SETFOCUS, PlugInPhase::After},    {WM_KILLFOCUS, PlugInPhase::After},
        {WM_COMMAND, PlugInPhase::After},     {WM_ENABLE, PlugInPhase::After},
        {kMsgMouseEnter, PlugInPhase::After}, {kMsgMouseLeave, PlugInPhase::After}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

void WWndAppearancePlugIn::PLGINHandlePostTrapMessage(PlugInMessage& message) {
    if (message.message == kMsgMouseEnter) m_hot = true;
    if (message.message == kMsgMouseLeave) m_hot = message.wParam != 0;  // It may have gone into a part.
    Refresh();

    if (m_atRest && (message.message == WM_PAINT || message.message == WM_NCPAINT)) {
        const CWnd* window = CWnd::FromHandle(GetClientWindow());
        CWindowDC dc(window);
        PaintAtRest(dc, CRect(CPoint(), window->GetWindowRect().Size()));
    }
}

bool WWndAppearancePlugIn::IsAtRest() const {
    const HWND window = GetClientWindow();
    if (m_appearance != kAppearanceFlat || !window) return false;
    const HWND focus = GetFocus();
    return !IsWindowEnabled(window) || (!m_hot && focus != window && !IsChild(window, focus));
}

void WWndAppearancePlugIn::Refresh() {
    if (m_atRest == IsAtRest()) return;
    m_atRest = !m_atRest;
    if (const HWND window = GetClientWindow())
        RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME);
}

void WWndAppearancePlugIn::PaintAtRest(CDC& dc, const CRect& rect) {
    CRect ring = rect;
    FrameRect(dc, ring, GetSysColorBrush(COLOR_BTNFACE));
    ring.DeflateRect(1, 1);
    FrameRect(dc, ring, GetSysColorBrush(COLOR_BTNSHADOW));
}
