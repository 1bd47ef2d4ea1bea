// The owner-drawn tab control: how its tabs share a row, how the selection moves, and what it looks like.
#include <array>
#include <memory>
#include <vector>

#include "controls/settings.h"
#include "controls/tool_tips.h"
#include "docking/tabs/tab_fitting.h"
#include "framework/handle.h"
#include "framework/module.h"
#include "support/library_test.h"
#include "support/screenshot.h"
#include "zrvui/docking.h"
#include "zrvui/docking/resources.h"

namespace {

TEST(TabFitting, TheSpareLengthIsSharedUntilNoTabCanGrow) {
    struct Case {
        std::vector<int> allowances;
        int spare;
        std::vector<int> taken;
    };
    const std::vector<Case> cases = {
        {{10, 40, 40}, 61, {10, 26, 25}},
        {{3, 0, 2}, 100, {3, 0, 2}},  // Every tab at its full size, with length left over.
        {{0, 0}, 10, {0, 0}},
        {{5, 5}, 1, {1, 0}},
        {{}, 10, {}},
    };
    for (const Case& test : cases) EXPECT_EQ(ShareSpareLength(test.allowances, test.spare), test.taken);
}

TEST(TabFitting, TheSelectedTabStaysOffTheCutEdge) {
    const std::vector<CSize> sizes(6, CSize(30, 18));
    const CRect band(0, 0, 100, 18);
    // The row grows on both sides of the selected tab until a tab no longer fits beside the marks; the
    // 16-pixel button stands centred across the 18-pixel row.
    FittedTabs fitted = FitTabs(sizes, 2, band);
    EXPECT_EQ(fitted.row.first, 1);
    EXPECT_EQ(fitted.row.last, 3);
    EXPECT_EQ(fitted.row.menuButton, CRect(84, 1, 100, 17));
    EXPECT_EQ(fitted.row.endStrip, CRect(77, 0, 84, 18));
    EXPECT_FALSE(fitted.row.startStrip.IsRectEmpty());

    // At the last tab, there is nothing beyond it to mark.
    fitted = FitTabs(sizes, 5, band);
    EXPECT_EQ(fitted.row.last, 5);
    EXPECT_TRUE(fitted.row.endStrip.IsRectEmpty());

    fitted = FitTabs(std::vector<CSize>(3, CSize(20, 18)), 1, band);
    EXPECT_EQ(fitted.row.first, 0);
    EXPECT_EQ(fitted.row.last, 2);
    EXPECT_TRUE(fitted.row.menuButton.IsRectEmpty());
    EXPECT_EQ(fitted.spare, 40);
}

// A window that holds tab controls and keeps what they tell it.
class TabHost : public CWnd {
public:
    TabHost() {
        const char* windowClass =
            AfxRegisterWndClass(0, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
        CreateEx(0, windowClass, "Tabs", WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN, CRect(20, 20, 1000, 420),
                 nullptr, 0);
    }

    BOOL OnNotify(WPARAM /*wParam*/, LPARAM lParam, LRESULT* result) override {
        const auto* notice = reinterpret_cast<const TabSelectionNotice*>(lParam);
        notices.push_back({notice->header.code, notice->selection});
        *result = notice->header.code == static_cast<UINT>(TCN_SELCHANGING) && refuse ? 1 : 0;
        return TRUE;
    }

    std::vector<std::pair<UINT, int>> notices;
    bool refuse = false;
};

constexpr std::array kTexts = {"Fill", "Outline", "Text", "Effects"};

class TabControl : public LibraryTest {
protected:
    TabControl()
        : m_glyphs(
              static_cast<HBITMAP>(LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(IDB_ZRVUI_DOCKER_GLYPHS),
                                             IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION))) {}

    ~TabControl() override {
        m_tabs.clear();
        m_host.DestroyWindow();
    }

    WZorvaTabCtrl& AddTabs(int side, const CRect& rect, int count = 4) {
        auto& tabs = *m_tabs.emplace_back(std::make_unique<WZorvaTabCtrl>());
        const HWND window =
            CreateWindowEx(0, WC_TABCONTROL, nullptr, WS_CHILD | WS_VISIBLE, rect.left, rect.top,
                           rect.Width(), rect.Height(), m_host, nullptr, nullptr, nullptr);
        EXPECT_TRUE(tabs.SubclassWindow(window));
        tabs.SetTabSide(side);
        const CRect image(1, 0, 10, 8);
        for (int index = 0; index < count; ++index) {
            tabs.CTabCtrl::InsertItem(index, kTexts[index % kTexts.size()]);
            tabs.InsertItem(index, kTexts[index % kTexts.size()], index == 1 ? m_glyphs.Get() : nullptr,
                            &image);
        }
        tabs.SetTCTabSelection(1, kTabSelectedByProgram, TRUE);
        return tabs;
    }

    // The middle of a tab, on the screen.
    static CPoint TabPoint(const WZorvaTabCtrl& tabs, int index) {
        CRect rect;
        tabs.GetTabItemRect(index, &rect);
        return tabs.ClientToScreen(rect.CenterPoint());
    }

    // Every side, with room for all tabs and without.
    void ShowAllSides() {
        for (int side = kTabsLeft; side <= kTabsBottom; ++side) {
            const int x = 10 + (side - kTabsLeft) * 240;
            AddTabs(side, CRect(x, 10, x + 230, 240));
            AddTabs(side, CRect(x, 260, x + 110, 370));
        }
        ::RedrawWindow(m_host, nullptr, nullptr,
                       RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpMessages();
    }

    TabHost m_host;
    UniqueBitmap m_glyphs;
    std::vector<std::unique_ptr<WZorvaTabCtrl>> m_tabs;
};

TEST_F(TabControl, TheSelectionMovesThroughItsNotifications) {
    WZorvaTabCtrl& tabs = AddTabs(kTabsTop, CRect(10, 10, 400, 200));
    m_host.notices.clear();
    Click(TabPoint(tabs, 3));
    EXPECT_EQ(tabs.GetSelectedItem(), 3);
    const std::vector<std::pair<UINT, int>> changed = {{TCN_SELCHANGING, 1}, {TCN_SELCHANGE, 3}};
    EXPECT_EQ(m_host.notices, changed);

    m_host.refuse = true;
    m_host.notices.clear();
    Click(TabPoint(tabs, 0));
    EXPECT_EQ(tabs.GetSelectedItem(), 3);
    EXPECT_EQ(m_host.notices, (std::vector<std::pair<UINT, int>>{{TCN_SELCHANGING, 3}}));
    m_host.refuse = false;

    // Deleting the first tab selects the first again, and deleting a later one the tab before it.
    tabs.DeleteItem(0);
    EXPECT_EQ(tabs.GetSelectedItem(), 0);
    tabs.DeleteItem(2);
    EXPECT_EQ(tabs.GetSelectedItem(), 1);
    tabs.DeleteItem(0);
    EXPECT_EQ(tabs.GetSelectedItem(), 0);
    EXPECT_EQ(tabs.GetNbTabs(), 1);
}

TEST_F(TabControl, ACrowdedRowListsEveryTabInItsMenu) {
    WZorvaTabCtrl& tabs = AddTabs(kTabsTop, CRect(10, 10, 110, 110), 6);
    PumpMessages();
    TCHITTESTINFO hit{.pt = CPoint(95, 10)};
    // The button stands at the end of the row, which is as thick as the first tab.
    CRect button(0, 0, 0, 0);
    for (int x = 0; x < 100 && button.IsRectEmpty(); ++x) {
        hit.pt = CPoint(x, 10);
        if (tabs.SendMessage(TCM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)) == kTabHitMenuButton)
            button = CRect(x, 10, x + 1, 11);
    }
    ASSERT_FALSE(button.IsRectEmpty());
    EXPECT_EQ(hit.flags, static_cast<UINT>(TCHT_NOWHERE));
    EXPECT_FALSE(tabs.IsVisibleItem(5));

    const CPoint onButton = tabs.ClientToScreen(button.TopLeft());
    RunScript([&] {
        Click(onButton);
        PressKey(VK_END);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(tabs.GetSelectedItem(), 5);
    EXPECT_TRUE(tabs.IsVisibleItem(5));
}

TEST_F(TabControl, ATipIsCutToItsBuffer) {
    WZorvaTabCtrl& tabs = AddTabs(kTabsBottom, CRect(10, 10, 400, 200));
    ToolTipQuery query{.point = TabPoint(tabs, 1)};
    ASSERT_EQ(tabs.SendMessage(kMsgToolTipQuery, kToolTipHitTest, reinterpret_cast<LPARAM>(&query)), 1);
    EXPECT_EQ(query.tool, 1);
    char text[5];
    query.text = text;
    query.textSize = sizeof text;
    ASSERT_EQ(tabs.SendMessage(kMsgToolTipQuery, kToolTipText, reinterpret_cast<LPARAM>(&query)), 1);
    EXPECT_STREQ(text, "Outl");
}

// Pictures of every side, for a person to look at. They are written to the build folder.
class TabPictures : public TabControl, public testing::WithParamInterface<bool> {};

TEST_P(TabPictures, EverySideWithAndWithoutTheMenuButton) {
    GetSettingOverrides().flatLook = GetParam();
    ShowAllSides();
    SaveScreenshot(GetParam() ? "tabs_flat.bmp" : "tabs_raised.bmp");

    // Each wide control shows all its tabs; each narrow one shows the menu button with its arrow on it.
    for (std::size_t index = 0; index < m_tabs.size(); ++index) {
        const WZorvaTabCtrl& tabs = *m_tabs[index];
        const bool narrow = index % 2 == 1;
        EXPECT_EQ(tabs.IsVisibleItem(0) && tabs.IsVisibleItem(3), !narrow) << index;
        if (!narrow) continue;

        CRect button;
        for (int y = 0; y < 110 && button.IsRectEmpty(); y += 2) {
            for (int x = 0; x < 110 && button.IsRectEmpty(); x += 2) {
                if (tabs.TCHitTest({x, y}) == kTabHitMenuButton) button = CRect(x, y, x + 1, y + 1);
            }
        }
        ASSERT_FALSE(button.IsRectEmpty()) << index;
    }

    // The selected tab of a wide control is drawn: its pixels are not all the background.
    const WZorvaTabCtrl& top = *m_tabs[4];
    CRect selected;
    top.GetTabItemRect(1, &selected);
    const HDC screen = GetDC(nullptr);
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    int drawn = 0;
    const CRect onScreen = top.ClientToScreen(selected);
    for (int x = onScreen.left; x < onScreen.right; ++x) {
        drawn += GetPixel(screen, x, onScreen.top) != face ? 1 : 0;
    }
    ReleaseDC(nullptr, screen);
    EXPECT_GT(drawn, selected.Width() / 2);
}

INSTANTIATE_TEST_SUITE_P(Looks, TabPictures, testing::Values(true, false),
                         [](const auto& look) { return look.param ? "Flat" : "Raised"; });

}  // namespace
