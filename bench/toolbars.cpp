// Painting bars, and the idle pass that keeps their buttons up to date.
#include "bar_sets.h"
#include "measure.h"

namespace {

constexpr int kButtons = kBars * kButtonsPerBar;

const Workload kRepaint("repaint", [] {
    const LibraryBars ours;
    LibraryBars::buttonsDrawn = 0;
    ours.Repaint();
    Require(LibraryBars::buttonsDrawn == kButtons, "a repaint draws every button");

    const SystemBars peer;
    Compare("repaint", 0.25, {[&] { ours.Repaint(); }, [&] { ours.Raise(); }},
            {[&] { peer.Repaint(); }, [&] { peer.Raise(); }});
});

const Workload kUpdate("update", [] {
    const SystemBars peer;
    LibraryBars ours;
    LibraryBars::buttonsDrawn = LibraryBars::handlersCalled = 0;
    ours.Update();
    Require(LibraryBars::handlersCalled == kButtons, "a pass asks about every button");

    Compare("update", 1.0, {[&] { ours.Update(); }}, {[&] { peer.Update(); }});
    DrainMessages();
    ReportCount("update_buttons_painted", LibraryBars::buttonsDrawn, 0);
});

// Here the library is its own peer.
const Workload kGrowth("growth", [] {
    LibraryBars few;
    LibraryBars many(10 * kBars);
    LibraryBars::handlersCalled = 0;
    many.Update();
    Require(LibraryBars::handlersCalled == 10 * kButtons, "a pass asks about every button");

    Compare("growth", 12, {[&] { many.Update(); }}, {[&] { few.Update(); }});
});

}  // namespace
