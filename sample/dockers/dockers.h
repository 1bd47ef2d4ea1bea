// The dockers of the sample: three dialogs and four pages that group into tabbed sheets. Each passes the
// commands of its buttons on to the main frame, as a menu or a toolbar would.
#pragma once

#include "zrvui/docking.h"

// The dockers' IDs, which the docking file keeps and the View > Dockers commands use.
enum SampleDocker : int {
    kDockerTools = 1,
    kDockerZoom,
    kDockerGrid,
    kDockerFill,
    kDockerOutline,
    kDockerArrange,
    kDockerNotes,
    kDockerLast = kDockerNotes,
};

// The tools, in a docker that can stand anywhere and take any size.
class ToolsDocker : public WZorvaDockDialog {
    DECLARE_DYNCREATE(ToolsDocker);

public:
    BOOL CreateDockingObj(CWnd* parent, const CPoint* point) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

// The zoom buttons, whose size never changes.
class ZoomDocker : public ToolsDocker {
    DECLARE_DYNCREATE(ZoomDocker);

public:
    BOOL CreateDockingObj(CWnd* parent, const CPoint* point) override;
    BOOL IsResizable() override { return FALSE; }
};

// The grid, whose buttons stand in a column: it will not go on the top bar.
class GridDocker : public ToolsDocker {
    DECLARE_DYNCREATE(GridDocker);

public:
    BOOL CreateDockingObj(CWnd* parent, const CPoint* point) override;
    BOOL CanDockHere(DockBarPos position) override { return position != kDockBarTop; }
};

// The pages, which the user may group as he likes.
class SamplePage : public WZorvaDockPPage {
protected:
    SamplePage(UINT templateId, const char* tabText);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};

class FillPage : public SamplePage {
    DECLARE_DYNCREATE(FillPage);

public:
    FillPage();
};

class OutlinePage : public SamplePage {
    DECLARE_DYNCREATE(OutlinePage);

public:
    OutlinePage();
};

class ArrangePage : public SamplePage {
    DECLARE_DYNCREATE(ArrangePage);

public:
    ArrangePage();
};

// A place for the user's notes. What he writes lasts as long as the run.
class NotesPage : public SamplePage {
    DECLARE_DYNCREATE(NotesPage);

public:
    NotesPage();
};

// Creates the dockers where a first run shows them, after a load found no layout.
void CreateFirstDockers(WZorvaDockingManager& docking);
CRuntimeClass* ClassOfDocker(int id);
