#include "zrvui/docking/dock_dialog.h"

#include <memory>

#include "controls/help_plug_in.h"

namespace {

constexpr CRect kEmptyDockerRect(0, 0, 160, 300);

}  // namespace

IMPLEMENT_DYNCREATE(WZorvaDockDialog, CDialog);

BEGIN_MESSAGE_MAP(WZorvaDockDialog, CDialog)
    ON_WM_CREATE()
END_MESSAGE_MAP()

BOOL WZorvaDockDialog::CreateDockingObj(CWnd* parent, const CPoint* /*point*/) {
    SetObjTitle("Docking Dialog");
    const char* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    return CreateEx(0, windowClass, nullptr, WS_CHILD | WS_VISIBLE, kEmptyDockerRect, parent, 0);
}

int WZorvaDockDialog::OnCreate(CREATESTRUCT* create) {
    if (CDialog::OnCreate(create) == -1) return -1;
    SetDefaultRects();
    ModifyStyle(0, WS_CLIPCHILDREN);
    return 0;
}

void WZorvaDockDialog::_AddPlugIns() {
    WPlugInWindow::_AddPlugIns();
    AddPlugIn(std::make_unique<WPlugInHelp>(m_nIDHelp));
}
