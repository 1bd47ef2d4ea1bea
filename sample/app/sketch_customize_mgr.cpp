/*
 * Chooses the mode by precedence: without a document nothing counts as selected, an active tool
 * outranks a selection, and selected text has a mode apart from other shapes.
 */
#include "app/sketch_customize_mgr.h"

#include "editor/sketch_document.h"
#include "editor/toolbox.h"
#include "res/resource.h"

UINT SketchCustomizeMgr::GetCurrentApplicationMode() {
    const SketchDocument* document = ActiveDocument();
    if (document && TheToolbox().tool) return IDS_MODE_DRAWING;
    const Shape* selection = document ? document->GetSelection() : nullptr;
    if (!selection) return IDS_MODE_NOTHING_SELECTED;
    return selection->kind == ShapeKind::Text ? IDS_MODE_TEXT_SELECTED : IDS_MODE_SHAPE_SELECTED;
}
