// A plug-in that splits a pop-up menu which is too tall for the screen into columns. The library attaches it
// nowhere; a host adds it to the window that owns such menus.
#pragma once

#include "controls/plug_in.h"
#include "zrvui/api.h"

class ZRVUI_API WMenuBreakPlugin : public WWndPlugIn {
public:
    const PlugInMessageMap* PLGINGetMsgMap() const override;
    BOOL PLGINHandlePreTrapMessage(PlugInMessage& message) override;
    void PLGINHandlePostTrapMessage(PlugInMessage& message) override;

protected:
    // Replaces the breaks of an earlier opening. Those that the host has made itself stay.
    virtual void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
};
