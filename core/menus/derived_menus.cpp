#include "core/menus/derived_menus.h"

#include "core/menus/menu_helpers.h"
#include "core/menus/menu_text.h"
#include "core/menus/menu_tree.h"
#include "core/menus/shortcut_texts.h"
#include "framework/exception.h"
#include "framework/ids.h"
#include "framework/mdi.h"
#include "framework/module.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/resources.h"
#include "zrvui/core/ui_data.h"

namespace {

void AppendPopupCopy(MenuTree& target, const MenuTree& source, UINT nameId) {
    const MenuItem* popup = FindPopup(source, LoadResourceString(nameId));
    if (popup) target.push_back(MenuItem::Popup(StrippedMenuText(popup->text, kStripAfterTab), popup->items));
}

// In OLE's menu merging, two separators stand for the groups that the other side supplies.
void AppendOtherSidesGroups(MenuTree& menu) {
    menu.insert(menu.end(), 2, MenuItem::Separator());
}

void InsertMasterFilePopup(HMENU menu) {
    const UniqueMenu master = LoadResourceMenu(GetZrvUiData()->GetMasterMenu());
    if (!master) throw CMemoryException();

    MenuTree file;
    AppendPopupCopy(file, ReadMenuTree(master), IDS_ZRVUI_FILE_POPUP);
    if (file.empty()) file.push_back(MenuItem::Popup(LoadResourceString(IDS_ZRVUI_FILE_POPUP), {}));
    AppendMenuTree(InsertEmptyPopup(menu, 0, file.front().text), file.front().items);
    UpdateMenuShortcutText(menu);
}

// A menu that got no popup from the main menu takes the master menu's File popup, so that it offers a way
// out.
void FillInPlaceMenu(HMENU menu, const MenuTree& items) {
    if (!menu) return;
    ReplaceMenuItems(menu, items);
    if (items.size() == 2 && items[0].IsSeparator() && items[1].IsSeparator()) InsertMasterFilePopup(menu);
}

MenuTree DeriveContainerMenu(const MenuTree& main) {
    MenuTree menu;
    AppendPopupCopy(menu, main, IDS_ZRVUI_FILE_POPUP);
    AppendOtherSidesGroups(menu);
    AppendPopupCopy(menu, main, IDS_ZRVUI_WINDOW_POPUP);
    return menu;
}

MenuTree DeriveServerMenu(const MenuTree& main) {
    const CString file = LoadResourceString(IDS_ZRVUI_FILE_POPUP);
    const CString window = LoadResourceString(IDS_ZRVUI_WINDOW_POPUP);
    MenuTree menu;
    for (const MenuItem& item : main) {
        const CString name = GetItemName(item);
        if (name == window) {
            AppendOtherSidesGroups(menu);
        } else if (name != file) {
            menu.push_back(item);
        }
    }
    return menu;
}

MenuTree DeriveEmbeddingMenu(MenuTree menu) {
    const CString update = LoadResourceString(IDS_ZRVUI_UPDATE_ITEM);
    const CString saveCopyAs = LoadResourceString(IDS_ZRVUI_SAVE_COPY_AS_ITEM);
    const bool hadSave = ReplaceMenuCommand(menu, ID_FILE_SAVE, ID_FILE_UPDATE, update);
    const bool hadSaveAs = ReplaceMenuCommand(menu, ID_FILE_SAVE_AS, ID_FILE_SAVE_COPY_AS, saveCopyAs);

    MenuItem* file = FindPopup(menu, LoadResourceString(IDS_ZRVUI_FILE_POPUP));
    if (!file || (hadSave && hadSaveAs)) return menu;
    file->items.push_back(MenuItem::Separator());
    if (!hadSave) file->items.push_back(MenuItem::Command(ID_FILE_UPDATE, update));
    if (!hadSaveAs) file->items.push_back(MenuItem::Command(ID_FILE_SAVE_COPY_AS, saveCopyAs));
    return menu;
}

MenuTree DeriveNoDocumentMenu(MenuTree main, UINT style) {
    RemoveFrameItems(main, true);
    if (style & kFullNoDocumentMenu) return main;

    MenuTree menu;
    for (const UINT nameId : {IDS_ZRVUI_FILE_POPUP, IDS_ZRVUI_NO_DOCUMENT_POPUP_1,
                              IDS_ZRVUI_NO_DOCUMENT_POPUP_2, IDS_ZRVUI_HELP_POPUP}) {
        AppendPopupCopy(menu, main, nameId);
    }
    return menu;
}

}  // namespace

BOOL ReconstructOLEMenus() {
    ReconstructOLEMenusImpl(GetZrvUiData()->GetCustomizeMgr()->IsMDITemplate() && IsActiveMDIChildZoomed());
    return TRUE;
}

void ReconstructOLEMenusImpl(BOOL childMaximized) {
    const WCustomizeMgr& manager = *GetZrvUiData()->GetCustomizeMgr();
    MenuTree main = ReadMenuTree(manager.GetMainMenu());
    // The child's system menu and its buttons are the items without a text.
    if (childMaximized) std::erase_if(main, [](const MenuItem& item) { return item.text.IsEmpty(); });

    FillInPlaceMenu(manager.GetIPMenu(), DeriveContainerMenu(main));
    FillInPlaceMenu(manager.GetIPServerMenu(), DeriveServerMenu(main));
    ReplaceMenuItems(manager.GetEmbeddingMenu(), DeriveEmbeddingMenu(main));
}

void BuildNoDocumentMenu(UINT style) {
    const CMDIFrameWnd* frame = GetMainMDIFrame();
    if (!frame || !frame->m_hMenuDefault) return;

    const MenuTree main = ReadMenuTree(GetZrvUiData()->GetCustomizeMgr()->GetMainMenu());
    const MenuTree items = DeriveNoDocumentMenu(main, style);
    ReplaceMenuItems(frame->m_hMenuDefault, items);
    if (items.empty()) InsertMasterFilePopup(frame->m_hMenuDefault);
}
