// Answers F1 in a window, such as a dialog, with the application's help on one context.
#pragma once

#include "controls/plug_in.h"

class ZRVCTL_API WPlugInHelp : public WWndPlugIn {
public:
    explicit WPlugInHelp(DWORD_PTR context) : m_context(context) {}

    DWORD_PTR GetHelpContext() const { return m_context; }

    const PlugInMessageMap* PLGINGetMsgMap() const override;
    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override;

private:
    DWORD_PTR m_context;
};
