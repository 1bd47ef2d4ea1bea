// WZorvaDockDialog, the base of a docker that stands alone on a docking bar or in a float frame.
#pragma once

#include "controls/plug_in.h"
#include "framework/dialog.h"
#include "zrvui/docking/dock_object.h"

class ZRVUI_API WZorvaDockDialog : public WPlugInWindow<CDialog>, public WZorvaDockObj {
    DECLARE_DYNCREATE(WZorvaDockDialog);

public:
    WZorvaDockDialog() = default;
    explicit WZorvaDockDialog(UINT templateId, UINT /*captionId*/ = 0) : WPlugInWindow(templateId) {}

    // Makes an empty window. A docker with a template overrides it, to set its title and call Create. The
    // size of the new window becomes the docker's default.
    BOOL CreateDockingObj(CWnd* parent, const CPoint* point) override;

protected:
    // Enter and Escape leave a docker where it is.
    void OnOK() override { UpdateData(TRUE); }
    void OnCancel() override {}

    // F1 help for the template's help ID.
    void _AddPlugIns() override;

    int OnCreate(CREATESTRUCT* create);
    DECLARE_MESSAGE_MAP();
};
