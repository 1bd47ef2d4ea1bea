// The toolbox, with a flyout button of each kind, and the bars that fly out of it.
#include <algorithm>
#include <numeric>

#include "art/buttons.h"
#include "bars/bar_catalog.h"
#include "editor/sketch_document.h"
#include "editor/toolbox.h"
#include "res/bars/drop_downs.h"
#include "res/bars/toolbox.h"
#include "res/resource.h"

namespace {

// Registers the toolbox bar, its four flyout buttons and, for each of these, a floating bar with
// the same commands. FlyoutStates reads the current tool and the document's style and tells a
// button which command's picture to show. It works by arithmetic on command IDs, so the tool and
// paint commands must keep the order of the values they stand for.
constexpr UINT kGap = kSpacerCommand;

// Both ends are included: 5 and 8 give 5, 6, 7, 8. The last must not be below the first, as the
// count is unsigned.
std::vector<UINT> CommandRange(UINT first, UINT last) {
    std::vector<UINT> commands(last - first + 1);
    std::iota(commands.begin(), commands.end(), first);
    return commands;
}

// Only a toolbar button's update object can take a tool; for any other kind the cast gives null
// and nothing happens.
void ShowTool(CCmdUI* ui, UINT command) {
    if (auto* button = dynamic_cast<ZTBCmdUI*>(ui)) button->SetTool(command);
}

// Tells the flyout buttons which tool to show.
class FlyoutStates : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    void OnUpdateNeedsDrawing(CCmdUI* ui) { ui->Enable(ActiveDocument() != nullptr); }

    void OnUpdateShapes(CCmdUI* ui) {
        OnUpdateNeedsDrawing(ui);
        const auto tool = TheToolbox().tool;
        // The tool whose value is 0 maps to ID_TOOL_RECTANGLE. Picking and text fall outside the
        // range tested next, so they uncheck the button but leave the shape it shows alone.
        const UINT command = tool ? ID_TOOL_RECTANGLE + static_cast<UINT>(*tool) : ID_TOOL_PICK;
        const bool isShape = command >= ID_TOOL_RECTANGLE && command <= ID_TOOL_LINE;
        ui->SetCheck(isShape);
        if (isShape) ShowTool(ui, command);
    }

    void OnUpdatePaint(CCmdUI* ui) {
        OnUpdateNeedsDrawing(ui);
        if (!ActiveDocument()) return;
        const ShapeStyle& style = ActiveDocument()->GetStyle();
        // One handler serves both paint buttons and tells them apart by the ID being updated.
        const bool fill = ui->m_nID == ID_FLYOUT_FILL;
        const auto paint = std::ranges::find(kMenuPaints, fill ? style.fill : style.outline);
        // A paint that the menu does not offer leaves the button showing what it had.
        if (paint == kMenuPaints.end()) return;
        // The index becomes an offset from the first command: index 3 of the fills gives
        // ID_FILL_NONE + 3, which is the red one.
        ShowTool(ui,
                 (fill ? ID_FILL_NONE : ID_OUTLINE_NONE) + static_cast<UINT>(paint - kMenuPaints.begin()));
    }
};

BEGIN_MESSAGE_MAP(FlyoutStates, CCmdTarget)
    ON_UPDATE_COMMAND_UI(ID_FLYOUT_SHAPES, OnUpdateShapes)
    ON_UPDATE_COMMAND_UI(ID_FLYOUT_ZOOM, OnUpdateNeedsDrawing)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FLYOUT_FILL, ID_FLYOUT_OUTLINE, OnUpdatePaint)
END_MESSAGE_MAP()

// The bar stays hidden until the user tears its flyout off.
void AddFlyout(BarCatalog& catalog, const FlyoutData& row, std::vector<UINT> items) {
    catalog.AddFlyout(row);
    // The bar takes the ID that the flyout row names, which ties the two together.
    catalog.AddBar(
        {row.toolBarId, kBarSideFloating | kBarNoUserShow, std::move(items), kDefaultFloatPosition});
}

const BarTopic kTopic([](BarCatalog& catalog) {
    catalog.AddButton(ID_FLYOUT_SHAPES, kImageToolPolygon, WZorvaTimedFlyoutButton::ConstructItem);
    catalog.AddButton(ID_FLYOUT_ZOOM, kImageZoomTool, WZorvaFlyoutButton::ConstructItem);
    catalog.AddButton(ID_FLYOUT_FILL, kImageToolFill, WZorvaStateFlyoutButton::ConstructItem);
    catalog.AddButton(ID_FLYOUT_OUTLINE, kImageToolOutline, WZorvaStateFlyoutButton::ConstructItem);
    catalog.AddItem({ID_FLYOUT_BUDDY, 0, WZorvaFlyoutBuddyButton::ConstructItem});
    catalog.AddCommandTarget(std::make_unique<FlyoutStates>());

    AddFlyout(catalog, {ID_FLYOUT_SHAPES, IDW_SHAPES_BAR, ID_TOOL_RECTANGLE},
              CommandRange(ID_TOOL_RECTANGLE, ID_TOOL_LINE));
    // A command ID later placed between these two would join the flyout without further change
    // here.
    AddFlyout(catalog, {ID_FLYOUT_ZOOM, IDW_ZOOM_BAR}, CommandRange(ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_FIT));
    AddFlyout(catalog, {ID_FLYOUT_FILL, IDW_FILL_BAR, ID_FILL_YELLOW, 3},
              CommandRange(ID_FILL_NONE, ID_FILL_VIOLET));
    AddFlyout(catalog, {ID_FLYOUT_OUTLINE, IDW_OUTLINE_BAR, ID_OUTLINE_BLACK, 3},
              CommandRange(ID_OUTLINE_NONE, ID_OUTLINE_VIOLET));

    catalog.AddBar({IDW_TOOLBOX_BAR,
                    kBarVisible | kBarSideLeft | kBarPianoEffect,
                    {ID_TOOL_PICK, ID_FLYOUT_SHAPES, ID_TOOL_TEXT, kGap, ID_FLYOUT_FILL, ID_FLYOUT_OUTLINE,
                     kGap, ID_FLYOUT_ZOOM, ID_DROP_ZOOM}});
});

}  // namespace
