/*
 * Edits a drawing through a fixed table of named functions, each of which gets the drawing by
 * reference and its own copy of the selected shape. The copy can be altered freely, since only
 * what a function writes through the drawing takes effect. Lookups hand out pointers into the
 * constant table, which stay valid for the whole run.
 */
#include "model/macros.h"

#include <algorithm>
#include <array>

#include "model/colors.h"

namespace {

void CenterOnPage(Drawing& drawing, Shape selection) {
    const CPoint middle = CRect(CPoint(), kPageSize).CenterPoint();
    *drawing.Selection() = selection.Moved(middle - selection.Bounds().CenterPoint());
}

void DropShadow(Drawing& drawing, Shape selection) {
    constexpr COLORREF kShade = RGB(90, 96, 110);
    for (Paint* paint : {&selection.style.fill, &selection.style.outline}) {
        // An empty paint stays empty, so a hollow shape casts a hollow shadow.
        if (*paint) *paint = kShade;
    }
    const std::size_t place = drawing.selected.value_or(0);
    drawing.shapes.insert(drawing.shapes.begin() + static_cast<int>(place), selection.Moved({5, 5}));
    // The shadow has taken the shape's old index and pushed it up by one: with 3 selected, the
    // shadow is now 3 and the shape 4.
    drawing.selected = place + 1;
}

void MirrorCopy(Drawing& drawing, Shape selection) {
    selection.from.x = kPageSize.cx - selection.from.x;
    selection.to.x = kPageSize.cx - selection.to.x;
    drawing.Add(selection);
}

void RainbowTrail(Drawing& drawing, Shape selection) {
    for (const COLORREF color : {kRed, kOrange, kYellow, kGreen, kBlue, kViolet}) {
        // Each copy starts from the one before, so the offsets add up along the trail.
        selection = selection.Moved({kGridStep, kGridStep / 2});
        (selection.kind == ShapeKind::Line ? selection.style.outline : selection.style.fill) = color;
        drawing.Add(selection);
    }
}

constexpr std::array kMacros = {
    Macro{"Center on Page", "Moves the selected shape to the middle of the page.", CenterOnPage},
    Macro{"Drop Shadow", "Puts a shadow behind the selected shape.", DropShadow},
    Macro{"Mirror Copy", "Copies the selected shape to the other side of the page.", MirrorCopy},
    Macro{"Rainbow Trail", "Repeats the selected shape in the colors of the rainbow.", RainbowTrail},
};

}  // namespace

std::span<const Macro> AllMacros() {
    return kMacros;
}

const Macro* FindMacro(const CString& name) {
    const auto found = std::ranges::find_if(kMacros, [&](const Macro& macro) { return name == macro.name; });
    return found == kMacros.end() ? nullptr : &*found;
}
