// The commands that belong to no single drawing.
#include "app/macro_category.h"
#include "app/sketch_app.h"
#include "editor/sketch_document.h"
#include "editor/toolbox.h"
#include "framework/dialog.h"
#include "framework/doc_template.h"
#include "res/resource.h"

namespace {

// The shape is the command's distance from ID_TOOL_RECTANGLE, so the tool commands must follow the
// order of ShapeKind without gaps. The pick command stands for no shape.
std::optional<ShapeKind> ToolOfCommand(UINT id) {
    if (id == ID_TOOL_PICK) return std::nullopt;
    return static_cast<ShapeKind>(id - ID_TOOL_RECTANGLE);
}

}  // namespace

// Commands of a range share one handler that works out its item from the ID, so the IDs of a range
// must stay together.
BEGIN_MESSAGE_MAP(SketchApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, OnAbout)
    ON_COMMAND_RANGE(ID_FILE_MRU_FIRST, ID_FILE_MRU_LAST, OnRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FIRST, OnUpdateRecentFiles)
    ON_COMMAND_RANGE(ID_TOOL_PICK, ID_TOOL_TEXT, OnTool)
    ON_UPDATE_COMMAND_UI_RANGE(ID_TOOL_PICK, ID_TOOL_TEXT, OnUpdateTool)
    ON_COMMAND(ID_VIEW_GRID, OnShowGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_GRID, OnUpdateShowGrid)
    ON_COMMAND(ID_VIEW_SNAP, OnSnapToGrid)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SNAP, OnUpdateSnapToGrid)
    ON_COMMAND(ID_MACRO_REPEAT, OnRepeatMacro)
    ON_UPDATE_COMMAND_UI(ID_MACRO_REPEAT, OnUpdateRepeatMacro)
    ON_COMMAND_RANGE(ID_DYNAMIC_FIRST, ID_DYNAMIC_LAST, OnDynamicCommand)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DYNAMIC_FIRST, ID_DYNAMIC_LAST, OnUpdateDynamicCommand)
END_MESSAGE_MAP()

// There is no help file: "What's This?" on a button, whose context is its command, shows the description.
void SketchApp::WinHelp(DWORD_PTR context, UINT /*command*/) {
    const WCommandInfo command = m_customizeMgr->GetCommandInformation(static_cast<UINT>(context));
    if (command.IsValid()) AfxMessageBox(command.GetDescription(), MB_OK | MB_ICONINFORMATION);
}

void SketchApp::OnAbout() {
    CDialog(IDD_ABOUT).DoModal();
}

void SketchApp::OnRecentFile(UINT id) {
    const CString path = m_recentFiles.PathOfCommand(id);
    // A file that cannot be opened leaves the list. An empty path is passed over without touching
    // it.
    if (!path.IsEmpty() && !OpenDocumentFile(path)) m_recentFiles.Remove(path);
}

void SketchApp::OnTool(UINT id) {
    TheToolbox().tool = ToolOfCommand(id);
    // Colours that are chosen next are meant for the new shape.
    SketchDocument* document = ActiveDocument();
    // Choosing the pick tool leaves the selection as it is; only a shape tool clears it.
    if (document && TheToolbox().tool) document->Edit([](Drawing& drawing) { drawing.selected.reset(); });
}

void SketchApp::OnUpdateTool(CCmdUI* ui) {
    ui->Enable(ActiveDocument() != nullptr);
    // Both sides are optional values, and two empty ones are equal, so the pick command is marked
    // when no shape tool is set.
    ui->SetRadio(TheToolbox().tool == ToolOfCommand(ui->m_nID));
}

void SketchApp::OnShowGrid() {
    TheToolbox().showGrid = !TheToolbox().showGrid;
    // The grid setting is shared by all drawings, so the views of every document of the first
    // template are updated, not just the active one.
    for (const auto& document : GetDocTemplates().front()->GetDocuments()) document->UpdateAllViews();
}

void SketchApp::OnUpdateShowGrid(CCmdUI* ui) {
    ui->SetCheck(TheToolbox().showGrid);
}

void SketchApp::OnSnapToGrid() {
    // Unlike the grid, this updates no view.
    TheToolbox().snapToGrid = !TheToolbox().snapToGrid;
}

void SketchApp::OnUpdateSnapToGrid(CCmdUI* ui) {
    ui->SetCheck(TheToolbox().snapToGrid);
}

void SketchApp::OnRepeatMacro() {
    // RunMacro tests again whether the macro can run, so a command that arrives without a
    // selection does nothing.
    RunMacro(TheToolbox().lastMacro);
}

void SketchApp::OnUpdateRepeatMacro(CCmdUI* ui) {
    // The same test that RunMacro makes, so the state of the command agrees with what it would do.
    ui->Enable(CanRunMacro(TheToolbox().lastMacro));
}
