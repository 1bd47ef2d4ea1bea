// What the user has chosen to work with, shared by all open drawings.
#pragma once

#include <optional>

#include "model/colors.h"
#include "model/shape.h"

struct Toolbox {
    // The kind of shape that dragging draws; empty for the pick tool.
    std::optional<ShapeKind> tool;
    ShapeStyle style = {kYellow, kBlack, 2};  // Of new shapes.
    std::optional<Shape> clipboard;
    CString lastMacro;
    bool showGrid = false;
    bool snapToGrid = false;
};

inline Toolbox& TheToolbox() {
    static Toolbox toolbox;
    return toolbox;
}
