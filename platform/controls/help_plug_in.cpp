#include "controls/help_plug_in.h"

#include "framework/app.h"

const PlugInMessageMap* WPlugInHelp::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_HELP, PlugInPhase::Before}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

BOOL WPlugInHelp::PLGINHandlePreTrapMessage(PlugInMessage& message) {
    if (message.message != WM_HELP) return FALSE;
    if (CWinApp* app = AfxGetApp()) app->WinHelp(m_context, HELP_CONTEXT);
    message.result = TRUE;
    return TRUE;
}
