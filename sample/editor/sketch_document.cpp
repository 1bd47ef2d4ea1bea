/*
 * Holds the drawing as the present state of a history and changes it by value: an edit copies the
 * drawing, alters the copy and hands it to the history, then repaints the views. Style changes go
 * to the shared toolbox as well as to the selection. Loading and clearing start a fresh history
 * instead of adding a step.
 */
#include "editor/sketch_document.h"

#include <algorithm>

#include "app/sketch_app.h"
#include "editor/sketch_view.h"
#include "editor/toolbox.h"
#include "framework/archive.h"

IMPLEMENT_DYNCREATE(SketchDocument, CDocument);

SketchDocument* ActiveDocument() {
    const SketchView* view = ActiveView();
    return view ? &view->Document() : nullptr;
}

void SketchDocument::Reset(Drawing drawing) {
    m_history = History(std::move(drawing));
    UpdateAllViews();
}

void SketchDocument::Edit(const std::function<void(Drawing&)>& change) {
    // The callback works on a copy, so if it throws, the history and the drawing on screen stay as
    // they were.
    Drawing next = GetDrawing();
    change(next);
    if (m_history.Advance(std::move(next))) SetModifiedFlag();
    UpdateAllViews();
}

void SketchDocument::EditSelection(const std::function<void(Shape&)>& change) {
    // The copy has the same selection as the present drawing, so the check here also covers the
    // pointer inside the callback.
    if (GetSelection()) Edit([&](Drawing& drawing) { change(*drawing.Selection()); });
}

// The reference points into the history or the toolbox. Do not keep it across an edit, which may
// replace the drawing it lies in.
const ShapeStyle& SketchDocument::GetStyle() const {
    return GetSelection() ? GetSelection()->style : TheToolbox().style;
}

void SketchDocument::ChangeStyle(const std::function<void(ShapeStyle&)>& change) {
    change(TheToolbox().style);
    EditSelection([&](Shape& shape) { change(shape.style); });
}

void SketchDocument::SetFill(Paint paint) {
    ChangeStyle([&](ShapeStyle& style) { style.fill = paint; });
}

void SketchDocument::SetOutline(Paint paint) {
    ChangeStyle([&](ShapeStyle& style) { style.outline = paint; });
}

void SketchDocument::SetLineWidth(int width) {
    ChangeStyle(
        [&](ShapeStyle& style) { style.lineWidth = std::clamp(width, 1, ShapeStyle::kMaxLineWidth); });
}

void SketchDocument::DeleteContents() {
    Reset({});
}

void SketchDocument::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        StoreDrawing(archive, GetDrawing());
    } else {
        // Loading finishes before Reset is called, so a file that makes LoadDrawing throw leaves
        // the current drawing and its history in place.
        Reset(LoadDrawing(archive));
    }
}

void SketchDocument::SetPathName(const char* path) {
    CDocument::SetPathName(path);
    TheApp().GetRecentFiles().Add(path);
}
