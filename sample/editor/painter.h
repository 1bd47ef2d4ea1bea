// Draws a drawing, its page and its selection.
#pragma once

#include "framework/dc.h"
#include "model/viewport.h"

// How far a handle reaches from its point, in pixels.
constexpr int kHandleReach = 4;

// Covers the whole of the viewport's window.
void PaintDrawing(CDC& dc, const Viewport& viewport, const Drawing& drawing, bool showGrid);

// Makes a text shape as wide as its words, whose size follows from its height.
void FitBoxToText(Shape& shape);
