/*
 * Builds docking configuration files byte by byte and compares them with what the docking manager
 * saves and loads. The builders nest: a header, then a body with an entry for each bar, whose
 * dockers are records or groups of records. The fixture writes such bytes to the configuration
 * path and loads them, or saves the layout and reads the bytes back. Record and Group give the
 * shape of version 2, so files made with them need Header(2), while a save writes version 3.
 */
#include <map>
#include <string_view>

#include "support/config_bytes.h"
#include "tests/docking/dockers/docker_host.h"

namespace {

// A file can name this class because it can be created dynamically, but it is no docker. Its
// constructor fails the test, so a loader has to check the class before it makes the object.
class Bystander : public CObject {
    DECLARE_DYNCREATE(Bystander);

public:
    Bystander() { ADD_FAILURE() << "A class that is no docker was constructed"; }
};

IMPLEMENT_DYNCREATE(Bystander, CObject);

Bytes Header(int version = 3) {
    return ConfigHeader("Docking Config File", 0x014E0546, version);
}

Bytes Rect(const CRect& rect) {
    return Int32(rect.left) + Int32(rect.top) + Int32(rect.right) + Int32(rect.bottom);
}

// The layout of MFC's CRuntimeClass::Store: a 16-bit schema, which is 0xFFFF for a class from
// IMPLEMENT_DYNCREATE, the length, and the name without a terminator.
Bytes Class(std::string_view name) {
    return Int16(0xFFFF) + Int16(static_cast<int>(name.size())) + Text(name);
}

// As version 2 has it.
Bytes Record(std::string_view name, int id, int position = kDockBarLeft, int line = 0, int width = 120) {
    Bytes bytes = Class(name) + Int32(id) + Int32(position) + Int32(0) + Int32(line);
    for (int rect = 0; rect < 9; ++rect) bytes = bytes + Rect({0, 0, width, 200});
    return bytes;
}

// Only the group's own record and its two numbers. The caller appends the page records directly
// after it, and a count that disagrees with them makes a damaged file.
Bytes Group(int count, int active, int line = 0) {
    return Record("WZorvaDockPSheet", 0, kDockBarLeft, line) + Int32(count) + Int32(active);
}

// A body in which only the left bar has dockers.
Bytes Body(int count = 0, const Bytes& dockers = {}) {
    Bytes bytes;
    // An empty bar takes three 32-bit numbers, 12 bytes, so the ten bars make the 120 bytes that
    // HasTheseBytes expects.
    for (int position = 0; position < kDockBarCount; ++position) {
        bytes = bytes + Int32(position) + Int32(0) +
                (position == kDockBarLeft ? Int32(count) + dockers : Int32(0));
    }
    return bytes;
}

class DockerFile : public DockerTest {
protected:
    BOOL Load(const Bytes& file) {
        WriteFileBytes(ConfigPath("dcks"), file);
        return m_docking.LoadDockingConfiguration();
    }

    Bytes Save() {
        m_docking.SaveDockingConfiguration();
        return ReadFileBytes(ConfigPath("dcks"));
    }
};

TEST_F(DockerFile, HasTheseBytes) {
    EXPECT_EQ(Body().size(), 120U);
    EXPECT_EQ(Save(), Header() + Body());

    WZorvaDockObj& docker = Add(7, kDockBarLeft);
    docker.SetCustomData(6);
    docker.SetGroupID(9);
    docker.SetLastRect(kDockBarFloating, {1, 1, 2, 2});
    docker.SetLastRect(kDockBarTop, {2, 2, 3, 3});
    docker.SetLastRect(kDockBarRight, {3, 3, 4, 4});
    docker.SetLastRect(kDockBarBottom, {4, 4, 5, 5});
    const Bytes now = Rect(RectOf(7));
    const Bytes standard = Rect(docker.GetDefaultRect(kDockBarLeft));
    // Nine rectangles follow the line number. The current one stands first and again in the place
    // of the left bar, and the default fills the places that were never set. The three numbers at
    // the end, custom data, group ID and a 0, are what a version 2 record lacks.
    const Bytes record = Class("LayoutDialog") + Int32(7) + Int32(2) + Int32(0) + Int32(0) + now + standard +
                         standard + standard + Rect({1, 1, 2, 2}) + Rect({2, 2, 3, 3}) + now +
                         Rect({3, 3, 4, 4}) + Rect({4, 4, 5, 5}) + Int32(6) + Int32(9) + Int32(0);
    EXPECT_EQ(Save(), Header() + Body(1, record));
}

TEST_F(DockerFile, AMissingOrRefusedFileKeepsTheLayout) {
    Add(1, kDockBarLeft);
    EXPECT_FALSE(m_docking.LoadDockingConfiguration());
    EXPECT_FALSE(Load(ConfigHeader("Docking Config File", 1, 3) + Body()));
    EXPECT_EQ(Lines(kDockBarLeft), "1");
}

TEST_F(DockerFile, LoadsVersionTwoAndPassesOverUnknownPages) {
    ASSERT_TRUE(Load(Header(2) + Body(3, Record("LayoutDialog", 1) + Group(1, 0, 1) + Record("Gone", 2) +
                                             Group(3, 99, 2) + Record("LayoutPageA", 3) + Record("Gone", 4) +
                                             Record("LayoutPageB", 5))));
    EXPECT_EQ(Lines(kDockBarLeft), "1|(3 5)");
    EXPECT_EQ(RectOf(1).Width(), 120);
    EXPECT_EQ(Docker(3).GetGroupID(), 0);
    EXPECT_TRUE(Docker(3).GetDockHwnd() || Docker(5).GetDockHwnd());
}

TEST_F(DockerFile, DamageEmptiesTheLayout) {
    const Bytes good = Record("LayoutDialog", 1);
    // One byte less than a whole body, so the loader runs out of data only in the last bar, after
    // docker 1 was read.
    Bytes cut = Body(1, good);
    cut.pop_back();
    // Bars count from 0 to 9, so 10 is the first impossible one. An unknown class is damage when
    // it stands directly on a bar, although a group passes over it.
    const std::map<std::string, Bytes> cases = {
        {"cut short", cut},
        {"no such bar", Int32(10) + Body()},
        {"a bar twice", Int32(0) + Int32(0) + Int32(0) + Body()},
        {"negative count", Body(-1)},
        {"huge count", Body(0x7FFFFFFF, good)},
        {"unknown class", Body(2, good + Record("Gone", 2))},
        {"no docker", Body(1, Record("Bystander", 1))},
        {"no docker in a group", Body(1, Group(1, 0) + Record("Bystander", 1))},
        {"page outside a group", Body(1, Record("LayoutPageA", 1))},
        {"position of another bar", Body(1, Record("LayoutDialog", 1, kDockBarTop))},
        {"impossible position", Body(1, Group(1, 0) + Record("LayoutPageA", 1, 77))},
        {"impossible size", Body(1, Record("LayoutDialog", 1, kDockBarLeft, 0, 0x7FFFFFFF))},
        {"negative page count", Body(1, Group(-1, 0))},
        {"page twice",
         Body(2, Group(1, 0) + Record("LayoutPageA", 1) + Group(1, 0) + Record("LayoutPageA", 2))},
    };
    for (const auto& [name, body] : cases) {
        SCOPED_TRACE(name);
        // Each case starts with a docker in place, so a count of 0 afterwards shows that both the
        // old layout and the half-loaded one are gone.
        Add(9, kDockBarFloating);
        EXPECT_FALSE(Load(Header(2) + body));
        EXPECT_EQ(CountedDocker::alive, 0);
        EXPECT_EQ(Bar(kDockBarLeft).GetWindowRect().Width(), 0);
    }
}

TEST_F(DockerFile, EveryDockerKeepsItsPlaceAndSize) {
    ASSERT_TRUE(Load(Header(2) + Body(2, Record("LayoutDialog", 1) + Record("LayoutDialog", 2))));
    Add<LayoutPageA>(3, kDockBarRight);
    Add<LayoutPageB>(4, kDockBarRight);
    Add(5, kDockBarFloating, {300, 200}).FindFloatFrame()->MoveWindow(CRect(310, 210, 560, 400));
    Add<LayoutPageC>(6, kDockBarFloating, {400, 450}).FindFloatFrame()->MoveWindow(CRect(410, 460, 660, 650));
    std::map<int, CRect> before;
    for (int id = 1; id <= 6; ++id) before[id] = RectOf(id);
    // Looks the dockers up by ID each time, because every reload replaces the objects.
    const auto expectAsBefore = [&](const char* when) {
        for (const auto& [id, rect] : before) EXPECT_EQ(RectOf(id), rect) << when << ", docker " << id;
    };

    Reload();
    expectAsBefore("loaded");

    for (const DockBarPos side : kDockBarSides) Bar(side).MinimizeBar();
    Reload();
    EXPECT_TRUE(m_docking.IsWindowMinimized(1));
    // MinimizeBar toggles, so the second call opens the sides again and the old rectangles can be
    // compared.
    for (const DockBarPos side : kDockBarSides) Bar(side).MinimizeBar();
    expectAsBefore("loaded collapsed");

    m_docking._ShowDockingWindow(Docker(3).FindGroup(), FALSE);
    for (const int id : {5, 6}) m_docking.ShowDockingWindow(id, FALSE);
    Reload();
    // A docker that was hidden when saved has no window after the load; showing it creates the
    // window, which then has to take the saved rectangle.
    EXPECT_EQ(Docker(5).GetDockHwnd(), nullptr);
    m_docking._ShowDockingWindow(Docker(3).FindGroup(), TRUE);
    for (const int id : {5, 6}) m_docking.ShowDockingWindow(id, TRUE);
    expectAsBefore("loaded hidden");
}

}  // namespace
