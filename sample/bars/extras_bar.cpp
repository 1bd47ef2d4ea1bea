// The buttons that carry more than a command: lists of colours with images, an address, and macros.
#include "bars/extras_bar.h"

#include <algorithm>
#include <array>

#include "app/macro_category.h"
#include "app/sketch_app.h"
#include "art/buttons.h"
#include "bars/bar_catalog.h"
#include "editor/sketch_document.h"
#include "model/colors.h"
#include "model/macros.h"
#include "res/bars/extras.h"
#include "res/resource.h"
#include "zrvui/palettes.h"

namespace {

// Registers the bar's items with the catalog, along with the command target for those in its
// layout, and adds macro buttons once the bar exists. Each paint button fills its menu from the
// commands' own item data when it is initialised, then on updates turns the document's paint into
// the index of a menu entry. The address button shows its address in a message box instead of
// opening it. Macro buttons need a live frame, so PlaceMacroButtons adds them apart from the
// catalog.
constexpr char kWebSite[] = "https://sketch.zorva.example/";

// Lists the commands for kMenuPaints with the images of their own buttons, and shows the colour in use.
template <UINT kFirstCommand, Paint ShapeStyle::*kPaint>
class PaintButton : public WTBIHoverTimerImagedMenuButton {
    void InitItem() override {
        m_menuStyle = kImageOnMenu | kImageOnButton;
        // Emptied first, so that a repeated InitItem does not list the paints twice.
        ResetContent();
        // The command IDs must run on from kFirstCommand in the order of kMenuPaints, because
        // UpdateItem uses a paint's place in that table as the index of its menu entry.
        for (UINT command = kFirstCommand; command < kFirstCommand + kMenuPaints.size(); ++command) {
            const ItemData* row = WZorvaToolBar::FindItemData(GetParentBar()->GetTopLevelFrame(), command);
            // Both image indexes travel in one value, the first in the low word: 5 and 7 make
            // 0x00070005.
            TIMBData entry{"", command,
                           static_cast<DWORD>(MAKELONG(row->firstBitmapIndex, row->secondBitmapIndex))};
            GetZrvUiData()->GetCmdStringParser().GetButtonText(command, entry.text);
            AddItem(entry);
        }
        WTBIHoverTimerImagedMenuButton::InitItem();
    }

    void UpdateItem() override {
        const SketchDocument* document = ActiveDocument();
        if (!document) return;
        // A paint at index 2 of the table selects the entry made for kFirstCommand + 2.
        const auto found = std::ranges::find(kMenuPaints, document->GetStyle().*kPaint);
        SetSelectedItem(static_cast<int>(found - kMenuPaints.begin()));
    }
};

class WebSiteButton : public WCmnUIURLButton {
    void LaunchWebBrowser() override {
        AfxMessageBox(FormatResourceString(IDS_ADDRESS_PROMPT, m_address), MB_ICONINFORMATION);
    }
};

class ExtrasStates : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    void OnUpdatePaint(CCmdUI* ui) { ui->Enable(ActiveDocument() != nullptr); }
    // Neither has a command of its own to enable it.
    void OnUpdateAlwaysOn(CCmdUI* ui) { ui->Enable(TRUE); }
};

BEGIN_MESSAGE_MAP(ExtrasStates, CCmdTarget)
    ON_UPDATE_COMMAND_UI_RANGE(ID_PICK_FILL, ID_PICK_OUTLINE, OnUpdatePaint)
    ON_UPDATE_COMMAND_UI(ID_HELP_WEB_SITE, OnUpdateAlwaysOn)
    ON_UPDATE_COMMAND_UI(ID_APP_LAUNCHER, OnUpdateAlwaysOn)
END_MESSAGE_MAP()

const BarTopic kTopic([](BarCatalog& catalog) {
    catalog.AddItem({kMacroButtonCommand, 0, WZorvaMacroButton::ConstructItem});
    catalog.AddButton(ID_PICK_FILL, kImageToolFill,
                      NewToolBarItem<PaintButton<ID_FILL_NONE, &ShapeStyle::fill>>);
    catalog.AddButton(ID_PICK_OUTLINE, kImageToolOutline,
                      NewToolBarItem<PaintButton<ID_OUTLINE_NONE, &ShapeStyle::outline>>);
    // The item data carries the address as a plain pointer, which stays valid because kWebSite has
    // static storage.
    catalog.AddItem({ID_HELP_WEB_SITE, 0, NewToolBarItem<WebSiteButton>, 0, kImageWebSite,
                     reinterpret_cast<DWORD_PTR>(kWebSite)});
    // Lists the programs that the registry or the family's INI file names.
    catalog.AddButton(ID_APP_LAUNCHER, kImageLauncher, WAppLauncherButton::ConstructItem);
    catalog.AddCommandTarget(std::make_unique<ExtrasStates>());
    catalog.AddBar({IDW_EXTRAS_BAR,
                    kBarVisible,
                    {ID_PICK_FILL, ID_PICK_OUTLINE, kSpacerCommand, ID_HELP_WEB_SITE, ID_APP_LAUNCHER},
                    DockedAt(0, 400)});
});

}  // namespace

// Works on the bar that the frame already holds, so it has to run after the bars are made. With no
// bar, or a hidden one, it does nothing.
void PlaceMacroButtons(CFrameWnd& frame) {
    WZorvaToolBar* bar = WZorvaToolBar::FindToolbar(IDW_EXTRAS_BAR, &frame);
    const WTBIArray* items = bar && bar->IsVisible() ? bar->GetItemArray() : nullptr;
    if (!items || std::ranges::count(*items, kMacroButtonCommand, &WZorvaToolBarItem::GetID) > 0) return;

    CString name;
    bar->GetBarName(name);
    // Presets are numbered from 0 in the order of AllMacros, so the third macro is passed 2.
    for (int preset = 0; const Macro& macro : AllMacros())
        WCustomizeMgr::AddZorvaToolBarButton(&frame, name, MacroCategory().GetName(), macro.name, preset++,
                                             TRUE);
}
