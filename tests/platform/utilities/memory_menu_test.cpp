/*
 * Builds a small menu in memory, turns it into a system menu and back, and looks up its items by
 * position and by command. Each popup is moved into its parent on insertion, so the bar owns the
 * whole tree, and the handles from mmGetSubMenu are only good while the bar lives.
 */
#include "utilities/memory_menu.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

// File { Open, separator, Recent {} }, Quit
UniqueMemMenu SmallMenu() {
    UniqueMemMenu file(mmCreatePopupMenu());
    mmInsertMenu(file, -1, MF_SEPARATOR, 0, nullptr);
    mmInsertMenu(file, -1, MF_GRAYED, UniqueMemMenu(mmCreatePopupMenu()), "Recent");
    // Position 0 puts Open before the two items already appended with -1.
    mmInsertMenu(file, 0, MF_CHECKED, 101, "&Open\tCtrl+O");

    UniqueMemMenu bar(mmCreateMenu());
    mmInsertMenu(bar, -1, 0, std::move(file), "&File");
    mmInsertMenu(bar, -1, 0, 102, "Quit");
    return bar;
}

TEST(MemoryMenu, SurvivesTheWayToTheSystemAndBack) {
    const UniqueMenu system(mmHMemMenu2HMenu(SmallMenu()));
    const HMENU systemFile = GetSubMenu(system, 0);
    EXPECT_EQ(GetMenuState(systemFile, 101, MF_BYCOMMAND), UINT{MF_CHECKED});
    EXPECT_TRUE(GetMenuState(systemFile, 1, MF_BYPOSITION) & MF_SEPARATOR);
    // GetMenuItemCount gives -1 for an invalid handle, so 0 proves that the empty popup came
    // across as a popup.
    EXPECT_EQ(GetMenuItemCount(GetSubMenu(systemFile, 2)), 0);

    const UniqueMemMenu bar(mmHMenu2HMemMenu(system));
    const HMEMMENU file = mmGetSubMenu(bar, 0);
    ASSERT_EQ(mmGetMenuItemCount(file), 3);
    EXPECT_EQ(mmGetMenuItemID(file, 0), 101U);
    EXPECT_EQ(mmGetMenuItemID(file, 1), 0U);
    EXPECT_EQ(mmGetMenuItemID(file, 2), kNoMenuItemID);
    EXPECT_NE(mmGetSubMenu(file, 2), nullptr);
    EXPECT_STREQ(mmGetMenuString(file, 2, MF_BYPOSITION), "Recent");
}

TEST(MemoryMenu, FindsCommandsAtAnyDepthAndNothingThatIsNotThere) {
    const UniqueMemMenu bar = SmallMenu();
    EXPECT_STREQ(mmGetMenuString(bar, 101, MF_BYCOMMAND), "&Open\tCtrl+O");
    EXPECT_STREQ(mmGetMenuString(bar, 102, MF_BYCOMMAND), "Quit");
    // Popups report this same ID, as "Recent" does above, yet a search by command must not find
    // them.
    EXPECT_STREQ(mmGetMenuString(bar, kNoMenuItemID, MF_BYCOMMAND), "");
    EXPECT_STREQ(mmGetMenuString(bar, 2, MF_BYPOSITION), "");
    EXPECT_EQ(mmGetSubMenu(bar, 1), nullptr);
    EXPECT_EQ(mmLoadMenu(1), nullptr);
}

}  // namespace
