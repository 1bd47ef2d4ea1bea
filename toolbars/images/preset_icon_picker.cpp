#include "zrvui/toolbars/preset_icon_picker.h"

#include "framework/dc.h"
#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// The style of a flat bar's combo, whose arrow is a mark in the corner of the cell.
constexpr DWORD kPickerStyle = 0x100A01;
constexpr CSize kCellSize(24, 22);
// Eight rows of presets; custom icons make the grid scroll.
constexpr int kDropDownColumns = 5;
constexpr int kDropDownRows = 8;
// Cells of the strips from the first preset one on hold presets.
constexpr DWORD kLastCustomCell = (DWORD{kFirstPresetRow} << 16) - 1;

DWORD CellOf(int stripId, int index) {
    return static_cast<DWORD>(stripId) << 16 | static_cast<WORD>(index);
}

}  // namespace

BEGIN_MESSAGE_MAP(WZTBPresetIconPicker, WCellComboBox)
END_MESSAGE_MAP()

void WZTBPresetIconPicker::Initialise() {
    SetStyle(kPickerStyle);
    UpdateIcons();
    SetCellSize(kCellSize);
    SetColumns(kDropDownColumns);
    SetRows(kDropDownRows);
}

BOOL WZTBPresetIconPicker::AddCustomIcons(int firstStrip, int lastStrip, int firstIndex, int lastIndex,
                                          HBITMAP first, HBITMAP second) {
    m_firstCustomStrip = firstStrip;
    m_lastCustomStrip = lastStrip;
    m_firstCustomIndex = firstIndex;
    m_lastCustomIndex = lastIndex;
    m_firstCustomBitmap = first;
    m_secondCustomBitmap = second;
    UpdateIcons();
    return TRUE;
}

BOOL WZTBPresetIconPicker::UpdateIcons() {
    m_cells.clear();
    SetNumberOfCells(0);
    if (m_firstCustomStrip >= 0) {
        for (int strip = m_firstCustomStrip; strip <= m_lastCustomStrip && strip < kFirstPresetRow; ++strip) {
            for (int index = m_firstCustomIndex; index <= m_lastCustomIndex; ++index)
                InsertIcon(-1, {strip, index, m_firstCustomBitmap, m_secondCustomBitmap});
        }
    }
    for (int strip = kFirstPresetRow; strip < kFirstPresetRow + kPresetStrips; ++strip) {
        for (int index = 0; index < kPresetsInRow; ++index) InsertIcon(-1, {strip, index, nullptr, nullptr});
    }
    return TRUE;
}

void WZTBPresetIconPicker::InsertIcon(int position, const TBPIP_ICON_DATA& icon) {
    const int count = static_cast<int>(m_cells.size());
    if (position < 0 || position > count) position = count;
    m_cells.insert(m_cells.begin() + position, CellOf(icon.stripId, icon.index));
    SetNumberOfCells(count + 1);
}

TBPIP_ICON_DATA WZTBPresetIconPicker::GetIcon(int cell) {
    const DWORD data = cell >= 0 && cell < static_cast<int>(m_cells.size()) ? m_cells[cell] : 0;
    const bool custom = data <= kLastCustomCell;
    m_lastIcon = {static_cast<int>(HIWORD(data)), static_cast<int>(LOWORD(data)),
                  custom ? m_firstCustomBitmap : nullptr, custom ? m_secondCustomBitmap : nullptr};
    return m_lastIcon;
}

BOOL WZTBPresetIconPicker::SetDefaultIcon(int stripId, int index, HBITMAP first, HBITMAP second) {
    for (int cell = 0; cell < GetNumberOfCells(); ++cell) {
        const TBPIP_ICON_DATA icon = GetIcon(cell);
        if (icon.stripId == stripId && icon.index == index && icon.firstBitmap == first &&
            icon.secondBitmap == second) {
            SetCurSel(cell);
            return TRUE;
        }
    }
    return FALSE;
}

void WZTBPresetIconPicker::PaintCell(CDC& dc, int cell, const CRect& rect) {
    const ScopedDCState saved(dc);
    dc.FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
    WTBBitmapManager* bitmaps = WZorvaToolBar::GetBitmapManager(nullptr);
    if (!bitmaps) return;
    const TBPIP_ICON_DATA icon = GetIcon(cell);
    bitmaps->DrawButton(dc, rect, static_cast<UINT>(icon.stripId), static_cast<UINT>(icon.index),
                        kButtonCentered, kLayoutImageOnly | kLayoutSmall, icon.firstBitmap, TRUE);
}

int WZTBPresetIconPicker::OnCCBNSelEndOk() {
    const TBPIP_ICON_DATA icon = GetIcon(GetCurSel());
    OnTBPIPIconPicked(icon.stripId, icon.index, icon.firstBitmap, icon.secondBitmap);
    return 0;
}

void WZTBPresetIconPicker::OnTBPIPIconPicked(int stripId, int index, HBITMAP first, HBITMAP second) {
    CWnd* parent = GetParent();
    if (!parent) return;
    const auto id = static_cast<UINT>(GetDlgCtrlID());
    TBPIP_NOTIFY record{{m_hWnd, id, kTBPIPIconPicked}, stripId, index, first, second};
    parent->SendMessage(WM_NOTIFY, MAKEWPARAM(id, kTBPIPIconPicked), reinterpret_cast<LPARAM>(&record));
}
