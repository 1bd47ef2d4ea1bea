// The bar whose items follow the application's mode, and the stacked buttons on it.
#include "art/buttons.h"
#include "bars/bar_catalog.h"
#include "editor/sketch_document.h"
#include "res/bars/property.h"
#include "res/resource.h"

namespace {

// Registers two stacked buttons that change the line width, and a bar whose item list holds four
// modes at once. A click on either half of a button arrives at LineWidthCommands as one of two
// neighbouring command IDs, which sets the width on the active document. The update handlers read
// that same document back, so the buttons follow its style and keep no state of their own.
constexpr UINT kGap = kSpacerCommand;
constexpr int kFineWidth = 1;
// Also the threshold at which the radio button shows its lower half as on.
constexpr int kBoldWidth = 4;

class LineWidthCommands : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    // Any ID other than ID_LINE_WIDER counts as narrower: from width 3, wider passes 4 and
    // narrower passes 2.
    void OnStep(UINT id) {
        if (SketchDocument* document = ActiveDocument())
            document->SetLineWidth(document->GetStyle().lineWidth + (id == ID_LINE_WIDER ? 1 : -1));
    }

    void OnFineOrBold(UINT id) {
        if (SketchDocument* document = ActiveDocument())
            document->SetLineWidth(id == ID_LINE_FINE ? kFineWidth : kBoldWidth);
    }

    void OnUpdateStep(CCmdUI* ui) { ui->Enable(ActiveDocument() != nullptr); }

    // Widths between the two presets still light a half: 3 shows the upper one, 4 and above the
    // lower. Without a document the upper half is on but disabled.
    void OnUpdateFineOrBold(CCmdUI* ui) {
        const SketchDocument* document = ActiveDocument();
        ui->Enable(document != nullptr);
        ui->SetCheck(document && document->GetStyle().lineWidth >= kBoldWidth ? kStackedLowerOn
                                                                              : kStackedUpperOn);
    }
};

// The command ranges need each pair of IDs to be adjacent. The update entries name just the first
// ID of a pair, the one its button is registered under.
BEGIN_MESSAGE_MAP(LineWidthCommands, CCmdTarget)
    ON_COMMAND_RANGE(ID_LINE_WIDER, ID_LINE_NARROWER, OnStep)
    ON_COMMAND_RANGE(ID_LINE_FINE, ID_LINE_BOLD, OnFineOrBold)
    ON_UPDATE_COMMAND_UI(ID_LINE_WIDER, OnUpdateStep)
    ON_UPDATE_COMMAND_UI(ID_LINE_FINE, OnUpdateFineOrBold)
END_MESSAGE_MAP()

// In the order of the modes.
std::vector<UINT> ItemsOfAllModes() {
    // clang-format off
    return {
        // Nothing is selected.
        ID_VIEW_ZOOM_FIT, ID_VIEW_ZOOM_ACTUAL, kGap,
        ID_VIEW_GRID, ID_VIEW_SNAP, kGap,
        ID_EDIT_PASTE,
        kNextModeMarker,  // A shape is selected.
        ID_FILL_NONE, ID_FILL_WHITE, ID_FILL_RED, ID_FILL_ORANGE, ID_FILL_YELLOW, ID_FILL_GREEN, ID_FILL_BLUE, kGap,
        ID_OUTLINE_NONE, ID_OUTLINE_BLACK, ID_OUTLINE_WHITE, kGap,
        ID_LINE_THIN, ID_LINE_MEDIUM, ID_LINE_THICK, ID_LINE_HEAVY, ID_LINE_WIDER, kGap,
        ID_EDIT_DUPLICATE, ID_EDIT_CLEAR,
        kNextModeMarker,  // A text is selected.
        ID_EDIT_TEXT, kGap,
        ID_FILL_BLACK, ID_FILL_WHITE, ID_FILL_RED, ID_FILL_GREEN, ID_FILL_BLUE, kGap,
        ID_EDIT_DUPLICATE, ID_EDIT_CLEAR,
        kNextModeMarker,  // A drawing tool is chosen.
        ID_FILL_NONE, ID_FILL_WHITE, ID_FILL_RED, ID_FILL_ORANGE, ID_FILL_YELLOW, ID_FILL_GREEN, ID_FILL_BLUE, kGap,
        ID_OUTLINE_NONE, ID_OUTLINE_BLACK, ID_LINE_FINE, kGap,
        ID_VIEW_SNAP,
    };
    // clang-format on
}

const BarTopic kTopic([](BarCatalog& catalog) {
    catalog.AddButton(ID_LINE_WIDER, kImageStackedPlusMinus, WTBStackedButton::ConstructItem);
    catalog.AddButton(ID_LINE_FINE, kImageStackedThinThick, WTBStackedRadioButton::ConstructItem);
    catalog.AddCommandTarget(std::make_unique<LineWidthCommands>());
    catalog.AddBar({IDW_PROPERTY_BAR, kBarVisible | kBarPropertyBar | kBarNoVerticalDock, ItemsOfAllModes(),
                    DockedAt(1, 0)});
});

}  // namespace
