#include "zrvui/core/menu_break_plugin.h"

#include <memory>
#include <vector>

#include "support/ui_test.h"

namespace {

using testing::ElementsAre;
using testing::Gt;
using testing::SizeIs;

class MenuBreaks : public UiTest {
protected:
    struct Window : WPlugInWindow<CWnd> {
        void _AddPlugIns() override { AddPlugIn(std::make_unique<WMenuBreakPlugin>()); }
    };

    MenuBreaks() {
        m_window.CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 100, 100), nullptr, 0);
        m_menu.CreatePopupMenu();
    }

    void AppendCommands(int count, UINT flags = 0) {
        while (count-- > 0) AppendMenu(m_menu, flags, ++m_lastId, "Command");
    }

    // Opens and closes the menu, and answers how many commands each column had.
    std::vector<int> ShownColumns() {
        std::vector<int> columns;
        RunScriptDuring([&] { m_menu.TrackPopupMenu(0, 0, 0, &m_window); },
                        [&] {
                            OnUiThread([&] { columns = CountByColumn(); });
                            PressKey(VK_ESCAPE);
                        });
        return columns;
    }

    std::vector<int> CountByColumn() const {
        std::vector<int> columns;
        CRect previous;
        for (int position = 0; position < m_menu.GetMenuItemCount(); ++position) {
            if (m_menu.GetMenuItemID(position) == 0) continue;
            CRect rect;
            GetMenuItemRect(nullptr, m_menu, position, rect);
            if (columns.empty() || rect.left != previous.left) columns.push_back(0);
            ++columns.back();
            previous = rect;
        }
        return columns;
    }

    Window m_window;
    CMenu m_menu;
    UINT m_lastId = 0;
};

TEST_F(MenuBreaks, SplitATallMenuAfreshAtEachOpening) {
    AppendCommands(150);
    const std::vector<int> columns = ShownColumns();
    ASSERT_THAT(columns, SizeIs(Gt(2)));
    EXPECT_EQ(columns[0], columns[1]);

    for (UINT id = columns[0] + 2; id <= m_lastId; ++id) DeleteMenu(m_menu, id, MF_BYCOMMAND);
    EXPECT_THAT(ShownColumns(), ElementsAre(columns[0], 1));
    EXPECT_EQ(m_menu.GetMenuItemCount(), columns[0] + 2);
}

TEST_F(MenuBreaks, KeepTheHostsOwnBreaks) {
    AppendCommands(2);
    AppendCommands(1, MF_MENUBARBREAK);
    AppendMenu(m_menu, MF_SEPARATOR | MF_MENUBARBREAK, 0, nullptr);
    AppendCommands(3);
    EXPECT_THAT(ShownColumns(), ElementsAre(2, 1, 3));
}

TEST_F(MenuBreaks, TakeNoRoomButLeaveTheHostsItemsTheirSize) {
    AppendCommands(100);
    const int breakPosition = ShownColumns().front();
    MENUITEMINFO ownBreak{sizeof ownBreak, MIIM_DATA};
    GetMenuItemInfo(m_menu, breakPosition, TRUE, &ownBreak);

    const auto measure = [&](ULONG_PTR itemData) {
        MEASUREITEMSTRUCT item{ODT_MENU, 0, 0, 20, 10, itemData};
        m_window.SendMessage(WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&item));
        return CSize(static_cast<int>(item.itemWidth), static_cast<int>(item.itemHeight));
    };
    EXPECT_EQ(measure(ownBreak.dwItemData), CSize(0, 0));
    EXPECT_EQ(measure(0), CSize(20, 10));
}

}  // namespace
