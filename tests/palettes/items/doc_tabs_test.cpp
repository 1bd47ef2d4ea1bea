#include <string>

#include "support/input.h"
#include "support/toolbar_fixture.h"
#include "zrvui/palettes/doc_tabs.h"

namespace {

constexpr UINT kTabs = 611;

WDocTabData Tab(const std::string& name, DWORD data) {
    WDocTabData tab;
    tab.m_strName = name.c_str();
    tab.m_strToolTip = ("Tip of " + name).c_str();
    tab.m_dwData = data;
    return tab;
}

// Writes down each hint, with the latest index for the hints about one tab.
class RecordingView : public WLinkCtrlDataView {
public:
    using WLinkCtrlDataView::WLinkCtrlDataView;

    BOOL UpdateView(DWORD hint) override {
        const auto* list = static_cast<const WDocTabCtrlDataSrc*>(GetDataSource());
        heard += std::to_string(hint) + (hint == 1 ? "" : "@" + std::to_string(list->GetLatestIndex())) + ';';
        return TRUE;
    }

    std::string heard;
};

std::string Names(const WDocTabCtrlDataSrc& list) {
    std::string names;
    WDocTabData tab;
    for (int index = 0; list.GetTabData(index, tab); ++index) names += tab.m_strName.Str() + ' ';
    return names;
}

TEST(DocTabList, KeepsTheTabsInOrderAndTellsTheViews) {
    WDocTabCtrlDataSrc list;
    RecordingView view(&list);
    EXPECT_EQ(list.Add(Tab("b", 2)), 0);
    EXPECT_EQ(list.InsertAt(0, Tab("a", 1)), 0);
    EXPECT_EQ(list.InsertAt(2, Tab("c", 3)), 2);  // The count appends.
    EXPECT_EQ(list.InsertAt(4, Tab("x", 9)), -1);
    EXPECT_EQ(list.InsertAt(-1, Tab("x", 9)), -1);
    EXPECT_TRUE(list.SetTabData(1, Tab("B", 2)));
    EXPECT_FALSE(list.SetTabData(3, Tab("x", 9)));
    EXPECT_EQ(Names(list), "a B c ");
    EXPECT_EQ(view.heard, "4@0;4@0;4@2;2@1;");

    WDocTabData out = Tab("untouched", 7);
    EXPECT_FALSE(list.GetTabData(3, out));
    EXPECT_FALSE(list.GetTabData(-1, out));
    EXPECT_EQ(out.m_strName, "untouched");

    view.heard.clear();
    list.SetCurSel(2);
    EXPECT_TRUE(list.RemoveAt(2));
    EXPECT_FALSE(list.RemoveAt(2));
    EXPECT_FALSE(list.RemoveAt(-1));
    EXPECT_EQ(list.GetCurSel(), 2);  // Removing a tab leaves the index alone.
    EXPECT_EQ(view.heard, "1;8@2;");
}

TEST(DocTabList, SelectsOnlyTabsThatExist) {
    WDocTabCtrlDataSrc list;
    RecordingView view(&list);
    list.Add(Tab("a", 1));
    list.Add(Tab("b", 2));
    view.heard.clear();
    for (const int index : {1, 1, -2, 2, 7}) list.SetCurSel(index);
    EXPECT_EQ(list.GetCurSel(), 1);
    list.SetCurSel(-1);
    EXPECT_EQ(list.GetCurSel(), -1);
    EXPECT_EQ(view.heard, "1;1;");
    EXPECT_FALSE(list.OnActivateItem(-1));
    EXPECT_TRUE(list.OnActivateItem(0));
    EXPECT_EQ(list.GetCurSel(), 0);
}

TEST(DocTabList, FindsTabsByNameOrByTheHostsValue) {
    WDocTabCtrlDataSrc list;
    list.Add(Tab("a", 20));
    list.Add(Tab("b", 10));
    // Asked for both, FindItem goes by the value and Remove and OnActivateItem by the name.
    const WDocTabData mixed = Tab("a", 10);
    EXPECT_EQ(list.FindItem(mixed, WDocTabCtrlDataSrc::kByData), 1);
    EXPECT_EQ(list.FindItem(mixed, WDocTabCtrlDataSrc::kByName), 0);
    EXPECT_EQ(list.FindItem(mixed, WDocTabCtrlDataSrc::kByData | WDocTabCtrlDataSrc::kByName), 1);
    EXPECT_EQ(list.FindItem(mixed, 0), -1);
    EXPECT_EQ(list.FindItem(Tab("z", 99), WDocTabCtrlDataSrc::kByName), -1);

    EXPECT_TRUE(list.OnActivateItem(mixed, WDocTabCtrlDataSrc::kByData | WDocTabCtrlDataSrc::kByName));
    EXPECT_EQ(list.GetCurSel(), 0);
    EXPECT_FALSE(list.OnActivateItem(Tab("z", 99), WDocTabCtrlDataSrc::kByData));

    list.Remove(mixed, 0);
    EXPECT_EQ(Names(list), "a b ");
    list.Remove(mixed, WDocTabCtrlDataSrc::kByData | WDocTabCtrlDataSrc::kByName);
    EXPECT_EQ(Names(list), "b ");
    list.Remove(mixed, WDocTabCtrlDataSrc::kByData);
    EXPECT_EQ(Names(list), "");
}

WDocTabCtrlDataSrc* g_tabList = nullptr;

WZorvaToolBarItem* MakeTabs() {
    auto* item = new WTBITabCtrl;
    item->SetDataSource(g_tabList);
    return item;
}

class DocTabs : public ToolBarTest {
protected:
    DocTabs() {
        g_tabList = &m_list;
        m_itemTable.push_back({kTabs, 0, MakeTabs});
    }

    ~DocTabs() override { g_tabList = nullptr; }

    void StartWith(int tabs) {
        for (int index = 0; index < tabs; ++index)
            m_list.Add(Tab("Drawing " + std::to_string(index + 1), 100 + index));
        AddDefaultBar(1, "Documents", {kFirstTestButton, kTabs});
        Start();
        Frame().intercept = [this](UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            if (message == WM_NOTIFY && header->code == kDocTabSelected) {
                const auto& record = *reinterpret_cast<const DocTabSelection*>(lParam);
                EXPECT_EQ(wParam, MAKEWPARAM(kTabs, kDocTabSelected));
                EXPECT_EQ(header->hwndFrom, Strip().m_hWnd);
                EXPECT_EQ(header->idFrom, kTabs);
                m_notified.push_back(record.tab.m_dwData);
                return 0;
            }
            return std::nullopt;
        };
    }

    static WTBITabCtrl& Strip() { return dynamic_cast<WTBITabCtrl&>(Item(kTabs)); }

    static CRect TabRect(int index) {
        CRect rect;
        Strip().SendMessage(TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
        return rect;
    }

    static CPoint TabCenter(int index) { return Strip().ClientToScreen(TabRect(index).CenterPoint()); }

    WDocTabCtrlDataSrc m_list;
    std::vector<DWORD> m_notified;
};

TEST_F(DocTabs, ClickingATabSelectsItAndTellsTheHostOnce) {
    StartWith(3);
    ASSERT_EQ(Strip().GetItemCount(), 3);
    EXPECT_EQ(Strip().GetItemText(2), "Drawing 3");
    const CPoint third = TabCenter(2);

    Click(third);
    EXPECT_EQ(m_list.GetCurSel(), 2);
    EXPECT_EQ(Strip().GetCurSel(), 2);
    EXPECT_EQ(m_notified, std::vector<DWORD>{102});

    // The host's own choice shows in the strip, and is told like the user's; clearing it is not.
    m_list.SetCurSel(0);
    EXPECT_EQ(Strip().GetCurSel(), 0);
    m_list.SetCurSel(-1);
    EXPECT_EQ(Strip().GetCurSel(), -1);
    EXPECT_EQ(m_notified, (std::vector<DWORD>{102, 100}));

    // Changes of the list reach the strip.
    m_list.SetTabData(1, Tab("Renamed", 101));
    m_list.RemoveAt(0);
    m_list.InsertAt(2, Tab("Last", 103));
    EXPECT_EQ(Strip().GetItemCount(), 3);
    EXPECT_EQ(Strip().GetItemText(0), "Renamed");
    EXPECT_EQ(Strip().GetItemText(2), "Last");
}

TEST_F(DocTabs, TabsThatDoNotFitShareAFixedWidthAndAreReachedThroughTheMenu) {
    StartWith(30);
    WTBITabCtrl& strip = Strip();
    CRect display = strip.GetClientRect();
    strip.AdjustRect(FALSE, &display);
    const int room = display.Width() - WTBITabCtrl::kScrollRoom;
    const int columns = room / (30 + 3);
    ASSERT_LT(columns, 30);
    EXPECT_EQ(TabRect(0).Width(), TabRect(29).Width());
    EXPECT_EQ(TabRect(0).Width(), room / columns - 3);

    // The tip shows only for a tab that shows whole.
    CString tip = "none";
    strip.GetToolTipText(tip, 1);
    EXPECT_EQ(tip, "Tip of Drawing 2");
    tip = "none";
    strip.GetToolTipText(tip, 29);
    EXPECT_EQ(tip, "none");
    EXPECT_FALSE(strip.IsTabVisible(29));

    const HWND arrows = GetWindow(strip.m_hWnd, GW_CHILD);
    ASSERT_TRUE(arrows);
    EXPECT_NE(CWnd::FromHandlePermanent(arrows), nullptr);
    CRect button;
    GetWindowRect(arrows, &button);
    EXPECT_EQ(button.Size(), CSize(16, 16));
    EXPECT_EQ(button.right, strip.ClientToScreen(strip.GetClientRect()).right);

    m_list.SetCurSel(3);
    m_notified.clear();
    std::vector<std::string> entries;
    RunScript([&] {
        Click(button.CenterPoint());
        ASSERT_TRUE(WaitUntil([] { return IsWindowVisible(FindWindowA("#32768", nullptr)); }));
        OnUiThread([&] {
            const auto menu =
                reinterpret_cast<HMENU>(SendMessage(FindWindowA("#32768", nullptr), MN_GETHMENU, 0, 0));
            for (int position = 0; position < GetMenuItemCount(menu); ++position) {
                const bool checked = GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED;
                entries.push_back(GetMenuItemText(menu, position).Str() + (checked ? "*" : ""));
            }
        });
        PressKey(VK_END);
        PressKey(VK_RETURN);
    });
    ASSERT_EQ(entries.size(), 30u);
    EXPECT_EQ(entries[3], "Drawing 4*");
    EXPECT_EQ(entries[29], "Drawing 30");
    EXPECT_EQ(m_list.GetCurSel(), 29);
    EXPECT_EQ(m_notified, std::vector<DWORD>{129});
}

TEST_F(DocTabs, OnlyWholeTabsArePaintedAndTheHotOneIsRaised) {
    StartWith(30);
    WTBITabCtrl& strip = Strip();
    m_list.SetCurSel(0);
    const CPoint second = TabCenter(1);
    MoveMouse(second);
    EXPECT_TRUE(WaitUntil([&] { return strip.GetTabIndexUnderCursor() == 1; }));

    const CRect client = strip.GetClientRect();
    RedrawWindow(strip, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const CClientDC screen(&strip);
    const auto pixel = [&](int x, int y) { return GetPixel(screen, x, y); };
    const CRect selected = TabRect(0);
    const CRect hot = TabRect(1);
    EXPECT_EQ(pixel(selected.left + 3, selected.top + 1), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(pixel(selected.left, selected.top + 3), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pixel(hot.left, hot.top + 3), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(pixel(hot.right - 1, hot.top + 3), GetSysColor(COLOR_BTNSHADOW));
    // A tab that is cut off leaves only the face.
    const CRect cut = TabRect(29);
    if (cut.left < client.right) {
        for (int x = cut.left; x < client.right - 16; ++x)
            EXPECT_EQ(pixel(x, cut.top + 5), GetSysColor(COLOR_BTNFACE)) << x;
    }
}

TEST_F(DocTabs, ADragThatStaysOverATabSelectsIt) {
    StartWith(3);
    m_list.SetCurSel(0);
    m_notified.clear();
    WTBITabCtrl& strip = Strip();
    WTabDropTarget& target = strip.GetDropTarget();
    const CPoint second = TabRect(1).CenterPoint();
    const CPoint third = TabRect(2).CenterPoint();

    DWORD start = GetTickCount();
    EXPECT_EQ(target.OnDragEnter(&strip, nullptr, MK_CONTROL, second), DROPEFFECT_COPY);
    EXPECT_TRUE(WaitUntil([&] {
        EXPECT_EQ(target.OnDragOver(&strip, nullptr, 0, second + CSize(1, 0)), DROPEFFECT_MOVE);
        return m_list.GetCurSel() == 1;
    }));
    EXPECT_GT(GetTickCount() - start, kTabHoverDelay);

    // Another tab starts the delay afresh.
    start = GetTickCount();
    EXPECT_TRUE(WaitUntil([&] {
        target.OnDragOver(&strip, nullptr, 0, third);
        return m_list.GetCurSel() == 2;
    }));
    EXPECT_GT(GetTickCount() - start, kTabHoverDelay);
    EXPECT_EQ(m_notified, (std::vector<DWORD>{101, 102}));
}

}  // namespace
