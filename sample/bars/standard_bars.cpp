// A button for each command of the menus, and the bars that hold only such buttons.
#include "art/buttons.h"
#include "bars/bar_catalog.h"
#include "res/bars/standard.h"
#include "res/resource.h"

namespace {

// Fills the catalog with buttons, each tying a command ID to an image, and then with bars that
// list those command IDs. Plain commands take the default kind of button, while toggles and radio
// buttons pass their own ConstructItem function. A bar refers to a button by its ID alone, so one
// registration can serve several bars: the grid and snap commands also stand on the property bar
// and among the status bar's items. The topic's function at the end runs the four steps, buttons
// before bars.
constexpr UINT kGap = kSpacerCommand;

// No constructor is passed here, which leaves the kind of button to AddButton's default. Commands
// that show a state belong in AddToggles or AddRadioGroup instead.
void AddPushButtons(BarCatalog& catalog) {
    catalog.AddButton(ID_FILE_NEW, kImageFileNew);
    catalog.AddButton(ID_FILE_OPEN, kImageFileOpen);
    catalog.AddButton(ID_FILE_CLOSE, kImageFileClose);
    catalog.AddButton(ID_FILE_SAVE, kImageFileSave);
    catalog.AddButton(ID_FILE_SAVE_AS, kImageFileSaveAs);
    catalog.AddButton(ID_EDIT_UNDO, kImageEditUndo);
    catalog.AddButton(ID_EDIT_REDO, kImageEditRedo);
    catalog.AddButton(ID_EDIT_CUT, kImageEditCut);
    catalog.AddButton(ID_EDIT_COPY, kImageEditCopy);
    catalog.AddButton(ID_EDIT_PASTE, kImageEditPaste);
    catalog.AddButton(ID_EDIT_DUPLICATE, kImageEditDuplicate);
    catalog.AddButton(ID_EDIT_CLEAR, kImageEditDelete);
    catalog.AddButton(ID_EDIT_TEXT, kImageEditText);
    catalog.AddButton(ID_VIEW_ZOOM_IN, kImageZoomIn);
    catalog.AddButton(ID_VIEW_ZOOM_OUT, kImageZoomOut);
    catalog.AddButton(ID_VIEW_ZOOM_ACTUAL, kImageZoomActualSize);
    catalog.AddButton(ID_VIEW_ZOOM_FIT, kImageZoomToPage);
    catalog.AddButton(ID_ARRANGE_TO_FRONT, kImageArrangeToFront);
    catalog.AddButton(ID_ARRANGE_FORWARD, kImageArrangeForward);
    catalog.AddButton(ID_ARRANGE_BACKWARD, kImageArrangeBackward);
    catalog.AddButton(ID_ARRANGE_TO_BACK, kImageArrangeToBack);
    catalog.AddButton(ID_MACRO_REPEAT, kImageMacroRun);
    catalog.AddButton(ID_WINDOW_NEW, kImageWindowNew);
    catalog.AddButton(ID_WINDOW_CASCADE, kImageWindowCascade);
    catalog.AddButton(ID_WINDOW_TILE_HORZ, kImageWindowTileHorizontal);
    catalog.AddButton(ID_WINDOW_TILE_VERT, kImageWindowTileVertical);
    catalog.AddButton(ID_APP_ABOUT, kImageAbout);
}

// Both commands switch a view setting on or off, so they get the auto-check button rather than the
// plain one.
void AddToggles(BarCatalog& catalog) {
    catalog.AddButton(ID_VIEW_GRID, kImageViewGrid, WZorvaToolBarAutoCheck::ConstructItem);
    catalog.AddButton(ID_VIEW_SNAP, kImageViewSnap, WZorvaToolBarAutoCheck::ConstructItem);
}

// Radio buttons for consecutive commands.
void AddRadioGroup(BarCatalog& catalog, UINT command, std::initializer_list<int> images) {
    // The command ID grows by one with each image, so the images must stand in the order of the
    // IDs, with no gaps. For the tools, the first image goes to ID_TOOL_PICK and the second to
    // ID_TOOL_PICK + 1. A missing image would shift all later ones onto the wrong command.
    for (const int image : images) catalog.AddButton(command++, image, WZorvaToolBarRadio::ConstructItem);
}

void AddRadioButtons(BarCatalog& catalog) {
    AddRadioGroup(catalog, ID_TOOL_PICK,
                  {kImageToolPick, kImageToolRectangle, kImageToolEllipse, kImageToolTriangle, kImageToolStar,
                   kImageToolLine, kImageToolText});
    // These nine paints stand in the same order as the nine outlines below. The toolbox's flyout
    // buttons rely on such an order too: they add a paint's index to ID_FILL_NONE or
    // ID_OUTLINE_NONE to find the command to show.
    AddRadioGroup(catalog, ID_FILL_NONE,
                  {kImageFillNone, kImageFillBlack, kImageFillWhite, kImageFillRed, kImageFillOrange,
                   kImageFillYellow, kImageFillGreen, kImageFillBlue, kImageFillViolet});
    AddRadioGroup(
        catalog, ID_OUTLINE_NONE,
        {kImageOutlineNone, kImageOutlineBlack, kImageOutlineWhite, kImageOutlineRed, kImageOutlineOrange,
         kImageOutlineYellow, kImageOutlineGreen, kImageOutlineBlue, kImageOutlineViolet});
    // The four fixed widths only; the stepping and the fine or bold commands have stacked buttons,
    // registered with the property bar.
    AddRadioGroup(catalog, ID_LINE_THIN,
                  {kImageLineThin, kImageLineMedium, kImageLineThick, kImageLineHeavy});
}

// Each row gives the bar's ID, its flags, its items and, where wanted, a position. The tools,
// colours and window bars carry a side flag but not kBarVisible.
void AddBars(BarCatalog& catalog) {
    catalog.AddBar({IDW_STANDARD_BAR,
                    kBarVisible,
                    {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, kGap, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
                     kGap, ID_EDIT_UNDO, ID_EDIT_REDO, kGap, ID_MACRO_REPEAT, ID_APP_ABOUT},
                    DockedAt(0, 0)});
    catalog.AddBar({IDW_VIEW_BAR,
                    kBarVisible,
                    {ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_ACTUAL, ID_VIEW_ZOOM_FIT, kGap,
                     ID_VIEW_GRID, ID_VIEW_SNAP},
                    DockedAt(0, 100)});
    catalog.AddBar({IDW_TOOLS_BAR,
                    kBarSideLeft,
                    {ID_TOOL_PICK, kGap, ID_TOOL_RECTANGLE, ID_TOOL_ELLIPSE, ID_TOOL_TRIANGLE, ID_TOOL_STAR,
                     ID_TOOL_LINE, kGap, ID_TOOL_TEXT}});
    catalog.AddBar({IDW_ARRANGE_BAR,
                    kBarVisible,
                    {ID_ARRANGE_TO_FRONT, ID_ARRANGE_FORWARD, ID_ARRANGE_BACKWARD, ID_ARRANGE_TO_BACK},
                    DockedAt(0, 200)});
    // The fills come first and the outlines after the gap, nine of each, so that a column of one
    // matches the other in order.
    catalog.AddBar({IDW_COLORS_BAR,
                    kBarSideFloating,
                    {ID_FILL_NONE, ID_FILL_BLACK, ID_FILL_WHITE, ID_FILL_RED, ID_FILL_ORANGE, ID_FILL_YELLOW,
                     ID_FILL_GREEN, ID_FILL_BLUE, ID_FILL_VIOLET, kGap, ID_OUTLINE_NONE, ID_OUTLINE_BLACK,
                     ID_OUTLINE_WHITE, ID_OUTLINE_RED, ID_OUTLINE_ORANGE, ID_OUTLINE_YELLOW, ID_OUTLINE_GREEN,
                     ID_OUTLINE_BLUE, ID_OUTLINE_VIOLET},
                    POINT{640, 200},
                    240});
    catalog.AddBar({IDW_WINDOW_BAR,
                    kBarSideRight,
                    {ID_WINDOW_NEW, kGap, ID_WINDOW_CASCADE, ID_WINDOW_TILE_HORZ, ID_WINDOW_TILE_VERT}});
}

const BarTopic kTopic([](BarCatalog& catalog) {
    AddPushButtons(catalog);
    AddToggles(catalog);
    AddRadioButtons(catalog);
    AddBars(catalog);
});

}  // namespace
