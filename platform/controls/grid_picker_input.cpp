// Picking a cell with the mouse or the keyboard, and what the owner hears of it.
#include <algorithm>

#include "controls/grid_picker.h"

namespace {

// The rectangle starts as the one pixel pressed, so it reaches equally far to every side: with a
// drag distance of 4, moves of up to 4 pixels stay inside.
CRect SystemNoDragRect(CPoint point) {
    CRect rect(point, CSize(1, 1));
    rect.InflateRect(GetSystemMetrics(SM_CXDRAG), GetSystemMetrics(SM_CYDRAG));
    return rect;
}

}  // namespace

// The owner may destroy the grid while it handles the message, so after a false answer the caller
// must not touch any member.
bool WGridPickerCtrl::Notify(GridNotification code, int index) {
    const Watch self(this);
    NMGRIDPICKER record{{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), code},
                        index,
                        m_underCursor,
                        CPoint(static_cast<LPARAM>(GetMessagePos())),
                        m_button};
    if (const CWnd* owner = GetOwner())
        owner->SendMessage(WM_NOTIFY, record.hdr.idFrom, reinterpret_cast<LPARAM>(&record));
    // `self` has to be tested first, since m_hWnd can only be read while the object exists.
    return self && m_hWnd;
}

// The answer of Notify is dropped here, so callers make this their last step.
void WGridPickerCtrl::GPNSelEndOk() {
    Notify(kGPNSelEndOk, m_selected);
}

void WGridPickerCtrl::GPNSelEndCancel() {
    Notify(kGPNSelEndCancel, m_selected);
}

// The selection changes before the owner is told, so an owner that asks the grid gets the new
// cell. Picking the selected cell again notifies nobody.
bool WGridPickerCtrl::SelectByUser(int index) {
    if (index == m_selected) return true;
    SetSelectedCell(index);
    return Notify(kGPNSelChange, m_selected);
}

void WGridPickerCtrl::SetUnderCursor(int hit) {
    const int before = std::exchange(m_underCursor, hit);
    // The pointer's cell looks different only with hot tracking or zooming; otherwise there is
    // nothing to repaint.
    if (before == hit || !(m_look.hotTrack || m_look.zooming)) return;
    InvalidateCell(before);
    InvalidateCell(hit);
}

bool WGridPickerCtrl::TrackCursor(int hit) {
    const int before = m_underCursor;
    if (hit == before) return true;
    SetUnderCursor(hit);
    // During a press m_button must stay, because OnMouseMove and EndPress compare against it.
    if (!m_press) m_button = 0;
    return Notify(kGPNCellUnderCursor, before);
}

// Messages from outside the client area carry screen coordinates already, so nothing is converted
// here.
void WGridPickerCtrl::OnNcMouseMove(UINT /*hitTest*/, CPoint point) {
    if (TrackCursor(GridHitTest(point))) Default();
}

LRESULT WGridPickerCtrl::OnMouseLeave(WPARAM, LPARAM) {
    if (m_underCursor != kGridHitNothing) TrackCursor(kGridHitOutside);
    return 0;
}

void WGridPickerCtrl::OnMouseMove(UINT /*keys*/, CPoint point) {
    const int hit = GridHitTest(ClientToScreen(point));
    if (!TrackCursor(hit) || !m_press) return;

    if (m_dragButtons & m_button) {
        if (m_press->noDragRect.PtInRect(point)) return;
        // The cell is copied first because TakePress empties m_press. The press ends before the
        // owner hears of the drag, so the capture is free for the owner to use.
        const int cell = m_press->cell;
        TakePress();
        Notify(kGPNBeginDrag, cell);
    } else if (hit >= 0 && HasStyle(kGridTrackSelection)) {
        SelectByUser(hit);
    }
}

void WGridPickerCtrl::OnLButtonDown(UINT /*keys*/, CPoint point) {
    // A press is still on, so this is a second button, and it calls the pick off.
    if (m_press) return Cancel();
    const int hit = GridHitTest(ClientToScreen(point));
    if (hit >= 0) return BeginPress(MK_LBUTTON, hit, point);
    m_button = MK_LBUTTON;
    Notify(kGPNLBtnDown, hit);
}

// Two quick clicks on a cell are two picks as well.
void WGridPickerCtrl::OnLButtonDblClk(UINT /*keys*/, CPoint point) {
    if (m_press) return Cancel();
    const int hit = GridHitTest(ClientToScreen(point));
    m_button = MK_LBUTTON;
    // The owner may have taken its time over the notification. If the button is up by now, its
    // release may never arrive here, so no press is begun.
    if (Notify(kGPNDblClkCell, hit) && hit >= 0 && GetKeyState(VK_LBUTTON) < 0)
        BeginPress(MK_LBUTTON, hit, point);
}

void WGridPickerCtrl::OnRButtonDown(UINT /*keys*/, CPoint point) {
    if (m_press) return Cancel();
    const int hit = GridHitTest(ClientToScreen(point));
    if (hit >= 0 && GetRBSpecialBehavior()) BeginPress(MK_RBUTTON, hit, point);
}

void WGridPickerCtrl::OnLButtonUp(UINT /*keys*/, CPoint point) {
    EndPress(MK_LBUTTON, point);
}

void WGridPickerCtrl::OnRButtonUp(UINT /*keys*/, CPoint point) {
    // The default handling of a right release asks for a context menu, so it is held back while a
    // press is on.
    if (m_press)
        EndPress(MK_RBUTTON, point);
    else
        Default();
}

void WGridPickerCtrl::BeginPress(UINT button, int cell, CPoint point) {
    if (GetGetFocus()) SetFocus();
    SetCapture();
    m_button = button;
    // The selection is recorded before SelectByUser replaces it, so that Cancel can put it back.
    m_press = Press{cell, m_selected, m_systemNoDragRect ? SystemNoDragRect(point) : GetCellRect(cell)};
    SelectByUser(cell);
}

std::optional<WGridPickerCtrl::Press> WGridPickerCtrl::TakePress() {
    // m_press is emptied before the capture is released. ReleaseCapture sends WM_CAPTURECHANGED at
    // once, and OnCaptureChanged would otherwise cancel a press that has ended properly.
    const auto press = std::exchange(m_press, std::nullopt);
    if (press && GetCapture() == m_hWnd) ReleaseCapture();
    return press;
}

void WGridPickerCtrl::EndPress(UINT button, CPoint point) {
    if (!m_press || button != m_button) return;
    const int hit = GridHitTest(ClientToScreen(point));
    // After a press on cell 3, a release on cell 5 picks 5 if the selection follows the pointer,
    // and cancels otherwise.
    if (hit < 0 || (hit != m_press->cell && !HasStyle(kGridTrackSelection))) return Cancel();
    TakePress();
    if (SelectByUser(hit)) GPNSelEndOk();
}

// With no press on, as when Esc is hit, this only notifies. Otherwise the earlier selection comes
// back first, and the owner hears of that change too.
void WGridPickerCtrl::Cancel() {
    const auto press = TakePress();
    if (!press || SelectByUser(press->selectedBefore)) GPNSelEndCancel();
}

void WGridPickerCtrl::OnCaptureChanged(CWnd* next) {
    if (m_press && next != this) Cancel();
}

std::optional<int> WGridPickerCtrl::GetKeyTarget(UINT key) const {
    const GridLayout layout = GetLayout();
    // Cells run along the lines, so the direction decides which arrow moves by one and which by a
    // whole line. In 4 columns scrolling vertically, Down goes from cell 6 to 10, or stays at 6 if
    // there are only 9 cells.
    const int across = m_vertical ? 1 : layout.rows;
    const int down = m_vertical ? layout.columns : 1;
    const auto step = [&](int distance) {
        if (m_selected < 0) return layout.start;
        const int target = m_selected + distance;
        return target >= 0 && target < m_cellCount ? target : m_selected;
    };
    switch (key) {
        case VK_LEFT: return step(-across);
        case VK_RIGHT: return step(across);
        case VK_UP: return step(-down);
        case VK_DOWN: return step(down);
        // Paging stops at the first or last cell, where an arrow would not move: of 20 cells with
        // 12 in view, Page Down goes from 15 to 19.
        case VK_PRIOR: return std::max(m_selected - layout.Capacity(), 0);
        case VK_NEXT: return std::min(m_selected + layout.Capacity(), GetMaxIndex());
        case VK_HOME: return 0;
        case VK_END: return GetMaxIndex();
        default: return std::nullopt;
    }
}

void WGridPickerCtrl::OnKeyDown(UINT key, UINT /*repeats*/, UINT /*flags*/) {
    if (!m_press) m_button = 0;
    if (key == VK_ESCAPE) return Cancel();
    // Esc is handled above, so it can end a press; other keys must not move the selection during
    // one.
    if (m_press) return;

    if (key == VK_RETURN || key == VK_SPACE) {
        if (m_selected >= 0) GPNSelEndOk();
    } else if (const auto target = GetKeyTarget(key); target && m_keyboardNavigation) {
        // Scrolling comes first, since the owner may destroy the grid when it hears of the
        // selection.
        EnsureVisible(*target);
        SelectByUser(*target);
    } else {
        Default();
    }
}
