// The frames that a host derives its main window and its document windows from. Their operations are in
// frame_layers.h. No frame loads or saves any configuration: that is the host's call.
#pragma once

#include "framework/mdi.h"
#include "zrvui/docking/frame_layers.h"

class ZRVUI_API WZorvaMDIFrameWnd : public WMainFrameLayer<CMDIFrameWnd> {
    DECLARE_DYNAMIC(WZorvaMDIFrameWnd);

protected:
    BOOL OnCreateClient(CREATESTRUCT* create, CCreateContext* context) override;
    DECLARE_MESSAGE_MAP();
};

// Unlike the multi-document frame, it tells its bars nothing of changes in the system.
class ZRVUI_API WZorvaSDIFrameWnd : public WMainFrameLayer<CFrameWnd> {
    DECLARE_DYNAMIC(WZorvaSDIFrameWnd);
    DECLARE_MESSAGE_MAP();
};

// Shows the menu that the document template holds now, which changes when the user edits the menus.
class ZRVUI_API WZorvaMDIChildWnd : public CMDIChildWnd {
    DECLARE_DYNAMIC(WZorvaMDIChildWnd);

public:
    void OnUpdateFrameMenu(BOOL active, CWnd* activated, HMENU menu) override;

protected:
    void OnMDIActivate(BOOL active, CWnd* activated, CWnd* deactivated);

    DECLARE_MESSAGE_MAP();

private:
    void _SyncMenuHandle();
};
