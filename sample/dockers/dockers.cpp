/*
 * Implements the dockable windows, the table from their IDs to their classes, and the layout of a
 * first run. Dialogs and pages alike hand button clicks to the main frame through PassOnCommand
 * and leave other notifications to their base class. CreateFirstDockers builds the windows in a
 * fixed order, because later ones are placed by the rectangles of earlier ones.
 */
#include "dockers/dockers.h"

#include "framework/app.h"
#include "res/resource.h"

namespace {

// A button's command goes where the menus' commands go. Enter and Escape in a docker's controls stay there.
BOOL PassOnCommand(WPARAM wParam) {
    const UINT id = LOWORD(wParam);
    // An edit box's notifications carry a nonzero code in the high word, so typing in the notes is
    // not taken for a command.
    if (HIWORD(wParam) != BN_CLICKED || id == IDOK || id == IDCANCEL) return FALSE;
    // Posted rather than sent, so the command runs after the click has been dealt with. The high
    // word is 0, as in a command from a menu.
    if (CWnd* frame = AfxGetMainWnd()) frame->PostMessage(WM_COMMAND, id);
    return TRUE;
}

}  // namespace

IMPLEMENT_DYNCREATE(ToolsDocker, WZorvaDockDialog);
IMPLEMENT_DYNCREATE(ZoomDocker, ToolsDocker);
IMPLEMENT_DYNCREATE(GridDocker, ToolsDocker);
// SamplePage declares no runtime class, so the pages name its base here instead.
IMPLEMENT_DYNCREATE(FillPage, WZorvaDockPPage);
IMPLEMENT_DYNCREATE(OutlinePage, WZorvaDockPPage);
IMPLEMENT_DYNCREATE(ArrangePage, WZorvaDockPPage);
IMPLEMENT_DYNCREATE(NotesPage, WZorvaDockPPage);

BOOL ToolsDocker::CreateDockingObj(CWnd* parent, const CPoint* /*point*/) {
    SetObjTitle("Tools");
    return Create(IDD_DOCKER_TOOLS, parent);
}

// The zoom and grid dockers inherit this, so their buttons work the same way.
BOOL ToolsDocker::OnCommand(WPARAM wParam, LPARAM lParam) {
    return PassOnCommand(wParam) || WZorvaDockDialog::OnCommand(wParam, lParam);
}

BOOL ZoomDocker::CreateDockingObj(CWnd* parent, const CPoint* /*point*/) {
    SetObjTitle("Zoom");
    return Create(IDD_DOCKER_ZOOM, parent);
}

BOOL GridDocker::CreateDockingObj(CWnd* parent, const CPoint* /*point*/) {
    SetObjTitle("Grid");
    return Create(IDD_DOCKER_GRID, parent);
}

SamplePage::SamplePage(UINT templateId, const char* tabText) : WZorvaDockPPage(templateId) {
    SetTabTextString(tabText);
}

BOOL SamplePage::OnCommand(WPARAM wParam, LPARAM lParam) {
    return PassOnCommand(wParam) || WZorvaDockPPage::OnCommand(wParam, lParam);
}

FillPage::FillPage() : SamplePage(IDD_DOCKER_FILL, "Fill") {}
OutlinePage::OutlinePage() : SamplePage(IDD_DOCKER_OUTLINE, "Outline") {}
ArrangePage::ArrangePage() : SamplePage(IDD_DOCKER_ARRANGE, "Arrange") {}
NotesPage::NotesPage() : SamplePage(IDD_DOCKER_NOTES, "Notes") {}

// An ID outside the enum gives null. A new docker needs a case here as well as its enum value.
CRuntimeClass* ClassOfDocker(int id) {
    switch (id) {
        case kDockerTools: return RUNTIME_CLASS(ToolsDocker);
        case kDockerZoom: return RUNTIME_CLASS(ZoomDocker);
        case kDockerGrid: return RUNTIME_CLASS(GridDocker);
        case kDockerFill: return RUNTIME_CLASS(FillPage);
        case kDockerOutline: return RUNTIME_CLASS(OutlinePage);
        case kDockerArrange: return RUNTIME_CLASS(ArrangePage);
        case kDockerNotes: return RUNTIME_CLASS(NotesPage);
        default: return nullptr;
    }
}

// The tools and a group of three pages stand on the right, the zoom floats, and the grid and the notes
// wait to be shown.
void CreateFirstDockers(WZorvaDockingManager& docking) {
    const auto create = [&](int id, DockBarPos position, CPoint point = {-1, -1}) {
        return docking.CreateDockingObject(ClassOfDocker(id), position, point, id) != 0;
    };
    // The layout below is measured from the tools' window, so without it there is nothing to place
    // the rest by.
    if (!create(kDockerTools, kDockBarRight)) return;
    // The first page goes below the tools, and the others into its group.
    const CRect tools = docking.GetWindowFromID(kDockerTools)->GetWindowRect();
    // The point lies just inside the tools' lower edge: with a bottom of 300 it is at 296.
    create(kDockerFill, kDockBarRight, {tools.CenterPoint().x, tools.bottom - 4});
    for (const int page : {kDockerOutline, kDockerArrange}) {
        // The group is looked up anew for each page, so its centre is right even if the page
        // before changed its place or size.
        const CWnd* group = docking.GetWindowFromID(kDockerFill)->GetParent();
        create(page, kDockBarRight, group->GetWindowRect().CenterPoint());
    }
    if (CWnd* frame = AfxGetMainWnd()) {
        const CRect place = frame->GetWindowRect();
        // Offset from the frame's corner: a frame at (100, 50) puts the zoom at (180, 190).
        create(kDockerZoom, kDockBarFloating, {place.left + 80, place.top + 140});
    }
    create(kDockerGrid, kDockBarHiddenLeft);
    create(kDockerNotes, kDockBarHiddenRight);
}
