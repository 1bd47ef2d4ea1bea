#include <vector>

#include "controls/settings.h"
#include "framework/handle.h"
#include "framework/scoped.h"
#include "support/toolbar_fixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using enum DockPosition;

// What the screen shows, one pixel to a word, row by row from the top.
std::vector<DWORD> ScreenPixels() {
    const CSize size(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), size.cx, -size.cy, 1, 32}};
    void* bits = nullptr;
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    const UniqueDC screen(CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    const UniqueDC memory(CreateCompatibleDC(screen));
    {
        const ScopedSelect select(memory, bitmap);
        BitBlt(memory, 0, 0, size.cx, size.cy, screen, 0, 0, SRCCOPY);
    }
    const auto* first = static_cast<const DWORD*>(bits);
    return {first, first + size.cx * size.cy};
}

// The smallest rectangle around the pixels that differ.
CRect ChangedRect(const std::vector<DWORD>& before, const std::vector<DWORD>& after) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    CRect changed;
    for (size_t index = 0; index < before.size() && index < after.size(); ++index) {
        const int x = static_cast<int>(index) % width;
        const int y = static_cast<int>(index) / width;
        if (before[index] != after[index]) changed |= CRect(x, y, x + 1, y + 1);
    }
    return changed;
}

// The parameter says whether whole windows are dragged.
class BarDragTest : public ToolBarTest, public testing::WithParamInterface<bool> {
protected:
    void StartWithBars(UINT style = 0) {
        GetSettingOverrides().fullWindowDrag = GetParam();
        AddDefaultBar(1, "First", {101, 102, kSpacerCommand, 103}, kBarVisible | style);
        AddDefaultBar(2, "Second", {104, 105, 106, 107, 108, 109});
        Start();
        Manager().SetToolbarDirtyFlag(FALSE);
    }

    CRect Client() const { return Frame().ClientToScreen(Frame().GetClientRect()); }
    CPoint Middle() const { return Client().CenterPoint(); }
    CPoint LeftEdge() const { return {Client().left + 4, Middle().y}; }

    static CRect FloatingRect(UINT id) { return Bar(id).GetDockingFrame()->GetWindowRect(); }
    static CPoint CaptionOf(UINT id) { return FloatingRect(id).TopLeft() + CSize(15, 10); }
    void Float(UINT id) {
        WZorvaToolBar::FloatToolBar(id, Middle(), -1);
        PumpMessages();
    }

    // Drags, and plays `ending` before the button is released.
    static void DragAnd(CPoint from, CPoint to, const std::function<void()>& ending) {
        RunScript([&] {
            MouseDown(from);
            GlideMouse(to);
            ending();
            MouseUp();
        });
    }
};

INSTANTIATE_TEST_SUITE_P(, BarDragTest, testing::Bool(),
                         [](const auto& mode) { return mode.param ? "WholeWindow" : "Outline"; });

TEST_P(BarDragTest, ABarDocksOnEachSideAndTurnsToFitIt) {
    StartWithBars();
    const struct {
        DockPosition side;
        CPoint point;
        CSize size;
    } stops[] = {{Left, LeftEdge(), {36, 90}},
                 {Bottom, {Middle().x, Client().bottom - 4}, {94, 34}},
                 {Right, {Client().right - 4, Middle().y}, {36, 90}},
                 {Top, {Middle().x, Client().top + 8}, {94, 34}}};
    for (const auto& [side, point, size] : stops) {
        Drag(FreePointOf(Bar(1)), point);
        EXPECT_EQ(Bar(1).GetDockPosition(), side);
        EXPECT_EQ(Bar(1).GetWindowRect().Size(), size);
        EXPECT_THAT(std::exchange(m_sounds, {}), ElementsAre("ToolbarDock"));
    }
    EXPECT_TRUE(Manager().AreToolbarsDirty());

    Click(CenterOfItem(103));
    EXPECT_THAT(Frame().commands, ElementsAre(ButtonCommand(103)));
}

TEST_P(BarDragTest, ABarJoinsARowWhereItIsDroppedAndAClickMovesNothing) {
    StartWithBars();
    const CRect first = Bar(1).GetWindowRect();
    const CRect second = Bar(2).GetWindowRect();
    Click(FreePointOf(Bar(2)));
    EXPECT_EQ(Bar(2).GetWindowRect(), second);

    Drag(FreePointOf(Bar(2)), FreePointOf(Bar(2)) + CSize(200, first.top - second.top));
    EXPECT_EQ(Bar(1).GetWindowRect(), first);
    EXPECT_EQ(Bar(2).GetWindowRect().TopLeft(), CPoint(second.left + 200, first.top));
    EXPECT_THAT(m_sounds, IsEmpty());
}

TEST_P(BarDragTest, ABarFloatsIsMovedByItsCaptionAndDocksAgain) {
    StartWithBars();
    Drag(FreePointOf(Bar(1)), Middle());
    ASSERT_TRUE(Bar(1).IsFloating());
    EXPECT_TRUE(Bar(1).IsWindowVisible());
    EXPECT_TRUE(FloatingRect(1).PtInRect(Middle()));

    const CRect before = FloatingRect(1);
    Drag(CaptionOf(1), CaptionOf(1) + CSize(60, 50));
    EXPECT_EQ(FloatingRect(1), before + CSize(60, 50));
    EXPECT_THAT(m_sounds, ElementsAre("ToolbarUndock"));

    const Watch<CFrameWnd> mini = Bar(1).GetDockingFrame();
    Drag(CaptionOf(1), LeftEdge());
    EXPECT_EQ(Bar(1).GetDockPosition(), Left);
    EXPECT_FALSE(mini);
    EXPECT_EQ(GetFocus(), Frame().m_hWnd);
}

TEST_P(BarDragTest, TheFrameStaysInSightDuringADrag) {
    StartWithBars();
    const CPoint spot = Middle() + CSize(-100, 100);
    const auto seen = [&] { return GetPixel(CClientDC(nullptr), spot.x, spot.y); };
    DragAnd(FreePointOf(Bar(1)), Middle(),
            [&] { EXPECT_TRUE(WaitUntil([&] { return seen() == GetSysColor(COLOR_WINDOW); })); });
}

TEST_P(BarDragTest, ABarThatMayNotStandUprightFloatsAtTheLeftSide) {
    StartWithBars(kBarNoVerticalDock);
    Drag(FreePointOf(Bar(1)), LeftEdge());
    EXPECT_TRUE(Bar(1).IsFloating());
}

TEST_P(BarDragTest, ControlFloatsABarEvenOverADockBar) {
    StartWithBars();
    DragAnd(FreePointOf(Bar(1)), LeftEdge(), [] { KeyDown(VK_CONTROL); });
    KeyUp(VK_CONTROL);
    ASSERT_TRUE(Bar(1).IsFloating());

    // The left side was only passed on the way.
    DoubleClick(FreePointOf(Bar(1)));
    EXPECT_EQ(Bar(1).GetDockPosition(), Top);
}

TEST_P(BarDragTest, EscapeTheRightButtonAndALostCaptureCancelAndPutTheBarBack) {
    StartWithBars();
    const std::function<void()> endings[] = {
        [] { PressKey(VK_ESCAPE); },
        [this] { MouseDown(Middle(), MouseButton::Right), MouseUp(MouseButton::Right); },
        [] { OnUiThread(ReleaseCapture); },
    };
    const auto placeOf = [] { return Bar(1).IsFloating() ? FloatingRect(1) : Bar(1).GetWindowRect(); };
    for (const bool floating : {false, true}) {
        for (const auto& ending : endings) {
            SCOPED_TRACE(testing::Message() << floating << ' ' << &ending - endings);
            WZorvaToolBar::DockToolBar(1, Top, 0, 0);
            if (floating) Float(1);
            PumpMessages();
            const CRect place = placeOf();
            const CPoint grip = floating ? CaptionOf(1) : FreePointOf(Bar(1));
            DragAnd(grip, floating ? LeftEdge() : Middle(), ending);
            EXPECT_EQ(Bar(1).GetDockPosition(), floating ? Floating : Top);
            EXPECT_EQ(placeOf(), place);
            EXPECT_EQ(GetCapture(), nullptr);
        }
    }
    EXPECT_THAT(m_sounds, IsEmpty());

    // The side that the bar passed on its way is not the one that a double click goes back to.
    DoubleClick(CaptionOf(1));
    EXPECT_EQ(Bar(1).GetDockPosition(), Top);
}

// Only a drag that draws an outline can be measured by it; a whole-window drag moves the frame itself.
using OutlineDragTest = BarDragTest;
INSTANTIATE_TEST_SUITE_P(, OutlineDragTest, testing::Values(false), [](const auto&) { return "Outline"; });

TEST_P(OutlineDragTest, TheFloatingOutlineTakesTheLookOfTheFrameThatTheBarGets) {
    StartWithBars();
    std::vector<CSize> margins;
    for (const BOOL captions : {TRUE, FALSE}) {
        WZorvaToolBar::SetCaptionsOn(&Frame(), captions);
        WZorvaToolBar::DockToolBar(1, Top, 0, 0);
        MoveMouse(FreePointOf(Bar(1)));
        PumpMessages();
        const std::vector<DWORD> idle = ScreenPixels();
        CRect outline;
        DragAnd(FreePointOf(Bar(1)), Middle(), [&] { outline = ChangedRect(idle, ScreenPixels()); });
        ASSERT_TRUE(Bar(1).IsFloating());
        margins.push_back(outline.Size() - FloatingRect(1).Size());
    }
    // With a caption or without, the outline stands for the frame alike.
    EXPECT_EQ(margins.back(), margins.front());
}

TEST_P(BarDragTest, AQuitMessageEndsTheDragAndIsKept) {
    StartWithBars();
    PostQuitMessage(7);
    Bar(1).StartDrag(FreePointOf(Bar(1)));

    MSG message{};
    EXPECT_TRUE(PeekMessage(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(message.wParam, 7U);
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_P(BarDragTest, NoDragStartsWithDockingOffOrTheCaptureElsewhere) {
    StartWithBars();
    Frame().SetCapture();
    Bar(1).StartDrag(FreePointOf(Bar(1)));
    EXPECT_EQ(GetCapture(), Frame().m_hWnd);
    ReleaseCapture();

    WZorvaToolBar::DisableDocking(TRUE);
    Drag(FreePointOf(Bar(1)), Middle());
    DoubleClick(FreePointOf(Bar(1)));
    EXPECT_FALSE(Bar(1).IsFloating());

    WZorvaToolBar::DisableDocking(FALSE);
    Drag(FreePointOf(Bar(1)), Middle());
    EXPECT_TRUE(Bar(1).IsFloating());
}

TEST_P(BarDragTest, DoubleClicksToggleBetweenTheLastDockedAndFloatingPlaces) {
    StartWithBars();
    Drag(FreePointOf(Bar(1)), FreePointOf(Bar(1)) + CSize(250, 30));
    const CRect docked = Bar(1).GetWindowRect();
    ASSERT_FALSE(Bar(1).IsFloating());

    DoubleClick(FreePointOf(Bar(1)));
    EXPECT_EQ(FloatingRect(1).TopLeft(), CPoint(100, 100));
    DoubleClick(FreePointOf(Bar(1)));
    EXPECT_EQ(Bar(1).GetWindowRect(), docked);
    EXPECT_THAT(m_sounds, ElementsAre("ToolbarUndock", "ToolbarDock"));

    DoubleClick(FreePointOf(Bar(1)));
    Drag(CaptionOf(1), CaptionOf(1) + CSize(-50, 200));
    DoubleClick(CaptionOf(1));
    EXPECT_EQ(Bar(1).GetWindowRect(), docked);
    DoubleClick(FreePointOf(Bar(1)));
    EXPECT_EQ(FloatingRect(1).TopLeft(), CPoint(50, 300));
}

TEST_P(BarDragTest, AnEdgeOfTheFrameRewrapsTheItemsAndTheOppositeEdgeStays) {
    StartWithBars();
    Float(2);
    const CRect oneRow = FloatingRect(2);
    const CPoint left(oneRow.left + 1, oneRow.bottom - 15);
    Drag(left, left + CSize(65, 0));
    EXPECT_EQ(FloatingRect(2), CRect(oneRow.left + 3 * 24, oneRow.top, oneRow.right, oneRow.bottom + 22));
    EXPECT_TRUE(Manager().AreToolbarsDirty());

    const CRect twoRows = FloatingRect(2);
    const CPoint top(twoRows.CenterPoint().x, twoRows.top + 1);
    Drag(top, top + CSize(0, 20));
    EXPECT_EQ(FloatingRect(2), oneRow + CSize(3 * 24, 22));
    EXPECT_EQ(Bar(2).GetFloatWidth(), kUnlimitedWidth);

    const CPoint bottom(FloatingRect(2).CenterPoint().x, FloatingRect(2).bottom - 2);
    Drag(bottom, bottom + CSize(0, 150));
    EXPECT_EQ(FloatingRect(2).Size(), oneRow.Size() + CSize(-5 * 24, 5 * 22));
}

TEST_P(BarDragTest, EscapeEndsAResizeWhereTheFrameIs) {
    StartWithBars();
    Float(2);
    const CRect before = FloatingRect(2);
    const CPoint right(before.right - 2, before.bottom - 15);
    DragAnd(right, right - CSize(65, 0), [] { PressKey(VK_ESCAPE); });

    EXPECT_EQ(FloatingRect(2) != before, GetParam());
    EXPECT_EQ(Bar(2).GetFloatWidth() != kUnlimitedWidth, GetParam());
    EXPECT_EQ(GetCapture(), nullptr);
}

}  // namespace
