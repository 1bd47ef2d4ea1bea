/*
 * Checks how windows route commands and notifications, survive deletion and exceptions inside
 * handlers, and behave in message loops and drags. BaseWindow and DerivedWindow have overlapping
 * message map entries that log who was called. A test can also store an action, which the window
 * runs once, either while it is created or on kRunAction. The drag tests play mouse and key input
 * while TrackDrag is running.
 */
#include "framework/window.h"

#include <cstring>
#include <functional>
#include <stdexcept>

#include "framework/tracking_loop.h"
#include "support/ui_test.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr UINT kRunAction = WM_APP;
constexpr UINT kFirst = 100;
constexpr UINT kOverridden = 101;
constexpr UINT kLast = 103;
constexpr UINT kDisabled = 104;
constexpr UINT kUnhandled = 105;
constexpr UINT kChildId = 200;

using Log = std::vector<std::string>;

class BaseWindow : public CWnd {
public:
    bool Open() {
        return CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(50, 50, 350, 250), nullptr, 0);
    }

    Log log;
    std::function<void()> action;
    int idleUpdates = 0;

    DECLARE_MESSAGE_MAP();
    // An action set before Open therefore runs in the middle of the window's creation.
    int OnCreate(CREATESTRUCT*) { return static_cast<int>(OnRunAction(0, 0)); }
    LRESULT OnRunAction(WPARAM, LPARAM) {
        // The action is moved into a local before it runs. It may delete this window, and the
        // function being executed would then be destroyed along with the member. After the call
        // nothing here touches the object.
        if (const auto run = std::exchange(action, nullptr)) run();
        return 0;
    }
    // The count doubles as the answer, so a nonzero result shows that this handler was reached.
    LRESULT OnIdleUpdateCmdUI(WPARAM, LPARAM) { return ++idleUpdates; }
    void OnSingle() { log.push_back("base single"); }
    void OnRange(UINT id) { log.push_back("base range " + std::to_string(id)); }
    void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    void OnChildClick(NMHDR*, LRESULT* result) { *result = 7; }
};

BEGIN_MESSAGE_MAP(BaseWindow, CWnd)
    ON_WM_CREATE()
    ON_MESSAGE(kRunAction, OnRunAction)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
    ON_COMMAND(kLast, OnSingle)
    ON_COMMAND_RANGE(kFirst, kDisabled, OnRange)
    ON_UPDATE_COMMAND_UI(kDisabled, OnUpdateDisabled)
    ON_BN_CLICKED(kChildId, OnSingle)
    ON_NOTIFY(NM_CLICK, kChildId, OnChildClick)
END_MESSAGE_MAP()

class DerivedWindow : public BaseWindow {
    DECLARE_MESSAGE_MAP();
    void OnOwnSingle() { log.push_back("derived single"); }
    void OnOwnRange(UINT id) { log.push_back("derived range " + std::to_string(id)); }
};

BEGIN_MESSAGE_MAP(DerivedWindow, BaseWindow)
    ON_COMMAND(kOverridden, OnOwnSingle)
    ON_COMMAND_RANGE(kOverridden, kLast, OnOwnRange)
END_MESSAGE_MAP()

class ReflectingButton : public CWnd {
public:
    bool keepsClicks = true;
    int clicks = 0;

    DECLARE_MESSAGE_MAP();
    // TRUE keeps the notification in the control, FALSE lets it go on to the parent.
    BOOL OnClicked() {
        ++clicks;
        return keepsClicks;
    }
};

BEGIN_MESSAGE_MAP(ReflectingButton, CWnd)
    ON_CONTROL_REFLECT_EX(BN_CLICKED, OnClicked)
END_MESSAGE_MAP()

class WindowTest : public UiTest {
protected:
    DerivedWindow m_window;
};

TEST_F(WindowTest, TheFirstEntryOfTheMostDerivedClassTakesAnEnabledCommand) {
    ASSERT_TRUE(m_window.Open());
    // The derived map is searched first: 101 meets its single entry before its range, and 103 its
    // range before the base's single entry. 100 lies outside the derived range and falls to the
    // base. The base range covers 104 too, but the update handler disables it, so it is not
    // carried out.
    for (const UINT id : {kFirst, kOverridden, kLast, kDisabled, kUnhandled}) {
        m_window.SendMessage(WM_COMMAND, MAKEWPARAM(id, 2));
    }
    EXPECT_THAT(m_window.log, ElementsAre("base range 100", "derived single", "derived range 103"));
}

TEST_F(WindowTest, AnUpdateEnablesTheMenuItemsThatSomebodyWouldCarryOut) {
    CMenu menu;
    menu.CreatePopupMenu();
    CCmdUI ui;
    ui.m_pMenu = &menu;
    for (const UINT id : {kFirst, kDisabled, kUnhandled}) {
        AppendMenu(menu, MF_STRING, id, "Item");
        ui.m_nID = id;
        // The window was never opened, so the update works from the message maps alone. TRUE asks
        // for items without a handler to be disabled.
        ui.DoUpdate(&m_window, TRUE);
        EXPECT_EQ(GetMenuState(menu, id, MF_BYCOMMAND), id == kFirst ? MF_ENABLED : MF_GRAYED) << id;
        ++ui.m_nIndex;
    }
    // Finding out whether a handler exists must not call it.
    EXPECT_THAT(m_window.log, IsEmpty());
}

TEST_F(WindowTest, AControlSeesItsNotificationsBeforeItsParent) {
    ASSERT_TRUE(m_window.Open());
    ReflectingButton button;
    ASSERT_TRUE(button.Create("BUTTON", "Go", WS_VISIBLE, CRect(10, 10, 90, 40), &m_window, kChildId));

    Click(CenterOf(button));
    // The button kept the first click; the parent hears of the second alone, though the button
    // counted both.
    EXPECT_THAT(m_window.log, IsEmpty());
    button.keepsClicks = false;
    Click(CenterOf(button));
    EXPECT_THAT(m_window.log, ElementsAre("base single"));
    EXPECT_EQ(button.clicks, 2);

    NMHDR header{button, kChildId, static_cast<UINT>(NM_CLICK)};
    EXPECT_EQ(m_window.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&header)), 7);
    // A packed record, as a list view sends for a key, may put the header at any address.
    alignas(8) unsigned char packed[sizeof header + 1] = {};
    // One byte into an aligned buffer, the header is sure to be misaligned, so the window has to
    // read it without assuming its usual alignment.
    std::memcpy(packed + 1, &header, sizeof header);
    EXPECT_EQ(m_window.SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(packed + 1)), 7);
}

TEST_F(WindowTest, AHandlerMayDeleteItsOwnWindowObject) {
    auto window = std::make_unique<BaseWindow>();
    ASSERT_TRUE(window->Open());
    // The handle is copied because the object is gone when the checks run.
    const HWND handle = *window;
    // Deletes the window while its own message handler is still on the stack.
    window->action = [&] { window.reset(); };
    SendMessage(handle, kRunAction, 0, 0);
    EXPECT_FALSE(IsWindow(handle));
    EXPECT_EQ(CWnd::FromHandlePermanent(handle), nullptr);
}

TEST_F(WindowTest, AnExceptionStopsAtTheWindowProcedureAndFailsCreation) {
    m_window.action = [] { throw std::runtime_error("creating"); };
    // The exception must not pass through the system's code that calls the window procedure. It
    // turns into a failed creation and leaves no handle behind.
    EXPECT_FALSE(m_window.Open());
    EXPECT_EQ(m_window.m_hWnd, nullptr);

    // The action was used up by the failed attempt, so the same object can now be opened.
    ASSERT_TRUE(m_window.Open());
    m_window.action = [] { throw std::runtime_error("later"); };
    m_window.SendMessage(kRunAction);
    // Both exceptions were kept in order for the test to collect.
    EXPECT_THAT(TakeCallbackErrors(), ElementsAre("creating", "later"));
}

TEST_F(WindowTest, ADetachedWindowLivesOnWithItsOwnProcedure) {
    const HWND edit =
        CreateWindow("EDIT", "kept", WS_POPUP, 0, 0, 50, 20, nullptr, nullptr, nullptr, nullptr);
    {
        BaseWindow subclass;
        ASSERT_TRUE(subclass.SubclassWindow(edit));
        // The answer 1 comes from BaseWindow's counter, so the subclass is in place.
        EXPECT_EQ(SendMessage(edit, WM_IDLEUPDATECMDUI, 0, 0), 1);
        subclass.Detach();
    }
    // After Detach the edit control's own procedure answers again. Its text "kept" gives the
    // length 4, so the window has outlived the object.
    EXPECT_EQ(SendMessage(edit, WM_IDLEUPDATECMDUI, 0, 0), 0);
    EXPECT_EQ(SendMessage(edit, EM_LINELENGTH, 0, 0), 4);
    DestroyWindow(edit);
}

TEST_F(WindowTest, TheLoopUpdatesWhenIdleAndEndsWithTheMainWindow) {
    ASSERT_TRUE(m_window.Open());
    m_app.m_pMainWnd = &m_window;
    BaseWindow child;
    ASSERT_TRUE(child.Create(nullptr, "", 0, CRect(), &m_window, kChildId));
    // True means that the loop ended because its condition did, not because of a quit message. The
    // child is updated as well as the main window.
    EXPECT_TRUE(m_app.RunWhile([&] { return child.idleUpdates == 0; }));

    // The window closes inside a modal loop, which must hand the quit message on.
    m_window.action = [&] {
        // The message is posted, so it is handled inside the modal loop that starts on the next
        // line.
        m_window.PostMessage(WM_CLOSE);
        EXPECT_EQ(child.RunModalLoop(), -1);
    };
    m_window.PostMessage(kRunAction);
    // The modal loop has already met the quit message. Unless it posts that again, this call would
    // wait forever.
    EXPECT_EQ(m_app.Run(), 0);
    EXPECT_EQ(m_app.m_pMainWnd, nullptr);
}

TEST_F(WindowTest, ADragFinishesOnReleaseAndIsCancelledInEveryOtherWay) {
    ASSERT_TRUE(m_window.Open());
    const CPoint start = CenterOf(m_window);
    // The window is 300 pixels wide, so this point lies outside it and the moves arrive through
    // the mouse capture.
    const CPoint end = start + CSize(400, 30);
    const HWND handle = m_window;
    const std::pair<std::function<void()>, bool> endings[] = {
        {[] {}, true},
        {[] { PressKey(VK_ESCAPE); }, false},
        {[&] { SendMessage(handle, WM_CANCELMODE, 0, 0); }, false},
    };
    for (const auto& [interrupt, finishes] : endings) {
        CPoint last;
        // Starts with the opposite of the expected result, so a drag that never sets it fails the
        // check.
        bool finished = !finishes;
        MouseDown(start);
        RunScriptDuring(
            [&] {
                // The capture is held while the drag runs and released when this block ends.
                const ScopedCapture capture(m_window);
                finished = TrackDrag(m_window, [&](CPoint point) { last = point; });
            },
            [&, &step = interrupt] {
                MoveMouse(end);
                step();
                // The button is released in the cancelled cases too, so the next round starts with
                // it up.
                MouseUp();
            });
        EXPECT_EQ(finished, finishes);
        // The last position was reported before the interruption, so it is the same for all
        // endings.
        EXPECT_EQ(last, end);
    }

    const ScopedCapture capture(m_window);
    // With a quit message waiting, the drag must end as cancelled and leave the exit code 5 for
    // the main loop.
    PostQuitMessage(5);
    EXPECT_FALSE(TrackDrag(m_window, [](CPoint) {}));
    EXPECT_EQ(m_app.Run(), 5);
}

// Of the keys only Escape does anything during a drag: Alt or F10 would open the menu bar, which takes the
// capture from under the gesture.
TEST(DragRule, EscapeCancelsAndNoOtherKeyReachesAWindow) {
    const struct {
        UINT message;
        WPARAM key;
        Tracking expected;
    } cases[] = {
        {WM_KEYDOWN, VK_ESCAPE, Tracking::Cancel},   {WM_SYSKEYDOWN, VK_ESCAPE, Tracking::Cancel},
        {WM_KEYDOWN, 'A', Tracking::Swallow},        {WM_KEYUP, VK_ESCAPE, Tracking::Swallow},
        {WM_SYSKEYDOWN, VK_MENU, Tracking::Swallow}, {WM_SYSKEYUP, VK_MENU, Tracking::Swallow},
        {WM_SYSKEYDOWN, VK_F10, Tracking::Swallow},  {WM_SYSKEYUP, VK_F10, Tracking::Swallow},
        {WM_SYSKEYDOWN, 'F', Tracking::Swallow},     {WM_PAINT, 0, Tracking::Dispatch},
    };
    for (const auto& [message, key, expected] : cases) {
        // The rule looks at the message and its key alone, so a record without a window will do.
        const MSG sent{.message = message, .wParam = key};
        EXPECT_EQ(UsualDragRule(sent), expected) << message << " " << key;
    }
}

}  // namespace
