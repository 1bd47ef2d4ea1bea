// The host's operations on where a bar stands.
#include "zrvui/toolbars/toolbar.h"

#include <algorithm>

#include "framework/dock_bar.h"
#include "toolbars/bar/bar_side.h"
#include "toolbars/upcalls.h"

namespace {

using Row = std::vector<CControlBar*>;

std::vector<Row> RowsOf(const CDockBar& dockBar) {
    std::vector<Row> rows;
    Row row;
    for (CControlBar* slot : dockBar.m_arrBars) {
        if (slot) {
            row.push_back(slot);
        } else if (!row.empty()) {
            rows.push_back(std::exchange(row, {}));
        }
    }
    return rows;
}

// The line and the offset of a bar; -1 for both when the dock bar does not hold it.
std::pair<int, int> FindInRows(const CDockBar* dockBar, const CControlBar* bar) {
    const std::vector<Row> rows = dockBar ? RowsOf(*dockBar) : std::vector<Row>();
    for (auto row = rows.begin(); row != rows.end(); ++row) {
        if (const auto found = std::ranges::find(*row, bar); found != row->end()) {
            return {static_cast<int>(row - rows.begin()), static_cast<int>(found - row->begin())};
        }
    }
    return {-1, -1};
}

// The screen rectangle that docks a bar before the one at the offset, or after the last of the row.
CRect PlaceInRow(const Row& row, size_t offset, bool horizontal) {
    const bool afterLast = offset >= row.size();
    CRect rect = (afterLast ? row.back() : row[offset])->GetWindowRect();
    LONG& start = horizontal ? rect.left : rect.top;
    LONG& end = horizontal ? rect.right : rect.bottom;
    start = afterLast ? end : start - 1;
    end = INT_MAX;
    return rect;
}

}  // namespace

CDockBar* WZorvaToolBar::GetDockBar(CFrameWnd* frame, DockPosition side) {
    if (!frame || side == DockPosition::Floating) return nullptr;
    return dynamic_cast<CDockBar*>(frame->GetControlBar(DockPosToDockLoc(side)));
}

UINT WZorvaToolBar::GetPositionFlags() {
    return SideBits(m_dock.position) | (IsVisible() ? kBarVisible : 0);
}

BOOL WZorvaToolBar::GetToolBarPosition(BarKey key, UINT& flags, int& line, int& offset, CPoint& topLeft,
                                       int& floatWidth, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    if (!bar) return FALSE;
    flags = bar->GetPositionFlags();
    std::tie(line, offset) = bar->IsFloating() ? std::pair(0, 0) : FindInRows(bar->m_pDockBar, bar);
    topLeft = bar->GetWindowRect().TopLeft();
    floatWidth = bar->GetFloatWidth();
    return TRUE;
}

BOOL WZorvaToolBar::GetToolBarPosition(UINT barId, CRect& windowRect, UINT& flags, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(barId, frame);
    if (!bar) return FALSE;
    windowRect = bar->GetWindowRect();
    flags = bar->GetPositionFlags();
    return TRUE;
}

BOOL WZorvaToolBar::FloatToolBar(BarKey key, CPoint screenPoint, int width, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    if (!bar) return FALSE;
    bar->SetFloatWidth(width < 0 ? kUnlimitedWidth : width);
    // A bar that floats already is only moved, so its frame has to take the new width here.
    if (CFrameWnd* floating = bar->GetFloatingFrame()) floating->RecalcLayout();
    ZRVUIFloatControlBar(bar->m_frame, bar, screenPoint, CBRS_ALIGN_TOP);
    return TRUE;
}

BOOL WZorvaToolBar::DockToolBar(BarKey key, DockPosition side, int line, int offset, CWnd* frame) {
    WZorvaToolBar* bar = FindToolbar(key, frame);
    return bar && bar->DockToolBarHelper(side, line, offset);
}

BOOL WZorvaToolBar::DockToolBarHelper(DockPosition side, int line, int offset) {
    const CDockBar* dockBar = GetDockBar(m_frame, side);
    if (!dockBar) return FALSE;

    const std::vector<Row> rows = RowsOf(*dockBar);
    std::optional<CRect> place;
    if (!rows.empty() && offset >= 0) {
        const Row& row = line >= 0 && line < std::ssize(rows) ? rows[line] : rows.back();
        place = PlaceInRow(row, offset, !IsVerticalPosition(side));
    }
    ZRVUIDockControlBar(m_frame, this, DockPosToDockLoc(side), place ? &*place : nullptr);
    m_frame->RecalcLayout();
    UpdateToolBar();
    return TRUE;
}
