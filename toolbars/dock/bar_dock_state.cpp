// What a command bar remembers of its places, and its moves between them.
#include <algorithm>

#include "controls/sounds.h"
#include "framework/dock_bar.h"
#include "toolbars/dock/bar_organizer.h"
#include "toolbars/upcalls.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

struct Side {
    DockPosition position;
    UINT dockBarId;
};

constexpr Side kSides[] = {{DockPosition::Top, AFX_IDW_DOCKBAR_TOP},
                           {DockPosition::Bottom, AFX_IDW_DOCKBAR_BOTTOM},
                           {DockPosition::Left, AFX_IDW_DOCKBAR_LEFT},
                           {DockPosition::Right, AFX_IDW_DOCKBAR_RIGHT}};

}  // namespace

UINT WZorvaToolBar::DockPosToDockLoc(DockPosition position) {
    const auto* side = std::ranges::find(kSides, position, &Side::position);
    return side == std::end(kSides) ? AFX_IDW_DOCKBAR_FLOAT : side->dockBarId;
}

DockPosition WZorvaToolBar::DockLocToDockPos(UINT dockBarId) {
    const auto* side = std::ranges::find(kSides, dockBarId, &Side::dockBarId);
    return side == std::end(kSides) ? DockPosition::Floating : side->position;
}

void WZorvaToolBar::SaveDockState() {
    // A new bar has been nowhere yet.
    if (!m_pDockBar) return;

    if (IsFloating()) {
        m_dock.floatPosition = GetDockingFrame()->GetWindowRect().TopLeft();
    } else {
        m_dock.dockedRect = _GetBarRect(FALSE);
    }
}

void WZorvaToolBar::UpdateDockState(UINT dockBarId) {
    const DockPosition position = DockLocToDockPos(dockBarId);
    if (position != m_dock.position) m_dock.previousPosition = std::exchange(m_dock.position, position);

    const CSize cell = CellForButton(ButtonSizeOfStyle(m_style));
    if (std::exchange(m_cell, cell) != cell) SetItemSizeDirty(TRUE);
}

CRect WZorvaToolBar::_GetBarRect(BOOL useSaved) const {
    if (useSaved) return m_savedPlace.dockedRect;
    return GetParent()->ScreenToClient(GetWindowRect());
}

UINT WZorvaToolBar::_GetDockLocation(BOOL useSaved) const {
    return useSaved ? m_savedPlace.dockBarId : DockPosToDockLoc(m_dock.position);
}

void WZorvaToolBar::RestorePreviousDockState() {
    if (IsDockingDisabled()) return;

    if (IsFloating()) {
        const bool everDocked = m_dock.previousPosition != DockPosition::Floating;
        const DockPosition side = everDocked ? m_dock.previousPosition : DockPosition::Top;
        const CWnd* dockBar = GetDockBar(m_frame, side);
        if (!dockBar) return;

        const bool hasPlace = m_dock.dockedRect.top != kNoDockedPlace;
        DockAt(side, hasPlace ? dockBar->ClientToScreen(m_dock.dockedRect) : std::optional<CRect>());
        CMNUIPlaySound(kSoundToolbarDock);
    } else {
        FloatAt(m_dock.floatPosition);
        CMNUIPlaySound(kSoundToolbarUndock);
    }
    MarkChanged();
}

void WZorvaToolBar::DockAt(DockPosition side, const std::optional<CRect>& screenRect) {
    ZRVUIDockControlBar(m_frame, this, DockPosToDockLoc(side), screenRect ? &*screenRect : nullptr);
    m_frame->RecalcLayout();
    FlowBars(m_frame);
}

void WZorvaToolBar::FloatAt(CPoint screenPoint) {
    if (IsFloating()) {
        GetDockingFrame()->SetWindowPos(nullptr, screenPoint.x, screenPoint.y, 0, 0,
                                        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    ZRVUIFloatControlBar(m_frame, this, screenPoint, (m_dwDockStyle & CBRS_FLOAT_MULTI) | CBRS_ALIGN_TOP);
    // A drag has no idle time in which the frame would close the gap.
    m_frame->RecalcLayout();
}

void WZorvaToolBar::FlowBars(CWnd* frame) {
    WZorvaToolBarArray* bars = GetToolBarArray(frame);
    if (!m_bSmartDocking || m_bOrganizing || !bars) return;

    const ScopedValue organizing(m_bOrganizing, TRUE);
    WBarOrganizer organizer;
    organizer.Initialize(frame ? frame : ZRVUIGetMainFrame(), bars);
    organizer.FlowDockedBars();
}
