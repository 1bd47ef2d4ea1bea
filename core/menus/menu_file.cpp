#include "core/menus/menu_file.h"

#include <optional>
#include <utility>

#include "core/menus/derived_menus.h"
#include "core/menus/menu_helpers.h"
#include "core/menus/menu_merger.h"
#include "core/menus/menu_records.h"
#include "core/menus/menu_text.h"
#include "core/menus/shortcut_texts.h"
#include "framework/mdi.h"
#include "framework/thread.h"
#include "zrvui/core/context_menu_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/menus.h"
#include "zrvui/core/ui_data.h"

namespace {

WCustomizeMgr& Manager() {
    return *GetZrvUiData()->GetCustomizeMgr();
}

std::optional<StoredMenus> ReadFactoryMenus(int versionIndex) {
    return ReadMenuFromArchive(OpenFactoryConfigArchive(kMenuFile, versionIndex));
}

// Nothing means that the live menus stay as they are.
std::optional<StoredMenus> ChooseMenus(bool useUserFile) {
    std::optional<StoredMenus> user;
    if (useUserFile) user = ReadMenuFromArchive(OpenConfigArchive(ConfigMode::Load, kMenuFile));
    if (!user) return ReadFactoryMenus(kCurrentVersion);
    if (user->versionIndex == kCurrentVersion) return user;

    // Without the default that the user started from, there is no telling what the user changed.
    std::optional<StoredMenus> old = ReadFactoryMenus(user->versionIndex);
    if (!old) return user;
    std::optional<StoredMenus> current = ReadFactoryMenus(kCurrentVersion);
    if (!current) return std::nullopt;

    const WMenuMerger merger(Manager(), std::move(*user), std::move(*current), std::move(*old));
    return StoredMenus{kCurrentVersion, merger.MergeMainMenu(), merger.MergeContextMenus()};
}

// Gives each dynamic command its ID and one reference. One that can have no ID is left out.
void ReallocateDynamicIDs(MenuTree& menu) {
    if (WIDManager* ids = GetZrvUiData()->GetIDManager()) {
        ForEachCommand(menu, [&](MenuItem& item) {
            if (item.dynamicName)
                item.id = ids->AllocateID(item.dynamicName->category, item.dynamicName->command);
        });
    }
    RemoveItemsIf(menu, [](const MenuItem& item) { return item.IsCommand() && item.id == 0; });
}

MenuTree ToLiveItems(MenuTree menu) {
    ReallocateDynamicIDs(menu);
    // Menus rebuilt while the user has the keys hidden must not bring them back.
    if (IsZorvaMenuShortcutsShown())
        ForEachCommand(menu, [](MenuItem& item) { item.text = WithShortcutText(item.text, item.id); });
    return menu;
}

void InstallMainMenu(const MenuTree& stored) {
    const MenuTree items = ToLiveItems(stored);
    const HMENU menu = Manager().GetMainMenu();
    Manager().BeginMainMenuUpdate(menu, 0);
    const ScopeExit putBack([&] { Manager().EndMainMenuUpdate(menu); });
    AppendMenuTree(menu, items);
}

void InstallContextMenus(const MenuTree& stored) {
    if (!Manager().GetMainContextMenu()) return;
    UniqueMenu menus(CreateMenu());
    if (!menus) throw CMemoryException();
    AppendMenuTree(menus, ToLiveItems(stored));
    GetZrvUiData()->GetContextMenuMgr()->SetMainCM(menus.Release());
}

void InstallMenus(const StoredMenus& menus) {
    try {
        InstallMainMenu(menus.mainMenu);
        if (menus.contextMenus) InstallContextMenus(*menus.contextMenus);
    } catch (const CMemoryException&) {
        // The system has run out of menus. The host can still start with those that were built.
    }
}

void CutTextsAtTab(MenuTree& menu) {
    for (MenuItem& item : menu) {
        StripMenuText(item.text, kStripAfterTab);
        CutTextsAtTab(item.items);
    }
}

// Leaves out whatever belongs to this run only, and names the dynamic commands.
MenuTree ToStoredItems(HMENU live, bool isMenuBar) {
    MenuTree menu = ReadMenuTree(live);
    RemoveFrameItems(menu, isMenuBar);
    RemoveItemsIf(
        menu, [](const MenuItem& item) { return Manager().IsInPlaceHolderRange(static_cast<int>(item.id)); });
    CutTextsAtTab(menu);

    const WIDManager* ids = GetZrvUiData()->GetIDManager();
    ForEachCommand(menu, [&](MenuItem& item) {
        const auto id = static_cast<int>(item.id);
        if (Manager().IsMenuPlaceHolder(id)) Manager().GetPlaceHolderString(id, item.text);
        if (ids && ids->IsAllocatedID(item.id)) {
            item.dynamicName = {ids->GetCategoryNameFromID(item.id), ids->GetCmdNameFromID(item.id)};
        }
    });
    return menu;
}

}  // namespace

BOOL LoadZorvaMenus(UINT noDocumentStyle, int useUserFile) {
    return !Manager().IsMDITemplate() || LoadZorvaMenusImpl(noDocumentStyle, useUserFile);
}

BOOL LoadZorvaMenusImpl(UINT noDocumentStyle, int useUserFile) {
    if (!Manager().GetMainMenu()) return FALSE;

    if (const std::optional<StoredMenus> menus = ChooseMenus(useUserFile)) {
        InstallMenus(*menus);
    } else {
        UpdateMenuShortcutText(Manager().GetMainMenu());
    }

    if (Manager().IsMDITemplate()) {
        Manager().SetNoDocumentMenuStyle(noDocumentStyle);
        BuildNoDocumentMenu(noDocumentStyle);
    }
    ReconstructOLEMenus();

    if (const CMDIFrameWnd* frame = GetMainMDIFrame())
        SendMessage(frame->m_hWndMDIClient, WM_MDIREFRESHMENU, 0, 0);
    if (const CWnd* mainWindow = AfxGetMainWnd()) DrawMenuBar(mainWindow->m_hWnd);
    return TRUE;
}

BOOL SaveZorvaMenus() {
    // A single-document frame destroys the main menu with itself; that must not be saved as an empty one.
    const HMENU mainMenu = Manager().GetMainMenu();
    if (!IsMenu(mainMenu)) return FALSE;
    const CMenu* contextMenus = Manager().GetMainContextMenu();

    const bool saved =
        WriteConfigBody(OpenConfigArchive(ConfigMode::Store, kMenuFile), [&](CArchive& archive) {
            StoredMenus menus{kCurrentVersion, ToStoredItems(mainMenu, true), std::nullopt};
            if (contextMenus) menus.contextMenus = ToStoredItems(*contextMenus, false);
            WriteMenusToArchive(menus, archive);
        });
    if (!saved) return FALSE;

    Manager().DeallocateMenu(mainMenu);
    if (contextMenus) Manager().DeallocateMenu(*contextMenus);
    return TRUE;
}
