// Placing, hiding and destroying dockers through the manager and the bars.
#include <algorithm>
#include <map>
#include <random>
#include <set>

#include "tests/docking/dockers/docker_host.h"

namespace {

// Counts direct children only, so the controls inside a docker don't matter.
int CountWindows(HWND parent) {
    int count = 0;
    for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) ++count;
    return count;
}

int CountFloatFrames() {
    int count = 0;
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        // FromHandlePermanent gives null for a window that has no permanent MFC object in this
        // thread, so the windows of other programs drop out. Hidden float frames still count.
        if (dynamic_cast<WDockingFloatFrame*>(CWnd::FromHandlePermanent(window))) ++count;
    }
    return count;
}

class DockerLayout : public DockerTest {
protected:
    // Moves a docker that already exists; a point from In is in screen coordinates, as RectOf is.
    void Place(int id, DockBarPos position, CPoint point) {
        EXPECT_TRUE(Bar(position).PlaceDockObj(&Docker(id), point, FALSE, nullptr));
    }

    // A point of a docker's rectangle, in hundredths of its size.
    CPoint In(int id, int x, int y) const {
        const CRect rect = RectOf(id);
        // Whole-number division: 98 hundredths of a width of 160 is 156, four pixels from the
        // right edge.
        return rect.TopLeft() + CSize(rect.Width() * x / 100, rect.Height() * y / 100);
    }

    // Checks the rules one bar has to keep and adds the IDs it holds. The set allows duplicates,
    // so a docker that stands on two bars is found twice and the caller's comparison fails.
    void ExpectSoundBar(DockBarPos position, std::multiset<int>& ids) const {
        const WZorvaDockBar& bar = Bar(position);
        std::vector<CRect> rects;
        int line = 0;
        for (WZorvaDockObj* docker : bar.GetDockers()) {
            EXPECT_EQ(docker->GetDockPos(), position);
            EXPECT_TRUE(docker->GetDockLine() == line || (!rects.empty() && docker->GetDockLine() == ++line));
            // A group without pages may not stay on a bar.
            EXPECT_EQ(docker->IsContainerItem(), docker->GetItemCount() > 0);
            EXPECT_EQ(docker->GetWDockingFloatFrame() != nullptr, position == kDockBarFloating);
            if (!docker->IsContainerItem()) ids.insert(docker->GetID());
            for (int index = 0; index < docker->GetItemCount(); ++index) {
                ids.insert(docker->GetDockItem(index)->GetID());
                EXPECT_EQ(docker->GetDockItem(index)->GetDockPos(), position);
            }
            if (!IsSidePos(position)) continue;

            EXPECT_EQ(GetParent(docker->GetDockHwnd()), bar.m_hWnd);
            const CRect rect = docker->GetDockWindow()->GetWindowRect();
            // The intersection of rectangles that don't touch is the empty rectangle, so this
            // finds overlapping dockers.
            for (const CRect& other : rects) EXPECT_EQ(rect & other, CRect());
            rects.push_back(rect);
        }
        if (position == kDockBarFloating) {
            // One frame for each floating docker or group; a frame left behind by a moved docker
            // would make the counts differ.
            EXPECT_EQ(CountFloatFrames(), std::ssize(bar.GetDockers()));
        } else {
            // Dockers without a window are left out of the count, since a hidden one may not have
            // been created yet.
            EXPECT_EQ(CountWindows(bar),
                      std::ranges::count_if(bar.GetDockers(), &WZorvaDockObj::GetDockHwnd));
        }
    }
};

TEST_F(DockerLayout, ADropNearAnEdgeOfADockerChoosesTheLine) {
    Add(1, kDockBarLeft);
    // A point at 80 hundredths of the height is in the lower part of docker 1, so docker 2 goes
    // below it on the same line.
    Add(2, kDockBarLeft, In(1, 50, 80));
    EXPECT_EQ(Lines(kDockBarLeft), "1 2");
    // The gap has to hold the caption of the lower docker and the splitter between the two.
    EXPECT_EQ(RectOf(2).top - RectOf(1).bottom, 26);

    // Neither neighbour can spare the room.
    Add(3, kDockBarLeft, In(2, 50, 98));
    EXPECT_EQ(Lines(kDockBarLeft), "1 2|3");
    EXPECT_EQ(RectOf(3).left - RectOf(1).right, 8);

    // Near the left edge the docker gets a line of its own before the target's, and near the right
    // edge one after it.
    Place(3, kDockBarLeft, In(2, 2, 50));
    EXPECT_EQ(Lines(kDockBarLeft), "3|1 2");
    Place(2, kDockBarLeft, In(1, 98, 50));
    EXPECT_EQ(Lines(kDockBarLeft), "3|1|2");
    // A docker dropped on itself stays where it is.
    Place(1, kDockBarLeft, In(1, 2, 2));
    EXPECT_EQ(Lines(kDockBarLeft), "3|1|2");

    Place(1, kDockBarBottom, {});
    // On a horizontal bar the dockers stand side by side, so a point at 20 hundredths of the width
    // puts docker 2 before docker 1.
    Place(2, kDockBarBottom, In(1, 20, 50));
    EXPECT_EQ(Lines(kDockBarLeft), "3");
    EXPECT_EQ(Lines(kDockBarBottom), "2 1");
    EXPECT_EQ(Bar(kDockBarBottom).GetWindowRect().Width(), m_frame->GetClientRect().Width());
}

TEST_F(DockerLayout, PagesGroupAndFindTheirGroupAgainAfterHiding) {
    Add<LayoutPageA>(1, kDockBarRight);
    Add<LayoutPageB>(2, kDockBarRight);
    Add<LayoutPageC>(3, kDockBarLeft);
    EXPECT_EQ(Lines(kDockBarRight), "(1 2)");

    // The group's window goes away only once messages are handled, so the test watches it and
    // pumps until it is gone.
    const Watch<CWnd> emptied = Docker(3).FindGroup()->GetDockWindow();
    Place(3, kDockBarRight, In(1, 50, 50));
    EXPECT_TRUE(PumpUntil([&] { return !emptied; }));
    EXPECT_EQ(Lines(kDockBarLeft), "");

    m_docking.ShowDockingWindow(2, FALSE);
    EXPECT_EQ(Lines(kDockBarRight), "(1 3)");
    EXPECT_EQ(Lines(kDockBarHiddenRight), "(2)");
    // The page returns to the group it left, at the end: "(1 2 3)" has become "(1 3 2)".
    m_docking.ToggleDockingWindow(RUNTIME_CLASS(LayoutPageB));
    EXPECT_EQ(Lines(kDockBarRight), "(1 3 2)");
    EXPECT_EQ(Lines(kDockBarHiddenRight), "");
}

TEST_F(DockerLayout, AHiddenPageFindsItsGroupAfterALoad) {
    Add<LayoutPageA>(1, kDockBarRight);
    Add<LayoutPageB>(2, kDockBarRight);
    Add<LayoutPageC>(3, kDockBarLeft);
    m_docking.ShowDockingWindow(2, FALSE);
    Reload();
    // The second round saves a layout that was itself loaded, with page 2 still hidden, so the tie
    // to its group has to survive without the page ever being shown.
    Reload();
    m_docking.ShowDockingWindow(2, TRUE);
    EXPECT_EQ(Lines(kDockBarRight), "(1 2)");
    EXPECT_EQ(Lines(kDockBarLeft), "(3)");
}

TEST_F(DockerLayout, APageThatWasNeverShownCanBeMovedAndDestroyed) {
    Add<LayoutPageA>(1, kDockBarRight);
    Add<LayoutPageB>(2, kDockBarRight);
    Add<LayoutPageC>(3, kDockBarRight);
    Reload();
    // After a load a page behind the active one has no window yet. Page 3 was added last and is in
    // front, so destroying page 2 has to work without a window.
    ASSERT_EQ(Docker(2).GetDockHwnd(), nullptr);

    m_docking.DestroyDockingObject(2);
    EXPECT_EQ(CountedDocker::alive, 2);
    Place(1, kDockBarLeft, {});
    EXPECT_EQ(Lines(kDockBarLeft), "(1)");
    EXPECT_EQ(Lines(kDockBarRight), "(3)");
}

TEST_F(DockerLayout, FloatingAllReplacesEveryDockedAndHiddenDocker) {
    Add(1, kDockBarTop);
    Add<LayoutPageA>(2, kDockBarRight);
    Add<LayoutPageB>(3, kDockBarRight);
    m_docking.ShowDockingWindow(1, FALSE);

    WZorvaDockingManager::FloatAllDockObj();
    // The group is split, each page floating in a group of its own. The count of 3 shows that no
    // replaced docker is left over.
    EXPECT_EQ(Lines(kDockBarFloating), "1 (2) (3)");
    EXPECT_EQ(CountedDocker::alive, 3);
}

TEST_F(DockerLayout, HidingAllDockingBringsBackOnlyWhatWasVisible) {
    Add(1, kDockBarLeft);
    const CWnd* shown = Add(2, kDockBarFloating, {300, 200}).FindFloatFrame();
    CWnd* hidden = Add(3, kDockBarFloating, {500, 200}).FindFloatFrame();
    // Hidden behind the manager's back, so the manager has to note what was visible when it hides
    // everything, or the second call would bring this frame back too.
    hidden->ShowWindow(SW_HIDE);

    m_docking.ShowHideDockingWindows();
    EXPECT_FALSE(shown->IsWindowVisible() || Bar(kDockBarLeft).IsWindowVisible());
    m_docking.ShowHideDockingWindows();
    EXPECT_TRUE(shown->IsWindowVisible() && Bar(kDockBarLeft).IsWindowVisible());
    EXPECT_FALSE(hidden->IsWindowVisible());
}

TEST_F(DockerLayout, AFloatingDockerComesBackWhereItWas) {
    const CRect frame = Add(1, kDockBarFloating, {300, 200}).FindFloatFrame()->GetWindowRect();
    m_docking.ToggleDockingWindow(1);
    m_docking.ToggleDockingWindow(1);
    EXPECT_EQ(Docker(1).FindFloatFrame()->GetWindowRect(), frame);
}

TEST_F(DockerLayout, AHiddenPositionReadsTheDefaultOfItsVisibleOne) {
    CRect last;
    // The docker was never at the bottom, so there is no stored rectangle, and the answer is the
    // default with the dialog's own size.
    Add(1, kDockBarLeft).GetLastRect(kDockBarHiddenBottom, last);
    EXPECT_EQ(last.Size(), CSize(160, 300));
}

TEST_F(DockerLayout, AMadeUpIdIsTheAddressUnlessThatIsTaken) {
    const auto addressOf = [](WZorvaDockObj* docker) {
        return static_cast<int>(reinterpret_cast<INT_PTR>(docker));
    };
    WZorvaDockObj* first = m_docking.ConstructDockingObject(RUNTIME_CLASS(LayoutDialog));
    WZorvaDockObj* second = m_docking.ConstructDockingObject(RUNTIME_CLASS(LayoutDialog));
    EXPECT_EQ(m_docking.CreateDockingObject(first, kDockBarLeft), addressOf(first));

    // Gives the first docker the ID that the second would make from its address. If the second
    // took it all the same, the lookup would find two dockers under one ID.
    first->SetID(addressOf(second));
    EXPECT_EQ(&Docker(m_docking.CreateDockingObject(second, kDockBarLeft)), second);
}

TEST_F(DockerLayout, AFailedCreationAnswersZeroAndLeavesNothing) {
    EXPECT_EQ(m_docking.CreateDockingObject(RUNTIME_CLASS(CWnd), kDockBarLeft), 0);
    LayoutDialog::failCreation = true;
    // This class passes the type check and fails only when its window is created, so the
    // constructed object has to be deleted again and ID 5 set free.
    EXPECT_EQ(m_docking.CreateDockingObject(RUNTIME_CLASS(LayoutDialog), kDockBarLeft, {}, 5), 0);
    EXPECT_EQ(m_docking.CreateDockingObject(RUNTIME_CLASS(LayoutDialog), kDockBarFloating), 0);
    EXPECT_EQ(CountedDocker::alive, 0);
    EXPECT_FALSE(m_docking.DoesWindowExist(5));
}

TEST_F(DockerLayout, RandomOperationsKeepEveryDockerInOnePlace) {
    // An ID is the index here plus one, so a docker is always created with the same class. Dialogs
    // may repeat, but each page class appears once, as a layout holds only one page of a class.
    const std::vector<CRuntimeClass*> classes = {RUNTIME_CLASS(LayoutDialog), RUNTIME_CLASS(LayoutDialog),
                                                 RUNTIME_CLASS(LayoutDialog), RUNTIME_CLASS(LayoutPageA),
                                                 RUNTIME_CLASS(LayoutPageB),  RUNTIME_CLASS(LayoutPageC),
                                                 RUNTIME_CLASS(LayoutPageD)};
    // The seed is fixed and the numbers come from a plain remainder, so a failing step can be run
    // again with the same operations.
    std::mt19937 random(20240607);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    std::multiset<int> expected;
    m_frame->ShowWindow(SW_HIDE);  // Painting would take most of the time.

    for (int step = 0; step < 2000 && !HasFailure(); ++step) {
        const int id = 1 + below(std::ssize(classes));
        const int other = 1 + below(std::ssize(classes));
        const int operation = below(20);
        const auto position = static_cast<DockBarPos>(below(kVisibleDockBarCount));
        const CPoint point{below(1000), below(700)};
        SCOPED_TRACE(testing::Message()
                     << "step " << step << ", operation " << operation << ", docker " << id);

        // A missing docker is created whatever the operation is, so the branches below can count
        // on docker id existing.
        if (!expected.contains(id)) {
            expected.insert(m_docking.CreateDockingObject(classes[id - 1], position, point, id));
        } else if (operation < 4) {
            Place(id, position, point);
        } else if (operation < 9) {
            // Drops the docker on the middle of another, which may be itself; pages group this
            // way. A missing or hidden target makes the step do nothing.
            if (expected.contains(other) && !m_docking.IsWindowHidden(other))
                Place(id, Docker(other).GetDockPos(), In(other, 50, 50));
        } else if (operation < 11) {
            // A dialog has no group, which is fine. Operation 9 hides the whole group and 10 moves
            // it.
            WZorvaDockObj* group = Docker(id).FindGroup();
            EXPECT_TRUE(!group ||
                        (operation == 9 ? m_docking._ShowDockingWindow(group, FALSE)
                                        : Bar(position).PlaceDockObj(group, point, FALSE, nullptr)));
        } else if (operation < 15) {
            const BOOL wasHidden = m_docking.IsWindowHidden(id);
            EXPECT_TRUE(m_docking.ToggleDockingWindow(id));
            EXPECT_NE(m_docking.IsWindowHidden(id), wasHidden);
        } else if (operation == 15) {
            m_docking.ActivateDockObject(id);
            EXPECT_FALSE(m_docking.IsWindowHidden(id) || m_docking.IsWindowMinimized(id));
        } else if (operation == 16) {
            Bar(position).MinimizeBar();
        } else if (operation < 19) {
            m_docking.DestroyDockingObject(id);
            expected.erase(id);
        } else {
            // The lines of the four sides have to survive saving and loading exactly.
            std::map<DockBarPos, std::string> before;
            for (const DockBarPos side : kDockBarSides) before[side] = Lines(side);
            Reload();
            for (const DockBarPos side : kDockBarSides) EXPECT_EQ(Lines(side), before[side]);
        }
        PumpMessages();

        std::multiset<int> found;
        for (int number = 0; number < kDockBarCount; ++number)
            ExpectSoundBar(static_cast<DockBarPos>(number), found);
        // After every step each docker is on exactly one bar, and no object lives on outside the
        // layout.
        EXPECT_EQ(found, expected);
        EXPECT_EQ(CountedDocker::alive, std::ssize(expected));
    }
}

}  // namespace
