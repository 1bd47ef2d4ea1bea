#include "core/menus/menu_helpers.h"
#include "support/library_test.h"
#include "support/menu_notation.h"
#include "tests/core/resources.h"

namespace {

using ContextMenus = LibraryTest;

TEST(MenuCopy, AppendsEveryItemButNoStates) {
    const UniqueMenu source = MakeMenu("A=1, -, Pop{B=2, Inner{C=3}}, Empty{}");
    CheckMenuItem(source, 1, MF_BYCOMMAND | MF_CHECKED);
    EnableMenuItem(source, 2, MF_BYCOMMAND | MF_GRAYED);
    const UniqueMenu target = MakeMenu("Z=9");

    CopyMenu(source, target);
    CopyMenu(nullptr, target);
    EXPECT_EQ(DescribeMenu(target), "Z=9, A=1, -, Pop{B=2, Inner{C=3}}, Empty{}");
    EXPECT_EQ(GetMenuState(target, 1, MF_BYCOMMAND), UINT{MF_UNCHECKED | MF_ENABLED});
    EXPECT_EQ(GetMenuState(target, 2, MF_BYCOMMAND), UINT{MF_UNCHECKED | MF_ENABLED});

    // The copy's popups are its own: emptying the source leaves them.
    ClearMenu(GetSubMenu(source, 2));
    EXPECT_EQ(DescribeMenu(GetSubMenu(target, 3)), "B=2, Inner{C=3}");
}

TEST(MenuCopy, APopupIsFoundByNameWithItsText) {
    const UniqueMenu menu = MakeMenu("&Tools\tx{A=1}, Go=2, Too&ls{B=3}");
    CString text = "stale";
    EXPECT_EQ(DescribeMenu(FindSubMenuByName(menu, "Tools", text, FALSE)), "A=1");
    EXPECT_EQ(text, "&Tools");
    EXPECT_EQ(DescribeMenu(FindSubMenuByName(menu, "Tools", text, TRUE)), "B=3");
    EXPECT_EQ(text, "Too&ls");
    EXPECT_EQ(FindSubMenuByName(menu, "Go", text), nullptr);
    EXPECT_EQ(FindSubMenuByName(menu, "Help", text), nullptr);
    EXPECT_EQ(text, "");
}

TEST_F(ContextMenus, AreLentOneAtATime) {
    m_manager->RegisterMenus(0, IDR_CONTEXT);
    WContextMenuMgr& menus = *GetZrvUiData()->GetContextMenuMgr();
    const CMenu* lent = m_manager->GetContextMenu(1);
    ASSERT_NE(lent, nullptr);
    EXPECT_EQ(DescribeMenu(*lent), "&Grid=502");
    EXPECT_EQ(menus.GetHandOutCount(), 1);

    m_manager->ReleaseContextMenu();
    EXPECT_EQ(GetMenuItemCount(*lent), 0);
    EXPECT_EQ(menus.GetHandOutCount(), 0);
    EXPECT_EQ(DescribeMenu(*m_manager->GetContextMenu(0)), "&Zoom=501");
    m_manager->ReleaseContextMenu();
}

}  // namespace
