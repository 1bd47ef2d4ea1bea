#include "toolbars/dock/bar_organizer.h"

#include <algorithm>
#include <ranges>

#include "framework/dock_bar.h"
#include "toolbars/upcalls.h"

CRect WDockLocation::RectOf(const WZorvaToolBar* bar, bool useSaved) const {
    return AsHorizontal(bar->_GetBarRect(useSaved), IsHorizontal());
}

void WDockLocation::AddBar(WZorvaToolBar* bar, bool useSaved) {
    const CRect rect = RectOf(bar, useSaved);
    const auto start = [&](const WBarRow& row) { return RectOf(row.front(), useSaved).top; };
    const auto row =
        std::ranges::find_if(m_rows, [&](const WBarRow& other) { return rect.top <= start(other); });
    if (row == m_rows.end() || rect.top < start(*row)) {
        m_rows.insert(row, WBarRow{bar});
        return;
    }
    const auto isFurther = [&](const WZorvaToolBar* other) {
        return RectOf(other, useSaved).left > rect.left;
    };
    row->insert(std::ranges::find_if(*row, isFurther), bar);
}

void WDockLocation::PlaceBars(CFrameWnd& frame) {
    const CWnd* dockBar = WZorvaToolBar::GetDockBar(&frame, m_side);
    if (!dockBar) return;

    for (WZorvaToolBar* bar : m_rows | std::views::join) {
        const CRect saved = bar->_GetBarRect(TRUE);
        const bool hasPlace = saved.top != kNoDockedPlace;
        const CRect place = hasPlace ? dockBar->ClientToScreen(saved) : CRect();
        ZRVUIDockControlBar(&frame, bar, WZorvaToolBar::DockPosToDockLoc(m_side),
                            hasPlace ? &place : nullptr);
    }
}

void WDockLocation::ReflowRows(CFrameWnd& frame) {
    const CWnd* dockBar = WZorvaToolBar::GetDockBar(&frame, m_side);
    if (!dockBar || dockBar->GetWindowRect().IsRectEmpty() || !dockBar->IsWindowVisible()) return;

    const auto onScreen = [&](const CWnd* window) {
        return AsHorizontal(window->GetWindowRect(), IsHorizontal());
    };
    const CRect side = onScreen(dockBar);
    // A bar that starts in sight may still have buttons past the end, out of reach; it goes on too, unless it
    // starts its row already, where another row would give it no more room.
    const auto sticksOut = [&](WZorvaToolBar* bar) {
        const CRect rect = onScreen(bar);
        if (rect.left + kBarBorder > side.right) return true;
        CRect items;
        bar->GetActiveRect(items);
        const bool startsRow = rect.left + kBarBorder <= side.left;
        return !startsRow && AsHorizontal(bar->ClientToScreen(items), IsHorizontal()).right > side.right;
    };

    // A moved bar joins a later row, where it may push others past the end in turn.
    for (size_t index = 0; index < m_rows.size();) {
        WBarRow overflow;
        std::ranges::copy_if(m_rows[index], std::back_inserter(overflow), sticksOut);
        const bool wholeRow = overflow.size() == m_rows[index].size();

        for (WZorvaToolBar* bar : overflow | std::views::reverse) MoveToNextRow(frame, *dockBar, bar);
        // When the whole row has gone, the row that took its bars has its index now.
        if (!wholeRow || sticksOut(overflow.front())) ++index;
    }
}

int WDockLocation::NextRowTop(CFrameWnd& frame, const CWnd& dockBar, const WBarRow& row) const {
    const auto height = [this](const WZorvaToolBar* bar) { return RectOf(bar, false).Height(); };
    const int top =
        RectOf(row.front(), false).top + std::ranges::max(row | std::views::transform(height)) - kBarBorder;

    const CWnd* palette = WZorvaToolBar::GetPalette(&frame, m_side);
    if (!palette) return top;
    const CRect taken = AsHorizontal(dockBar.ScreenToClient(palette->GetWindowRect()), IsHorizontal());
    return taken.top < top && top < taken.bottom ? taken.bottom - kBarBorder : top;
}

void WDockLocation::MoveToNextRow(CFrameWnd& frame, const CWnd& dockBar, WZorvaToolBar* bar) {
    WBarRow& row =
        *std::ranges::find_if(m_rows, [bar](const WBarRow& bars) { return std::ranges::count(bars, bar); });
    const CRect rect(CPoint(-kBarBorder, NextRowTop(frame, dockBar, row)), RectOf(bar, false).Size());
    const CRect place = dockBar.ClientToScreen(AsHorizontal(rect, IsHorizontal()));
    ZRVUIDockControlBar(&frame, bar, WZorvaToolBar::DockPosToDockLoc(m_side), &place);

    frame.RecalcLayout();
    // A palette may take its size from the room that the first layout left it.
    if (WZorvaToolBar::GetPalette(&frame, m_side)) frame.RecalcLayout();

    std::erase(row, bar);
    std::erase_if(m_rows, std::ranges::empty);
    AddBar(bar, false);
}

void WFloatLocation::PlaceBars(CFrameWnd& frame) {
    for (WZorvaToolBar* bar : m_bars) {
        const BarPlace& saved = bar->m_savedPlace;
        ZRVUIFloatControlBar(&frame, bar, saved.floatPosition, CBRS_ALIGN_TOP);
        bar->m_dock.dockedRect = saved.dockedRect;
        bar->m_dock.previousPosition = saved.previousPosition;
    }
}

void WBarOrganizer::Initialize(CWnd* frame, WZorvaToolBarArray* bars) {
    if (m_busy) return;
    m_frame = frame->AsFrame();
    m_bars = bars;
}

void WBarOrganizer::Arrange(bool useSaved, void (WBarLocation::*step)(CFrameWnd&)) {
    if (m_busy || !m_frame) return;
    const ScopedValue busy(m_busy, true);

    for (WZorvaToolBar* bar : *m_bars) {
        if (useSaved || bar->m_pDockBar) LocationOf(bar->_GetDockLocation(useSaved)).AddBar(bar, useSaved);
    }
    WBarLocation* const locations[] = {&m_top, &m_bottom, &m_left, &m_right, &m_floating};
    for (WBarLocation* location : locations) {
        (location->*step)(*m_frame);
        location->Clear();
    }
}

WBarLocation& WBarOrganizer::LocationOf(UINT dockBarId) {
    switch (dockBarId) {
        case AFX_IDW_DOCKBAR_TOP: return m_top;
        case AFX_IDW_DOCKBAR_BOTTOM: return m_bottom;
        case AFX_IDW_DOCKBAR_LEFT: return m_left;
        case AFX_IDW_DOCKBAR_RIGHT: return m_right;
        default: return m_floating;
    }
}
