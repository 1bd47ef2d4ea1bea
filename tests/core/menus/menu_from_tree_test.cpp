#include "core/menus/menu_from_tree.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/tree_ctrl.h"
#include "tests/core/macro_category.h"
#include "tests/core/shortcuts/shortcut_host.h"
#include "zrvui/core/menu_item_data.h"

namespace {

// A menu tree as the menus page keeps it: items with data are commands, the others popups or markers.
class MenuFromTree : public ShortcutTest {
protected:
    MenuFromTree() {
        StartKeys();
        m_manager->AddDynamicCmdCategory(RUNTIME_CLASS(MacroCategory));
        m_manager->AddMenuPlaceHolder(ID_CLOSE_CONTAINER, ID_CLOSE_CONTAINER + 3);
        m_tree.Create(WS_CHILD, CRect(0, 0, 200, 200), m_frame, 1);
    }
    ~MenuFromTree() override { m_tree.DestroyWindow(); }

    HTREEITEM Add(const char* text, HTREEITEM parent = TVI_ROOT, std::optional<WMenuItemData> data = {}) {
        WMenuItemData* owned =
            data ? m_data.emplace_back(std::make_unique<WMenuItemData>(*data)).get() : nullptr;
        return m_tree.InsertItem(text, 0, 0, parent, TVI_LAST, reinterpret_cast<LPARAM>(owned));
    }

    // Each root item built into one menu.
    std::string Build(BOOL withShortcuts) {
        const UniqueMenu menu(CreateMenu());
        for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item))
            BuildMenuFromTree(&m_tree, item, menu.Get(), withShortcuts);
        return DescribeMenu(menu.Get());
    }

    WTreeCtrl m_tree;
    std::vector<std::unique_ptr<WMenuItemData>> m_data;
};

TEST_F(MenuFromTree, BuildsPopupsCommandsSeparatorsPlaceHoldersAndDynamicCommands) {
    const HTREEITEM file = Add("&File");
    Add("&Open", file, WMenuItemData{static_cast<int>(ID_FILE_OPEN), "&Open", ""});
    Add("-", file);
    // A separator that was pasted has data of its own.
    Add("-", file, WMenuItemData{0, "-", ""});
    Add("<< &Close >>", file, WMenuItemData{ID_CLOSE_CONTAINER, "&Close", ""});
    Add("Go", file, WMenuItemData{kDynamicMenuItemId, "Go", "Mac"});
    const HTREEITEM tools = Add("&Tools", file);
    Add("(empty)", tools);
    Add("(empty)");
    Add("&Comment", TVI_ROOT, WMenuItemData{ID_COMMENT, "&Comment", ""});
    // A popup may take a marker's text for its name.
    Add("(empty)", Add("-"));

    EXPECT_EQ(Build(TRUE),
              "&File{&Open\tCtrl+O=0xE101, -, -, &Close\tCtrl+W=603, Go=28672, &Tools{}}, "
              "&Comment\tCtrl+K,Ctrl+C=601, -{}");
    EXPECT_EQ(Build(FALSE), "&File{&Open=0xE101, -, -, &Close=603, Go=28672, &Tools{}}, &Comment=601, -{}");

    const UniqueMenu menu(CreateMenu());
    BuildMenuFromTree(&m_tree, file, menu.Get(), FALSE);
    for (const int position : {1, 2})
        EXPECT_TRUE(GetMenuState(GetSubMenu(menu.Get(), 0), position, MF_BYPOSITION) & MF_SEPARATOR);

    // Each build takes a reference to the dynamic command's ID.
    for (int build = 0; build < 3; ++build) EXPECT_TRUE(Ids().DeAllocateID(kFirstDynamicId));
    EXPECT_FALSE(Ids().IsAllocatedID(kFirstDynamicId));
}

TEST_F(MenuFromTree, LeavesOutADynamicCommandThatGetsNoId) {
    for (int index = 0; index < 100; ++index)
        Ids().AllocateID("Mac", ("Filler " + std::to_string(index)).c_str());
    const HTREEITEM edit = Add("&Edit");
    Add("Go", edit, WMenuItemData{kDynamicMenuItemId, "Go", "Mac"});
    Add("&Open", edit, WMenuItemData{static_cast<int>(ID_FILE_OPEN), "&Open", ""});
    EXPECT_EQ(Build(FALSE), "&Edit{&Open=0xE101}");
}

}  // namespace
