// The fixture of the docker tests: a visible frame with a docking manager, and dockers that count themselves.
#pragma once

#include <string>
#include <vector>

#include "support/library_test.h"
#include "zrvui/docking.h"

struct CountedDocker {
    CountedDocker() { ++alive; }
    ~CountedDocker() { --alive; }

    static inline int alive = 0;
};

// 160 by 300 pixels.
class LayoutDialog : public WZorvaDockDialog, CountedDocker {
    DECLARE_DYNCREATE(LayoutDialog);

public:
    BOOL CanDockHere(DockBarPos position) override { return position != refusedSide; }
    BOOL CreateDockingObj(CWnd* parent, const CPoint* point) override;
    BOOL IsResizable() override { return resizable; }

    DockBarPos refusedSide = kDockBarHiddenTop;
    bool resizable = true;
    static inline bool failCreation = false;
};

class LayoutPage : public WZorvaDockPPage, CountedDocker {
protected:
    explicit LayoutPage(UINT templateId = 0);
};

// A layout can hold only one page of a class.
class LayoutPageA : public LayoutPage {
    DECLARE_DYNCREATE(LayoutPageA);
};

class LayoutPageB : public LayoutPage {
    DECLARE_DYNCREATE(LayoutPageB);
};

class LayoutPageC : public LayoutPage {
    DECLARE_DYNCREATE(LayoutPageC);
};

// Larger than the others.
class LayoutPageD : public LayoutPage {
    DECLARE_DYNCREATE(LayoutPageD);

public:
    LayoutPageD();
};

class DockerTest : public LibraryTest {
protected:
    DockerTest();
    ~DockerTest() override;

    // A point with a negative y is the middle of the bar, where a page joins the group that is there.
    template <class Kind = LayoutDialog>
    WZorvaDockObj& Add(int id, DockBarPos position, CPoint point = {-1, -1}) {
        EXPECT_EQ(m_docking.CreateDockingObject(RUNTIME_CLASS(Kind), position, point, id), id);
        PumpMessages();
        return Docker(id);
    }

    // Throws, and so fails the test, when there is no such docker.
    WZorvaDockObj& Docker(int id) const;
    WZorvaDockBar& Bar(DockBarPos position) const { return *m_docking.GetDockBar(position); }
    // The screen rectangle of a docker, or of a page's group.
    CRect RectOf(int id) const;
    // A point on a docked docker's caption, or on that of its float frame.
    CPoint CaptionOf(int id) const;
    // The IDs on a bar, such as "1 2|(3 4)": a stroke parts the lines, and brackets hold a group.
    std::string Lines(DockBarPos position) const;
    // Saves the layout and loads it again, which replaces every docker.
    void Reload();

    WZorvaSDIFrameWnd* m_frame;  // Deletes itself with its window.
    WZorvaDockingManager m_docking;
    std::vector<std::string> m_sounds;
};
