// What the user does to dockers with the mouse.
#include <array>
#include <vector>

#include "controls/drag_payload.h"
#include "controls/tool_tips.h"
#include "docking/dockers/dock_geometry.h"
#include "tests/docking/dockers/docker_host.h"

namespace {

using Sounds = std::vector<std::string>;

// A screen point well inside the frame, which spans 40 to 940 across and 10 to 730 down, so a drop
// here floats a docker.
constexpr CPoint kOpenSpace(500, 250);

class DockerMouse : public DockerTest {
protected:
    // The button lies in the caption, above the docker's rectangle. For a page that rectangle is
    // its group's.
    CPoint CloseButtonOf(int id) const { return {RectOf(id).right - 10, RectOf(id).top - 10}; }
    CPoint MinimizeButton() const { return ScreenPoint(Bar(kDockBarLeft), {10, 10}); }
    int LeftWidth() const { return Bar(kDockBarLeft).GetWindowRect().Width(); }
    // Three pixels inside the client area, where a dropped docker docks on the right.
    CPoint RightEdge() const { return ScreenPoint(*m_frame, {m_frame->GetClientRect().right - 3, 300}); }

    // Escape comes while the button is still down, so it ends the drag before the release could
    // drop anything.
    static void DragAndCancel(CPoint from, CPoint to) {
        RunScript([&] {
            MouseDown(from);
            GlideMouse(to);
            PressKey(VK_ESCAPE);
            MouseUp();
        });
    }

    static CString VisibleTip() {
        const HWND tip = FindWindow(TOOLTIPS_CLASS, nullptr);
        // Also covers the case that no tip window exists, since a null window is not visible.
        if (!IsWindowVisible(tip)) return {};
        char text[80] = {};
        TOOLINFO tool{.cbSize = static_cast<UINT>(TTTOOLINFO_V1_SIZE), .lpszText = text};
        SendMessage(tip, TTM_ENUMTOOLS, 0, reinterpret_cast<LPARAM>(&tool));
        return text;
    }
};

TEST_F(DockerMouse, TheButtonsCloseADockerAndCollapseItsSide) {
    WZorvaDockObj& docker = Add(1, kDockBarLeft);
    const CRect rect = RectOf(1);
    EXPECT_EQ(LeftWidth(), 166);
    EXPECT_EQ(Bar(kDockBarLeft).ScreenToClient(rect).TopLeft(), CPoint(4, 22));
    EXPECT_EQ(rect.Width(), 160);

    Click(CloseButtonOf(1));
    // The hidden position that belongs to the left bar.
    EXPECT_EQ(docker.GetDockPos(), 7);
    EXPECT_EQ(LeftWidth(), 0);
    m_docking.ShowDockingWindow(1, TRUE);
    EXPECT_EQ(LeftWidth(), 166);
    EXPECT_EQ(RectOf(1), rect);

    // Widens the bar to 206, so the click that opens it again has to restore this width and not
    // the 166 it began with.
    Drag(ScreenPoint(Bar(kDockBarLeft), {165, 200}), ScreenPoint(Bar(kDockBarLeft), {206, 200}));
    Click(MinimizeButton());
    EXPECT_EQ(LeftWidth(), 28);
    EXPECT_FALSE(IsWindowVisible(docker.GetDockHwnd()));
    // The collapsed docker's window is hidden but still has a rectangle in the strip, and a click
    // there opens the side.
    Click(RectOf(1).CenterPoint());
    EXPECT_EQ(LeftWidth(), 206);
    EXPECT_TRUE(IsWindowVisible(docker.GetDockHwnd()));
}

TEST_F(DockerMouse, AGroupHasAButtonForItsActivePageAndOneForAll) {
    Add<LayoutPageA>(1, kDockBarLeft);
    Add<LayoutPageB>(2, kDockBarLeft);
    Add<LayoutPageC>(3, kDockBarLeft);
    // The button 19 pixels left of the group's own closes only the active page, here page 3, which
    // was added last.
    Click(CloseButtonOf(1) - CSize(19, 0));
    EXPECT_EQ(Lines(kDockBarLeft), "(1 2)");
    Click(CloseButtonOf(1));
    EXPECT_EQ(Lines(kDockBarHiddenLeft), "(1 2) (3)");
}

TEST_F(DockerMouse, ADockerFloatsAndDocksAnyNumberOfTimes) {
    WZorvaDockObj& docker = Add(1, kDockBarLeft);
    for (int round = 0; round < 3; ++round) {
        m_sounds.clear();
        Drag(CaptionOf(1), kOpenSpace);
        ASSERT_EQ(docker.GetDockPos(), kDockBarFloating);
        EXPECT_EQ(docker.FindFloatFrame()->GetClientRect().Size(), CSize(160, 300));
        // The frame lands 15 pixels up and left of the pointer, wherever the caption was grabbed.
        EXPECT_EQ(docker.FindFloatFrame()->GetWindowRect().TopLeft(), kOpenSpace - CSize(15, 15));

        Drag(CaptionOf(1), RightEdge());
        ASSERT_EQ(docker.GetDockPos(), kDockBarRight);
        // Each round has to give one sound per change, so the list is cleared at its start.
        EXPECT_EQ(m_sounds, (Sounds{"CMNUISoundDockerUnDock", "CMNUISoundDockerDock"}));
    }
    m_sounds.clear();
    DoubleClick(CaptionOf(1));
    EXPECT_EQ(docker.GetDockPos(), kDockBarFloating);
    EXPECT_EQ(m_sounds, Sounds{"CMNUISoundDockerUnDock"});
}

TEST_F(DockerMouse, ADropOnADockerStacksOrGroups) {
    Add<LayoutPageA>(1, kDockBarLeft);
    Add<LayoutPageB>(2, kDockBarRight);
    Add(3, kDockBarFloating, kOpenSpace);
    Drag(CaptionOf(2), RectOf(1).CenterPoint());
    // The centre joins the group, but 100 pixels below it is near the lower edge, so the docker is
    // stacked under the group. A dialog could not become a page anyway.
    Drag(CaptionOf(3), RectOf(1).CenterPoint() + CSize(0, 100));
    EXPECT_EQ(Lines(kDockBarLeft), "(1 2) 3");
    EXPECT_EQ(Lines(kDockBarRight), "");
}

TEST_F(DockerMouse, AFloatingPageDroppedOnAFloatingGroupJoinsIt) {
    Add<LayoutPageA>(1, kDockBarFloating, {200, 200});
    Add<LayoutPageB>(2, kDockBarFloating, {600, 300});
    m_sounds.clear();
    Drag(CaptionOf(2), RectOf(1).CenterPoint());
    EXPECT_EQ(Lines(kDockBarFloating), "(1 2)");
    EXPECT_EQ(m_sounds, Sounds{"CMNUISoundDockerAddGroup"});
}

TEST_F(DockerMouse, ARefusalFloatsADockerOverASide) {
    Add(1, kDockBarRight);
    // The docker refuses the right side, so the drop on docker 1 there leaves it floating instead
    // of docked.
    dynamic_cast<LayoutDialog&>(Add(2, kDockBarLeft)).refusedSide = kDockBarRight;
    Drag(CaptionOf(2), RectOf(1).CenterPoint());
    EXPECT_EQ(Lines(kDockBarFloating), "2");
}

TEST_F(DockerMouse, AFloatingDockerSnapsToAnother) {
    const CRect other = Add(1, kDockBarFloating, {200, 200}).FindFloatFrame()->GetWindowRect();
    const CWnd* frame = Add(2, kDockBarFloating, {600, 300}).FindFloatFrame();
    // The caption is grabbed 40 pixels from the left, so the outline ends about 30 pixels to the
    // right of the other frame and a little below its top, near enough to be pulled against it.
    Drag(CaptionOf(2), {other.right + 70, other.top + 40});
    ASSERT_EQ(Docker(2).FindFloatFrame(), frame);
    EXPECT_EQ(frame->GetWindowRect().TopLeft(), CPoint(other.right, other.top));
    // A move that stays floating makes no sound.
    EXPECT_EQ(m_sounds, Sounds());
}

TEST(DockerSnapping, AnOutlineGoesIntoANearCornerOfTheFrame) {
    const CRect frame(100, 100, 900, 700);
    const auto shiftAt = [&](CPoint topLeft) { return SnapInside(CRect(topLeft, CSize(200, 100)), frame); };
    // The left edge is 49 pixels inside the frame and the top 40 pixels outside, so the shift is
    // -49 and 40. In the last case the left edge is 50 pixels in, which is too far.
    EXPECT_EQ(shiftAt({149, 60}), CSize(-49, 40));
    // The right edge is at 690 + 200 = 890, ten short of 900, so the outline moves right by 10.
    EXPECT_EQ(shiftAt({690, 110}), CSize(10, -10));
    EXPECT_EQ(shiftAt({90, 620}), CSize(10, -20));
    EXPECT_EQ(shiftAt({705, 595}), CSize(-5, 5));
    EXPECT_EQ(shiftAt({150, 100}), CSize());
}

TEST_F(DockerMouse, EscapeOrAMereClickChangesNothing) {
    Add(1, kDockBarLeft);
    Add(2, kDockBarLeft);
    const std::vector<CRect> before = {RectOf(1), RectOf(2)};
    const CPoint edge = ScreenPoint(Bar(kDockBarLeft), {163, 200});

    Click(CaptionOf(1));
    Click(edge);
    // A caption, the edge of the bar and a point 4 pixels below a docker, the distance at which
    // the splitter test takes hold.
    for (const CPoint from : {CaptionOf(1), edge, CPoint(RectOf(1).left + 50, RectOf(2).bottom + 4)})
        DragAndCancel(from, kOpenSpace);
    EXPECT_EQ((std::vector{RectOf(1), RectOf(2)}), before);
    EXPECT_EQ(m_sounds, Sounds());
}

TEST_F(DockerMouse, SplittersAndTheEdgeResizeWithinTheirLimits) {
    Add(1, kDockBarRight);
    Add(2, kDockBarRight, RectOf(1).CenterPoint() + CSize(0, 100));
    Add(3, kDockBarRight, {RectOf(1).left, RectOf(1).CenterPoint().y});
    ASSERT_EQ(Lines(kDockBarRight), "3|1 2");

    const int x = RectOf(1).CenterPoint().x;
    // The upper docker's bottom follows the pointer to 200, and the lower one begins 26 pixels
    // further down, the same gap as before.
    Drag({x, RectOf(1).bottom + 4}, {x, 200});
    EXPECT_EQ(RectOf(1).bottom, 200);
    EXPECT_EQ(RectOf(2).top, 226);

    const int left = Bar(kDockBarRight).GetWindowRect().left;
    // Six pixels to the left widen the bar by six, shared equally by its two lines: 160 becomes
    // 163 for each.
    Drag({left + 1, 400}, {left - 5, 400});
    EXPECT_EQ(RectOf(3).Width(), 163);
    EXPECT_EQ(RectOf(2).Width(), 163);

    // The target lies beyond the frame's right edge at 940, so the line of docker 1 stops at its
    // smallest width of 38, while docker 3 keeps its own.
    Drag({RectOf(3).right + 4, 400}, {1000, 400});
    EXPECT_EQ(RectOf(1).Width(), 38);
    EXPECT_EQ(RectOf(3).Width(), 163);
}

TEST_F(DockerMouse, TheHostMayDestroyADockerDuringItsDrag) {
    Add(1, kDockBarLeft);
    // Read before the script, since the docker no longer exists when the script ends.
    const CPoint caption = CaptionOf(1);
    RunScript([&] {
        MouseDown(caption);
        GlideMouse(kOpenSpace);
        // Destroys the docker on the UI thread in the middle of the drag. The later move and
        // release then reach a drag whose docker is gone, and they may not bring it back or drop
        // it.
        OnUiThread([&] { m_docking.DestroyDockingObject(1); });
        GlideMouse(kOpenSpace + CSize(30, 30));
        MouseUp();
    });
    EXPECT_EQ(CountedDocker::alive, 0);
    EXPECT_EQ(Lines(kDockBarFloating), "");
}

TEST_F(DockerMouse, ThePayloadOfAnotherInstanceIsNeverFollowed) {
    COleDataSource foreign;
    // The data has the dockers' own clipboard format, but its first value is the address of the
    // application object, not of a docker. The bar has to refuse it both when asked and when it is
    // dropped.
    CachePayload(foreign, WZorvaDockObj::GetClipFormat(),
                 std::array<UINT_PTR, 3>{reinterpret_cast<UINT_PTR>(&m_app), 8, 8});
    COleDataObject data(foreign.GetDataObject());
    EXPECT_FALSE(Bar(kDockBarLeft).IsDataAcceptable(&data));
    EXPECT_FALSE(Bar(kDockBarLeft).OnDrop(&data, DROPEFFECT_MOVE, {}));
}

TEST_F(DockerMouse, ButtonsHaveTipsOnBarsAndOnFloatFrames) {
    Add(1, kDockBarLeft);
    const CRect frame = Add(2, kDockBarFloating, kOpenSpace).FindFloatFrame()->GetWindowRect();
    const auto expectTip = [](CPoint point, const CString& text) {
        MoveMouse(point);
        // Tips appear and vanish after a delay, so the test pumps messages until the text matches.
        // For the caption it waits until no tip is visible.
        EXPECT_TRUE(PumpUntil([&] { return VisibleTip() == text; })) << text.GetString();
    };
    expectTip(MinimizeButton(), "Collapse Docker");
    expectTip({frame.right - 10, RectOf(2).top - 8}, "Close Docker Group");
    expectTip(CaptionOf(1), "");

    // Six characters hold "Close" and its terminator exactly, and the query passes that size along
    // as the limit for the answer.
    char text[6];
    ToolTipQuery query{.tool = kDockHitClosePage, .text = text, .textSize = sizeof text};
    Bar(kDockBarLeft).SendMessage(kMsgToolTipQuery, kToolTipText, reinterpret_cast<LPARAM>(&query));
    EXPECT_STREQ(text, "Close");
}

}  // namespace
