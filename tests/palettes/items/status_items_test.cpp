/*
 * Tests the status panes of a toolbar: texts, indicators for the lock keys, and a clock with its
 * date. The fixture puts all seven on one bar, and the tests call the items directly, then read
 * back their length, their text and whether their place waits to be painted. The lock test
 * switches real key states and puts them back. Platform overrides select behaviour that depends on
 * the system, and the fixture resets them when a test ends.
 */
#include "palettes/items/clock_items.h"
#include "support/toolbar_fixture.h"
#include "utilities/platform_info.h"
#include "zrvui/palettes.h"

namespace {

constexpr UINT kText = 501;
constexpr UINT kLimitedText = 502;
constexpr UINT kCapsLock = 503;
constexpr UINT kNumLock = 504;
constexpr UINT kScrollLock = 505;
constexpr UINT kTime = 506;
constexpr UINT kDate = 507;

// A pane that may cut a text of 60 pixels or more.
class LimitedText : public WTBIStatusText {
public:
    LimitedText() { m_maxWidth = 60; }
};

class StatusItems : public ToolBarTest {
protected:
    StatusItems() {
        m_itemTable.push_back({kText, 0, WTBIStatusText::ConstructItem});
        m_itemTable.push_back({kLimitedText, 0, NewToolBarItem<LimitedText>});
        m_itemTable.push_back({kCapsLock, 0, WTBICapsLockStatus::ConstructItem});
        m_itemTable.push_back({kNumLock, 0, WTBINumLockStatus::ConstructItem});
        m_itemTable.push_back({kScrollLock, 0, WTBIScrollLockStatus::ConstructItem});
        m_itemTable.push_back({kTime, 0, WTBITime::ConstructItem});
        m_itemTable.push_back({kDate, 0, WTBIDate::ConstructItem});
        AddDefaultBar(1, "Status", {kText, kLimitedText, kCapsLock, kNumLock, kScrollLock, kTime, kDate});
        Start();
    }
    // The overrides outlive the fixture, so a shell or system chosen by one test would otherwise
    // carry over to the next.
    ~StatusItems() override { GetPlatformOverrides() = {}; }

    static WTBIStatusText& Text(UINT command) { return dynamic_cast<WTBIStatusText&>(Item(command)); }
    static WTBIStatusToggle& Toggle(UINT command) { return dynamic_cast<WTBIStatusToggle&>(Item(command)); }
    static int Length(UINT command) { return Item(command).GetRect(DockPosition::Current).Width(); }
    // The low bit of GetKeyState is the toggle state. It changes only as the thread takes its
    // input messages, so a test has to pump after a key press.
    static bool IsToggledOn(int key) { return (GetKeyState(key) & 1) != 0; }

    // Whether the item's place waits to be painted.
    static bool IsInvalid(UINT command) {
        CRect dirty;
        // GetUpdateRect gives one rectangle around all that waits to be painted, so an item
        // between two such places counts as well. FALSE keeps the background from being erased by
        // the question.
        return GetUpdateRect(Bar(1), &dirty, FALSE) &&
               !(dirty & Item(command).GetRect(DockPosition::Current)).IsRectEmpty();
    }
};

TEST_F(StatusItems, APaneIsNeverShorterThanItsTextUnlessItMayCutIt) {
    WTBIStatusText& text = Text(kText);
    text.SetItemText("A long text for the pane");
    // Paints what the first call has invalidated, so that anything still waiting afterwards comes
    // from the second one.
    Bar(1).UpdateWindow();
    text.SetItemText("A long text for the pane");
    EXPECT_FALSE(IsInvalid(kText)) << "the same text again";
    // The length dates from when the pane was empty: no text and a margin of 4.
    EXPECT_EQ(Length(kText), 4) << "a new text leaves the length alone";

    text.SetItemLength(10);
    EXPECT_EQ(Length(kText), text.GetTextWidth() + 4);
    // Makes sure that the 10 asked for above really was too short for this text.
    EXPECT_GT(text.GetTextWidth(), 20);
    text.SetItemLength(1000);
    EXPECT_EQ(Length(kText), 1000);
    EXPECT_EQ(text.GetItemText(), "A long text for the pane");

    WTBIStatusText& limited = Text(kLimitedText);
    limited.SetItemText("Hi");
    limited.SetItemLength(3);
    // This text is below the limit of 60 and may not be cut, so 3 is raised to the text and its
    // margin.
    EXPECT_EQ(Length(kLimitedText), limited.GetTextWidth() + 4) << "narrower than its maximum";
    limited.SetItemText("A text wider than the maximum");
    limited.SetItemLength(15);
    // This one is wider than 60 and may be cut, so the 15 stands.
    EXPECT_EQ(Length(kLimitedText), 15);

    // The thickness across the bar follows the bar's button size.
    const struct {
        CSize button;
        int height;
    } sizes[] = {{{24, 22}, 16}, {{24, 23}, 30}, {{24, 30}, 30}, {{24, 31}, 38}};
    // The cases stand on both sides of two steps: from 22 to 23 the height goes from 16 to 30, and
    // from 30 to 31 it goes to 38.
    for (const auto& size : sizes) {
        text.SetItemSize(size.button.cx, size.button.cy);
        EXPECT_EQ(text.GetRect(DockPosition::Current).Height(), size.height) << size.button.cy;
    }
}

TEST_F(StatusItems, LockIndicatorsFollowTheirKeysAndSwitchThem) {
    EXPECT_EQ(Toggle(kCapsLock).GetIDKey(), VK_CAPITAL);
    EXPECT_EQ(Toggle(kNumLock).GetIDKey(), VK_NUMLOCK);
    EXPECT_EQ(Toggle(kScrollLock).GetIDKey(), VK_SCROLL);
    EXPECT_EQ(Toggle(kCapsLock).GetKeyTxt(), LoadResourceString(IDS_ZRVUI_CAPS_LOCK));
    Item(kCapsLock).EnableItem(FALSE);
    EXPECT_TRUE(Item(kCapsLock).IsItemEnabled()) << "an indicator is never greyed";

    // Under the shell the Num Lock indicator changes the thread's keyboard state.
    GetPlatformOverrides().uiShell = true;
    // The state at the start is kept, so the test works with the lock on or off and can check that
    // the second double-click restores it.
    const bool numLock = IsToggledOn(VK_NUMLOCK);
    EXPECT_TRUE(Item(kNumLock).OnTBLButtonDblClk(0, CPoint()));
    EXPECT_NE(IsToggledOn(VK_NUMLOCK), numLock);
    // The indicator takes up the key's new state only when it is updated, and then asks to be
    // painted.
    Item(kNumLock).UpdateItem();
    EXPECT_EQ(Toggle(kNumLock).IsKeyToggled(), numLock ? 0 : 1);
    EXPECT_TRUE(IsInvalid(kNumLock));
    Item(kNumLock).OnTBLButtonDblClk(0, CPoint());
    EXPECT_EQ(IsToggledOn(VK_NUMLOCK), numLock);

    // The others press their key.
    const bool capsLock = IsToggledOn(VK_CAPITAL);
    EXPECT_TRUE(Item(kCapsLock).OnTBLButtonDblClk(0, CPoint()));
    // The key press arrives by way of the message queue, so the state has to be waited for.
    EXPECT_TRUE(PumpUntil([&] { return IsToggledOn(VK_CAPITAL) != capsLock; }));
    // UpdateItem is not called here: handling the waiting messages is enough for the indicator to
    // follow.
    PumpMessages();
    EXPECT_EQ(Toggle(kCapsLock).IsKeyToggled(), capsLock ? 0 : 1);
    Item(kCapsLock).OnTBLButtonDblClk(0, CPoint());
    EXPECT_TRUE(PumpUntil([&] { return IsToggledOn(VK_CAPITAL) == capsLock; }));
}

TEST_F(StatusItems, TheClockAndTheDateTellTheTimeAndOpenItsSettings) {
    // Until their first update.
    const UniqueItem newTime(WTBITime::ConstructItem());
    const UniqueItem newDate(WTBIDate::ConstructItem());
    EXPECT_EQ(dynamic_cast<WTBIStatusText&>(*newTime).GetItemText(), "00:00 AM");
    EXPECT_EQ(dynamic_cast<WTBIStatusText&>(*newDate).GetItemText(), LoadResourceString(IDS_ZRVUI_DATE));

    char time[128];
    char date[128];
    GetTimeFormat(LOCALE_USER_DEFAULT, TIME_NOSECONDS, nullptr, nullptr, time, sizeof time);
    GetDateFormat(LOCALE_USER_DEFAULT, DATE_LONGDATE, nullptr, nullptr, date, sizeof date);
    PumpMessages();
    EXPECT_EQ(Text(kTime).GetItemText(), time);
    EXPECT_EQ(Text(kDate).GetItemText(), date);
    CString tip;
    // The tip and the help text join time and date alike, whichever of the two items is asked.
    Item(kDate).GetToolTipText(tip, -1);
    EXPECT_EQ(tip, CString(time) + ", " + date);
    Item(kTime).GetHelpText(tip);
    EXPECT_EQ(tip, CString(time) + ", " + date);

    EXPECT_TRUE(Item(kTime).IsItemEnabled());
    Item(kTime).ShowItem(FALSE);
    // The clock counts as enabled only while it is shown.
    EXPECT_FALSE(Item(kTime).IsItemEnabled());

    WZorvaToolBar::SetCustomizeMode(TRUE);
    // While customising, the double-click is turned down, and the settings stay closed.
    EXPECT_FALSE(Item(kTime).OnTBLButtonDblClk(0, CPoint()));
    EXPECT_FALSE(Item(kDate).OnTBLButtonDblClk(0, CPoint()));
    WZorvaToolBar::SetCustomizeMode(FALSE);
}

TEST_F(StatusItems, TheDateAndTimeSettingsStartFromTheSystemsFolder) {
    char folder[MAX_PATH];
    // The quote that closes the path is in this string and the opening one is added below, so a
    // folder with spaces stays one argument.
    const CString arguments = "\\rundll32.exe\" shell32.dll,Control_RunDLL TimeDate.cpl";
    // The override picks the branch whatever system runs the test: the system folder for Windows
    // NT, the Windows folder for Windows 95.
    GetPlatformOverrides().system = OperatingSystem::WindowsNT;
    GetSystemDirectory(folder, MAX_PATH);
    EXPECT_EQ(GetDateTimePanelCommand(), "\"" + CString(folder) + arguments);
    GetPlatformOverrides().system = OperatingSystem::Windows95;
    GetWindowsDirectory(folder, MAX_PATH);
    EXPECT_EQ(GetDateTimePanelCommand(), "\"" + CString(folder) + arguments);
}

}  // namespace
