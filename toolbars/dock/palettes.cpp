// The one control bar of the host, in each frame, that the command bars keep clear of.
#include "framework/dock_bar.h"
#include "toolbars/dock/drag_geometry.h"
#include "zrvui/toolbars/toolbar.h"

std::unordered_map<const CWnd*, Watch<CControlBar>> WZorvaToolBar::m_Palettes;

// A frame has one entry, so a palette added later replaces the earlier one.
void WZorvaToolBar::AddPalette(CControlBar* palette) {
    m_Palettes[palette->GetTopLevelFrame()] = palette;
}

void WZorvaToolBar::OnPaletteMoved(CControlBar* palette) {
    // Adding it again files the palette under the frame that it is in now, before that frame's
    // bars are flowed around it.
    AddPalette(palette);
    if (CWnd* frame = palette->GetTopLevelFrame()) FlowBars(frame);
}

CControlBar* WZorvaToolBar::GetPalette(CWnd* frame) {
    const auto found = m_Palettes.find(frame);
    CControlBar* palette = found == m_Palettes.end() ? nullptr : found->second.Get();
    // A hidden palette takes no room and counts as none.
    return palette && palette->IsWindowVisible() ? palette : nullptr;
}

// Gives the frame's palette if it sits in the dock bar with this ID, and null if it sits elsewhere
// or in no dock bar.
CControlBar* WZorvaToolBar::GetPalette(CWnd* frame, UINT dockBarId) {
    CControlBar* palette = GetPalette(frame);
    const CWnd* dockBar = palette ? palette->m_pDockBar : nullptr;
    return dockBar && dockBar->GetDlgCtrlID() == static_cast<int>(dockBarId) ? palette : nullptr;
}

CControlBar* WZorvaToolBar::GetPalette(CWnd* frame, DockPosition side) {
    return GetPalette(frame, DockPosToDockLoc(side));
}

void WZorvaToolBar::AdjustDragRect(CRect& rect, UINT dockBarId) {
    // Without a visible palette on that side the rectangle stays as it was.
    if (const CWnd* palette = GetPalette(m_frame, dockBarId)) {
        rect = MoveOffPalette(rect, palette->GetWindowRect(), DockLocToDockPos(dockBarId));
    }
}
