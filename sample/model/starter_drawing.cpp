/*
 * Builds a complete landscape from three small helpers for filled shapes, lines and text. The list
 * runs from back to front, so moving an entry changes what covers what: the orange disc has to
 * follow the yellow one, and the boat the lake. Coordinates are left, top, right and bottom on the
 * page, and stay within 20 to 780 across and 20 to 540 down.
 */
#include "model/colors.h"
#include "model/drawing.h"

namespace {

// The top left corner has to go first, because Vertices() puts the tip of a triangle at the height
// of `from`.
Shape Filled(ShapeKind kind, const CRect& bounds, COLORREF color) {
    return {kind, bounds.TopLeft(), bounds.BottomRight(), {.fill = color}};
}

Shape Stroke(CPoint from, CPoint to, COLORREF color, int width) {
    return {ShapeKind::Line, from, to, {.outline = color, .lineWidth = width}};
}

Shape Words(const CRect& bounds, COLORREF color, const char* text) {
    Shape words = Filled(ShapeKind::Text, bounds, color);
    words.text = text;
    return words;
}

}  // namespace

Drawing StarterDrawing() {
    using enum ShapeKind;
    constexpr COLORREF kRipple = RGB(160, 205, 235);
    constexpr COLORREF kFir = RGB(38, 110, 84);
    // The white triangle caps the violet mountain. At height 200 the mountain is 60 of its 240
    // down from the tip, so it spans 350 to 450; the cap spans 349 to 451 there and starts 2
    // higher, which hides the violet edge.
    return {{
        // The sky
        Filled(Rectangle, {20, 20, 780, 380}, RGB(255, 232, 200)),
        Filled(Ellipse, {520, 90, 700, 270}, kYellow),
        Filled(Ellipse, {545, 115, 675, 245}, kOrange),
        Filled(Star, {420, 50, 470, 100}, kOrange),
        Filled(Star, {710, 50, 745, 85}, kRed),
        // The mountains
        Filled(Triangle, {440, 210, 780, 380}, RGB(170, 145, 205)),
        Filled(Triangle, {200, 140, 600, 380}, kViolet),
        Filled(Triangle, {349, 138, 451, 200}, kWhite),
        Filled(Triangle, {20, 220, 360, 380}, RGB(96, 78, 150)),
        // The shore and the lake
        Filled(Rectangle, {20, 380, 780, 540}, kBlue),
        Filled(Rectangle, {20, 370, 780, 392}, kGreen),
        Filled(Triangle, {50, 280, 110, 376}, kFir),
        Filled(Triangle, {100, 305, 150, 376}, kFir),
        Filled(Triangle, {700, 295, 755, 376}, kFir),
        Stroke({540, 420}, {680, 420}, kYellow, 4),
        Stroke({570, 440}, {650, 440}, kYellow, 4),
        Stroke({80, 450}, {180, 450}, kRipple, 4),
        Stroke({440, 500}, {560, 500}, kRipple, 4),
        // The boat
        Filled(Triangle, {260, 340, 360, 462}, kWhite),
        Stroke({310, 330}, {310, 474}, kBlack, 4),
        Filled(Rectangle, {240, 470, 380, 494}, kRed),
        // The title
        Words({50, 44, 390, 104}, kBlack, "Zorva Sketch"),
        Words({52, 106, 402, 132}, RGB(150, 96, 60), "Pick a shape, or draw your own."),
    }};
}
