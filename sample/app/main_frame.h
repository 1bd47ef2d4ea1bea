// The main window, in its multi-document and its single-document form. What stands in it is the workbench's.
#pragma once

#include "zrvui/docking.h"

template <class Base>
class SketchFrame : public Base {
public:
    // Makes this the application's main window and loads the workbench into it.
    BOOL LoadFrame(UINT resourceId, DWORD style = kDefaultFrameStyle, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr) override;
    BOOL DestroyWindow() override;
    // Prompts come from the library, which knows both forms of command string and the dynamic commands.
    void GetMessageString(UINT id, CString& message) const override;

protected:
    void OnSysColorChange();
};

class MainFrame : public SketchFrame<WZorvaMDIFrameWnd> {
    DECLARE_MESSAGE_MAP();
};

class SingleFrame : public SketchFrame<WZorvaSDIFrameWnd> {
    DECLARE_DYNCREATE(SingleFrame);
    DECLARE_MESSAGE_MAP();
};
