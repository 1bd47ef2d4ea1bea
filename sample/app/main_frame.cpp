/*
 * Ties the workbench to the life of the main window, with one template serving both kinds of
 * frame. Loading a frame ends by filling it, and destroying it begins by emptying it. Prompts are
 * looked up in the customise manager first, and in the base frame only if that has no valid entry.
 */
#include "app/main_frame.h"

#include "app/sketch_app.h"
#include "res/resource.h"

template <class Base>
BOOL SketchFrame<Base>::LoadFrame(UINT resourceId, DWORD style, CWnd* parent, CCreateContext* context) {
    // Set before the base class loads the frame, so that code running meanwhile already finds a
    // main window.
    TheApp().m_pMainWnd = this;
    if (!Base::LoadFrame(resourceId, style, parent, context)) return FALSE;
    this->EnableDocking(CBRS_ALIGN_ANY);
    TheApp().GetWorkbench().Load(*this);
    return TRUE;
}

template <class Base>
BOOL SketchFrame<Base>::DestroyWindow() {
    // Close reads the placement from the window handle, so it has to come before the base class
    // destroys the window.
    TheApp().GetWorkbench().Close();
    return Base::DestroyWindow();
}

template <class Base>
void SketchFrame<Base>::GetMessageString(UINT id, CString& message) const {
    // All commands of the bar list share the prompt of the first.
    if (id >= ID_VIEW_BAR_FIRST && id <= ID_VIEW_BAR_LAST) id = ID_VIEW_BAR_FIRST;
    const WCommandInfo command = TheApp().GetCustomizeMgr().GetCommandInformation(id);
    if (command.IsValid()) {
        message = command.GetDescription();
    } else {
        Base::GetMessageString(id, message);
    }
}

template <class Base>
void SketchFrame<Base>::OnSysColorChange() {
    ZRVUI_OnSysColorChange();
    Base::OnSysColorChange();
}

template class SketchFrame<WZorvaMDIFrameWnd>;
template class SketchFrame<WZorvaSDIFrameWnd>;

BEGIN_MESSAGE_MAP(MainFrame, WZorvaMDIFrameWnd)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(SingleFrame, WZorvaSDIFrameWnd);

// The library's single-document frame tells its bars nothing of changes in the system unless asked to.
BEGIN_MESSAGE_MAP(SingleFrame, WZorvaSDIFrameWnd)
    ON_WM_SYSCOLORCHANGE()
    ON_MESSAGE(WM_SETTINGCHANGE, OnWinIniChange)
    ON_MESSAGE(WM_TIMECHANGE, OnTimeChange)
END_MESSAGE_MAP()
