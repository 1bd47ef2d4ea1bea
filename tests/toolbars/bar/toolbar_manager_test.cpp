#include "zrvui/toolbars/toolbar_manager.h"

#include "support/ui_test.h"
#include "zrvui/toolbars.h"

namespace {

class ToolBarManager : public UiTest {
protected:
    WZorvaToolBarManager m_manager;
};

TEST_F(ToolBarManager, PlacesDefaultBars) {
    const POINT point{10, 20};
    const struct {
        UINT flags;
        const POINT* position;
        BarPlace place;
    } cases[] = {
        {kBarSideTop, nullptr, {59419, DockPosition::Floating, {0, INT_MIN, 0, 0}, {100, 100}}},
        {kBarSideBottom, &point, {59422, DockPosition::Floating, {10, 20, 0, 0}, {100, 100}}},
        {kBarSideLeft, &point, {59420, DockPosition::Floating, {10, 20, 0, 0}, {100, 100}}},
        {kBarSideRight, &point, {59421, DockPosition::Floating, {10, 20, 0, 0}, {100, 100}}},
        {kBarSideFloating, nullptr, {59423, DockPosition::Top, {}, {100, 100}}},
        {kBarSideFloating | kBarVisible, &point, {59423, DockPosition::Top, {}, {10, 20}}},
    };
    UINT barId = 0;
    for (const auto& test : cases) {
        SCOPED_TRACE(test.flags);
        m_manager.AddDefaultToolBar("Bar", ++barId, nullptr, 0, test.flags, test.position, 0);
        const WBarData& bar = *m_manager.GetDefaultBarData(barId);
        EXPECT_EQ(bar.m_style, test.flags | kBarSystemDefined);
        EXPECT_EQ(bar.m_visible, (test.flags & kBarVisible) != 0);
        EXPECT_EQ(bar.m_place.dockBarId, test.place.dockBarId);
        EXPECT_EQ(bar.m_place.previousPosition, test.place.previousPosition);
        EXPECT_EQ(bar.m_place.dockedRect, test.place.dockedRect);
        EXPECT_EQ(bar.m_place.floatPosition, test.place.floatPosition);
    }
}

TEST_F(ToolBarManager, LookupsFindTheFirstMatch) {
    const ItemData items[] = {{.commandId = 5}, {.commandId = 7}, {.commandId = 7}};
    EXPECT_FALSE(m_manager.IsCustomizeable());
    m_manager.Initialize(items, 3, nullptr, 0, 0, 0, 0, 0, 0, FALSE);
    EXPECT_TRUE(m_manager.IsCustomizeable());
    EXPECT_EQ(m_manager.FindItemData(7), &items[1]);
    EXPECT_EQ(m_manager.FindItemData(6), nullptr);

    m_manager.AddDefaultToolBar("First", 1, nullptr, 0, 0, nullptr, 0);
    m_manager.AddDefaultToolBar("Second", 1, nullptr, 0, 0, nullptr, 0);
    EXPECT_EQ(m_manager.GetDefaultBarData(1)->m_name, "First");
    EXPECT_EQ(m_manager.GetDefaultBarData(2), nullptr);
}

TEST_F(ToolBarManager, KnowsItsModesOnceTheyAreRegistered) {
    const UINT modes[] = {40, 41};
    EXPECT_EQ(m_manager.GetModeCount(), -1);
    EXPECT_EQ(m_manager.GetModeIndex(41), -1);
    m_manager.RegisterPropertyBarModes(nullptr, -1);
    EXPECT_EQ(m_manager.GetModeCount(), 0);
    m_manager.RegisterPropertyBarModes(modes, 2);
    EXPECT_EQ(m_manager.GetModeIndex(41), 1);
    EXPECT_EQ(m_manager.GetModeIndex(42), -1);
}

}  // namespace
