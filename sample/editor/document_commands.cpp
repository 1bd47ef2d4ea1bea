// The commands of the Edit and Shape menus.
#include <algorithm>
#include <array>
#include <climits>

#include "editor/painter.h"
#include "editor/sketch_document.h"
#include "editor/text_dialog.h"
#include "editor/toolbox.h"
#include "res/resource.h"

namespace {

// Paste and duplicate both shift by one grid step each way, so the copy of a shape that lies on
// the grid lies on the grid too.
constexpr CSize kCopyOffset(kGridStep, kGridStep);

// Both in the order of their commands.
constexpr std::array kLineWidths = {1, 2, 4, 8};
// Handed to RaiseSelection, which clamps them: the two extremes go all the way to the front or
// back, and 1 and -1 move a single place. OnUpdateArrange relies on the sign, where positive means
// towards the front.
constexpr std::array kArrangePlaces = {INT_MAX, 1, -1, INT_MIN};

}  // namespace

// The range handlers subtract the first ID of their range and use the rest as a table index. The
// IDs of a range must therefore be consecutive, in the order of the table, and no more than it has
// entries.
BEGIN_MESSAGE_MAP(SketchDocument, CDocument)
    ON_COMMAND(ID_EDIT_UNDO, OnUndo)
    ON_COMMAND(ID_EDIT_REDO, OnRedo)
    ON_COMMAND(ID_EDIT_CUT, OnCut)
    ON_COMMAND(ID_EDIT_COPY, OnCopy)
    ON_COMMAND(ID_EDIT_PASTE, OnPaste)
    ON_COMMAND(ID_EDIT_CLEAR, OnDelete)
    ON_COMMAND(ID_EDIT_DUPLICATE, OnDuplicate)
    ON_COMMAND(ID_EDIT_TEXT, OnEditText)
    ON_COMMAND_RANGE(ID_ARRANGE_TO_FRONT, ID_ARRANGE_TO_BACK, OnArrange)
    ON_COMMAND_RANGE(ID_FILL_NONE, ID_FILL_VIOLET, OnFill)
    ON_COMMAND_RANGE(ID_OUTLINE_NONE, ID_OUTLINE_VIOLET, OnOutline)
    ON_COMMAND_RANGE(ID_LINE_THIN, ID_LINE_HEAVY, OnLineWidth)

    ON_UPDATE_COMMAND_UI(ID_EDIT_UNDO, OnUpdateUndo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_REDO, OnUpdateRedo)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CUT, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_COPY, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_PASTE, OnUpdatePaste)
    ON_UPDATE_COMMAND_UI(ID_EDIT_CLEAR, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_DUPLICATE, OnUpdateNeedsSelection)
    ON_UPDATE_COMMAND_UI(ID_EDIT_TEXT, OnUpdateEditText)
    ON_UPDATE_COMMAND_UI_RANGE(ID_ARRANGE_TO_FRONT, ID_ARRANGE_TO_BACK, OnUpdateArrange)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FILL_NONE, ID_FILL_VIOLET, OnUpdateFill)
    ON_UPDATE_COMMAND_UI_RANGE(ID_OUTLINE_NONE, ID_OUTLINE_VIOLET, OnUpdateOutline)
    ON_UPDATE_COMMAND_UI_RANGE(ID_LINE_THIN, ID_LINE_HEAVY, OnUpdateLineWidth)
END_MESSAGE_MAP()

void SketchDocument::OnUndo() {
    m_history.Undo();
    ShowChange();
}

void SketchDocument::OnRedo() {
    m_history.Redo();
    ShowChange();
}

// Undo and redo move within the history instead of going through Edit, so the flag and the repaint
// that Edit would see to are done here.
void SketchDocument::ShowChange() {
    SetModifiedFlag();
    UpdateAllViews();
}

void SketchDocument::OnCut() {
    // Copying comes first, because deleting clears the selection that OnCopy reads.
    OnCopy();
    OnDelete();
}

void SketchDocument::OnCopy() {
    // Without a selection the clipboard keeps what it had.
    if (GetSelection()) TheToolbox().clipboard = *GetSelection();
}

// The clipboard is held by reference, so the shift stays in it and repeated pastes form a
// staircase. A shape copied at (100, 100) is pasted at (120, 120), then at (140, 140). After a cut
// no equal shape is left, unless there was a twin, and the paste lands on the old place.
void SketchDocument::OnPaste() {
    std::optional<Shape>& clipboard = TheToolbox().clipboard;
    if (!clipboard) return;
    // A copy does not hide behind its twin.
    while (std::ranges::count(GetDrawing().shapes, *clipboard) > 0) clipboard = clipboard->Moved(kCopyOffset);
    Edit([&](Drawing& drawing) { drawing.Add(*clipboard); });
}

void SketchDocument::OnDelete() {
    Edit(&Drawing::DeleteSelection);
}

void SketchDocument::OnDuplicate() {
    // GetSelection reads the present drawing, not the copy being edited, so its pointer holds
    // while Add grows the copy's vector. The clipboard is not touched.
    if (GetSelection()) Edit([&](Drawing& drawing) { drawing.Add(GetSelection()->Moved(kCopyOffset)); });
}

void SketchDocument::OnEditText() {
    // The dialog runs while the edit is under way, on the copied shape. If it is cancelled,
    // neither the words nor the box of that copy change.
    EditSelection([](Shape& shape) {
        if (AskForText(shape.text)) FitBoxToText(shape);
    });
}

void SketchDocument::OnArrange(UINT id) {
    Edit([id](Drawing& drawing) { drawing.RaiseSelection(kArrangePlaces[id - ID_ARRANGE_TO_FRONT]); });
}

void SketchDocument::OnFill(UINT id) {
    // The first entry is an empty Paint, so ID_FILL_NONE takes the fill away.
    SetFill(kMenuPaints[id - ID_FILL_NONE]);
}

void SketchDocument::OnOutline(UINT id) {
    SetOutline(kMenuPaints[id - ID_OUTLINE_NONE]);
}

void SketchDocument::OnLineWidth(UINT id) {
    SetLineWidth(kLineWidths[id - ID_LINE_THIN]);
}

void SketchDocument::OnUpdateUndo(CCmdUI* ui) {
    ui->Enable(m_history.CanUndo());
}

void SketchDocument::OnUpdateRedo(CCmdUI* ui) {
    ui->Enable(m_history.CanRedo());
}

void SketchDocument::OnUpdatePaste(CCmdUI* ui) {
    ui->Enable(TheToolbox().clipboard.has_value());
}

void SketchDocument::OnUpdateNeedsSelection(CCmdUI* ui) {
    ui->Enable(GetSelection() != nullptr);
}

void SketchDocument::OnUpdateEditText(CCmdUI* ui) {
    ui->Enable(GetSelection() && GetSelection()->kind == ShapeKind::Text);
}

void SketchDocument::OnUpdateArrange(CCmdUI* ui) {
    const Drawing& drawing = GetDrawing();
    const bool raises = kArrangePlaces[ui->m_nID - ID_ARRANGE_TO_FRONT] > 0;
    // Moving up is pointless for the last shape and moving down for the first. Of five shapes,
    // index 4 can only be lowered and index 0 only raised; a lone shape can be neither. The test
    // of `selected` comes first, so size() - 1 does not matter for an empty drawing.
    ui->Enable(drawing.selected && drawing.selected != (raises ? drawing.shapes.size() - 1 : 0));
}

void SketchDocument::OnUpdateFill(CCmdUI* ui) {
    ui->SetRadio(GetStyle().fill == kMenuPaints[ui->m_nID - ID_FILL_NONE]);
}

void SketchDocument::OnUpdateOutline(CCmdUI* ui) {
    ui->SetRadio(GetStyle().outline == kMenuPaints[ui->m_nID - ID_OUTLINE_NONE]);
}

void SketchDocument::OnUpdateLineWidth(CCmdUI* ui) {
    // A width that is not in the table, such as 3, leaves every item of the group unmarked.
    ui->SetRadio(GetStyle().lineWidth == kLineWidths[ui->m_nID - ID_LINE_THIN]);
}
