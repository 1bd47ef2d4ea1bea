// How the keyboard focus enters a frame's bars, and passes from one to the next.
#include <algorithm>
#include <array>

#include "framework/dock_bar.h"
#include "zrvui/toolbars/status_bar.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// A place of the frame where the focus can meet bars.
struct Stop {
    DockPosition side;
    bool statusBar = false;

    bool operator==(const Stop&) const = default;
};

constexpr Stop kFloatingStop{DockPosition::Floating};
constexpr std::array<Stop, 7> kStops = {{{DockPosition::Top, true},
                                         {DockPosition::Top},
                                         {DockPosition::Left},
                                         {DockPosition::Bottom},
                                         {DockPosition::Bottom, true},
                                         {DockPosition::Right},
                                         kFloatingStop}};

Stop StopOf(const WZorvaToolBar& bar) {
    if (&bar != WZorvaToolBar::GetStatusBar()) return {bar.GetDockPosition()};
    return {bar.GetBarStyle() & CBRS_ALIGN_TOP ? DockPosition::Top : DockPosition::Bottom, true};
}

// What a walk in that direction meets after `start`: the whole sequence when `start` is not in it.
template <class Range, class Element>
std::vector<Element> After(const Range& sequence, Element start, bool forward) {
    std::vector<Element> rest(sequence.begin(), sequence.end());
    if (!forward) std::ranges::reverse(rest);
    if (const auto found = std::ranges::find(rest, start); found != rest.end())
        rest.erase(rest.begin(), found + 1);
    return rest;
}

// Hidden bars are included.
WZorvaToolBarArray BarsAt(Stop stop, CFrameWnd* frame) {
    WZorvaToolBarArray bars;
    if (stop.statusBar) {
        WZorvaToolBar* statusBar = WZorvaToolBar::GetStatusBar();
        if (statusBar && StopOf(*statusBar) == stop) bars.push_back(statusBar);
    } else if (const CDockBar* dockBar = WZorvaToolBar::GetDockBar(frame, stop.side)) {
        for (CControlBar* slot : dockBar->m_arrBars) {
            if (auto* bar = dynamic_cast<WZorvaToolBar*>(slot)) bars.push_back(bar);
        }
    } else if (const WZorvaToolBarArray* all = WZorvaToolBar::GetToolBarArray(frame);
               all && stop == kFloatingStop) {
        std::ranges::copy_if(*all, std::back_inserter(bars), &WZorvaToolBar::IsFloating);
    }
    return bars;
}

// Focuses the first item of the nearest bar at the stop that has one, going on from `start` if it is there.
bool FocusBarAt(Stop stop, CFrameWnd* frame, bool forward, WZorvaToolBar* start = nullptr) {
    for (WZorvaToolBar* bar : After(BarsAt(stop, frame), start, forward)) {
        if (WZorvaToolBarItem* item = bar->IsVisible() ? bar->GetFirstItem() : nullptr) {
            bar->SetFocusItem(item);
            return true;
        }
    }
    return false;
}

bool EnterBars(CFrameWnd* frame, bool forward) {
    return std::ranges::any_of(After(kStops, Stop{DockPosition::Current}, forward),
                               [&](Stop stop) { return FocusBarAt(stop, frame, forward); });
}

}  // namespace

BOOL WZorvaToolBar::GetFocusFirst(DockPosition first, DockPosition second) {
    const auto secondPlace = std::ranges::find(kStops, Stop{second});
    return secondPlace != kStops.end() && std::ranges::find(kStops, Stop{first}) < secondPlace;
}

BOOL WZorvaToolBar::SetToolBarFocus(UINT barId, CWnd* frame) {
    // The caller is a keyboard hook, for which the thread's own key state may not be up to date.
    if (barId == kAnyToolBar)
        return EnterBars(dynamic_cast<CFrameWnd*>(FrameOrMain(nullptr)), GetAsyncKeyState(VK_SHIFT) >= 0);

    WZorvaToolBar* bar = FindToolbar(barId, frame);
    WZorvaToolBarItem* item = bar && bar->IsVisible() ? bar->GetFirstWindowItem() : nullptr;
    if (item && !item->CanHaveFocus()) item = bar->GetNextFocusItem(item, TRUE);
    if (!item || !item->CanHaveFocus()) return FALSE;
    bar->FocusWindowItem(*item);
    return TRUE;
}

BOOL WZorvaToolBar::SetWindowItemFocus(UINT commandId, CWnd* frame) {
    WZorvaToolBarArray bars = BarsOf(frame);
    if (m_pStatusBar) bars.push_back(m_pStatusBar);
    for (WZorvaToolBar* bar : bars) {
        if (!bar->IsVisible()) continue;
        for (WZorvaToolBarItem* item : bar->CurrentItems()) {
            if (item->GetID() != commandId || !item->IsWindow() || !item->IsItemEnabled()) continue;
            bar->FocusWindowItem(*item);
            return TRUE;
        }
    }
    return FALSE;
}

// The update comes first, because it passes over a bar that the user is typing in.
void WZorvaToolBar::FocusWindowItem(WZorvaToolBarItem& item) {
    OnUpdateCmdUI(dynamic_cast<CFrameWnd*>(GetOwner()), TRUE);
    item.SetItemFocus();
}

void WZorvaToolBar::ChangeToolBarFocus(BOOL forward) {
    if (IsFloating()) {
        if (SetFocusOnAFloatingDockBar(forward) || SetFocusToToolBarOnDiffDockBar(forward)) return;
    } else {
        if (this != m_pStatusBar && SetFocusToNextToolBar(forward, m_dock.position)) return;
        if (SetFocusToToolBarOnDiffDockBar(forward) || (forward && SetFocusOnAFloatingDockBar(forward)))
            return;
    }
    if (!m_frame) return;
    m_frame->SetFocus();
    m_frame->PostMessage(WM_SYSCOMMAND, SC_KEYMENU);
}

BOOL WZorvaToolBar::SetFocusToNextToolBar(BOOL forward, DockPosition side) {
    return FocusBarAt({side}, m_frame, forward, this);
}

BOOL WZorvaToolBar::SetFocusToToolBarOnDiffDockBar(BOOL forward) {
    return std::ranges::any_of(After(kStops, StopOf(*this), forward), [&](Stop stop) {
        if (stop.statusBar) return SetFocusToStatusBar(stop.side == DockPosition::Bottom) != FALSE;
        return stop != kFloatingStop && FocusBarAt(stop, m_frame, forward);
    });
}

BOOL WZorvaToolBar::SetFocusOnAFloatingDockBar(BOOL forward) {
    if (FocusBarAt(kFloatingStop, m_frame, forward, this)) return TRUE;
    const auto isShownDocked = [](WZorvaToolBar* bar) { return !bar->IsFloating() && bar->IsVisible(); };
    return !forward && std::ranges::none_of(BarsOf(m_frame), isShownDocked) && SetFocusToStatusBar(TRUE);
}

BOOL WZorvaToolBar::SetFocusToStatusBar(BOOL atBottom) {
    return FocusBarAt({atBottom ? DockPosition::Bottom : DockPosition::Top, true}, m_frame, true);
}
