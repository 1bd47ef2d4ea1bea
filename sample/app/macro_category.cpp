/*
 * Offers the table of macros as a command category and runs them on the selection of the active
 * document. Running and enabling share one test, CanRunMacro, so they cannot disagree.
 */
#include "app/macro_category.h"

#include "editor/sketch_document.h"
#include "editor/toolbox.h"
#include "model/macros.h"

namespace {

// Configuration files hold this name, so it is not translated.
constexpr const char* kCategoryName = "Macros";

}  // namespace

bool CanRunMacro(const char* name) {
    const SketchDocument* document = ActiveDocument();
    return FindMacro(name) && document && document->GetSelection();
}

void RunMacro(const char* name) {
    if (!CanRunMacro(name)) return;
    // The test above guarantees the macro, the document and the selection that are used here
    // without further checks.
    ActiveDocument()->Edit([name](Drawing& drawing) { FindMacro(name)->run(drawing, *drawing.Selection()); });
    // Set only after a run, so a refused macro does not replace the one to repeat.
    TheToolbox().lastMacro = name;
}

IMPLEMENT_DYNCREATE(MacroCategory, WCategory);

const char* MacroCategory::GetName() {
    return kCategoryName;
}

int MacroCategory::GetCmdCount() {
    return static_cast<int>(AllMacros().size());
}

POSITION MacroCategory::GetFirstCmd() {
    return PositionFromIndex(0, AllMacros().size());
}

const char* MacroCategory::GetNextCmd(POSITION& position) {
    // A position stands for an index into AllMacros, read here before the position moves on to the
    // next one.
    const std::size_t index = IndexFromPosition(position);
    position = PositionFromIndex(index + 1, AllMacros().size());
    return AllMacros()[index].name;
}

void MacroCategory::Invoke(const char* command) {
    RunMacro(command);
}

const char* MacroCategory::GetHelpText(const char* command) {
    const Macro* macro = FindMacro(command);
    return macro ? macro->help : "";
}

void MacroCategory::OnUpdateUI(CCmdUI* ui, const char* command) {
    ui->Enable(CanRunMacro(command));
}
