// The pop-up palette: a docked strip lifted into a frame of its own that covers the strip and reaches up to
// four lines into the frame. It closes as soon as its frame loses the activation.
#include <algorithm>

#include "framework/frame_window.h"
#include "zrvui/palettes/cell_bar.h"
#include "zrvui/palettes/cell_bar_holder.h"

// Sizes the pop-up palette, opens it and puts the bar back. LaunchPopupPalette saves m_dockPos in
// m_popupLaunchPos and marks the bar as floating; from then on GetBarSize takes its answer from
// GetPopupSize. A docked strip moves into a new frame placed over its holder, while a floating bar
// stays in its frame and is only laid out again. KillPopupPalette restores the saved position and
// undoes the same steps.
CSize WZorvaCellBar::GetPopupSize() {
    const bool fromDock = m_popupLaunchPos != kCellBarFloating;
    const CRect window = fromDock ? m_holder->GetWindowRect() : GetWindowRect();
    const bool horizontal = m_popupLaunchPos == kCellBarTop || m_popupLaunchPos == kCellBarBottom ||
                            (m_popupLaunchPos == kCellBarFloating && window.Width() > window.Height());
    const int margin = static_cast<int>(m_margin);
    const int cellCount = m_grid->GetNumberOfCells();

    CRect grid = window;
    grid.DeflateRect(margin, margin);
    m_grid->AdjustGridRect(grid);
    const int length = horizontal ? grid.Width() : grid.Height();
    // At least 1, because it is a divisor below.
    const int cell = std::max(horizontal ? m_grid->GetCellWidth() : m_grid->GetCellHeight(), 1);

    // When even the most lines cannot show every cell, the palette needs a scroll bar.
    int scroll = 0;
    if ((length / cell) * m_popupLineLimit <= cellCount)
        scroll = GetSystemMetrics(IsHoriz() ? SM_CXVSCROLL : SM_CYHSCROLL);
    const int perLine = std::max((length - scroll) / cell, 1);
    // Rounds up: 12 cells at 5 per line give 11 / 5 + 1 = 3 lines, and 10 cells give 2. No cells
    // still give one line.
    const int lines = std::min(m_popupLineLimit, (std::max(cellCount, 1) - 1) / perLine + 1);

    const CSize oneCell = m_grid->GetRequiredGridSize(1, 1);
    const int least = (horizontal ? oneCell.cx : oneCell.cy) + 2 * margin + scroll;
    CSize size;
    if (horizontal) {
        // Never shorter than the strip it covers, nor than one cell with its margins and scroll
        // bar.
        size.cx = std::max(least, window.Width());
        size.cy = m_grid->GetRequiredGridSize(WGridPickerCtrl::kAll, lines).cy + 2 * margin;
    } else {
        size.cy = std::max(least, window.Height());
        size.cx = m_grid->GetRequiredGridSize(lines, WGridPickerCtrl::kAll).cx + 2 * margin;
    }
    // RepositionControls gives such a palette no margin, so the allowance comes off again.
    if (fromDock) size -= CSize(2 * margin, 2 * margin);
    return size;
}

void WZorvaCellBar::LaunchPopupPalette() {
    if (m_popupMode || !m_hWnd) return;
    // Set before FloatCellBar, which leaves out the sizing border in popup mode.
    m_popupMode = TRUE;
    m_popupLaunchPos = m_dockPos;
    m_dockPos = kCellBarFloating;

    if (m_popupLaunchPos == kCellBarFloating) {
        OnLaunchPopup();
        if (WCellBarMiniFrameWnd* frame = GetFloatingFrame()) frame->RecalcLayout(TRUE);
    } else {
        SetBorderStyles(kCellBarFloating);
        FloatCellBar();
        WCellBarMiniFrameWnd* frame = GetFloatingFrame();
        if (!frame) {
            // Without a frame the strip stays as it is.
            m_popupMode = FALSE;
            m_dockPos = m_popupLaunchPos;
            SetBorderStyles(m_dockPos);
            return;
        }
        OnLaunchPopup();
        frame->RecalcLayout(TRUE);

        // Read after RecalcLayout, since the corner depends on the final size. At the bottom the
        // palette grows upward: with the holder ending at 600 and a height of 90, it starts at
        // 510.
        const CRect holder = m_holder->GetWindowRect();
        const CRect placed = frame->GetWindowRect();
        CPoint corner = holder.TopLeft();
        if (m_popupLaunchPos == kCellBarBottom) corner.y = holder.bottom - placed.Height();
        if (m_popupLaunchPos == kCellBarRight) corner.x = holder.right - placed.Width();
        frame->SetWindowPos(nullptr, corner.x, corner.y, 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        RepositionControls();
    }
    // The frame was shown without activation; the focus activates it, so that it can later lose
    // the activation and close.
    SetFocus();
}

void WZorvaCellBar::KillPopupPalette() {
    if (!m_popupMode) return;
    OnKillPopup();
    // Cleared before docking, so a second call while the frame is being hidden returns at once.
    m_popupMode = FALSE;
    m_dockPos = m_popupLaunchPos;
    if (m_dockPos == kCellBarFloating) {
        if (WCellBarMiniFrameWnd* frame = GetFloatingFrame()) frame->RecalcLayout(TRUE);
    } else {
        SetBorderStyles(m_dockPos);
        DockCellBar();
        RepositionControls();
    }
}
