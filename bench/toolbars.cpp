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
    const LibraryBars ours;
    LibraryBars::buttonsDrawn = LibraryBars::handlersCalled = 0;
    ours.Update();
    Require(LibraryBars::handlersCalled == kButtons, "a pass asks about every button");

    Compare("update", 1.0, {[&] { ours.Update(); }}, {[&] { peer.Update(); }});
    DrainMessages();
    ReportCount("update_buttons_painted", LibraryBars::buttonsDrawn, 0);
});

double UpdateTimeWith(int barCount) {
    const LibraryBars bars(barCount);
    LibraryBars::handlersCalled = 0;
    bars.Update();
    Require(LibraryBars::handlersCalled == barCount * kButtonsPerBar, "a pass asks about every button");
    return MedianTime({[&] { bars.Update(); }});
}

// The library is its own peer. One set exists at a time, so that the large one cannot slow the small one
// down.
const Workload kGrowth("growth", [] {
    const double withFew = UpdateTimeWith(kBars);
    ReportTimes("growth", 12, UpdateTimeWith(10 * kBars), withFew);
});

}  // namespace
