#include "zrvui/toolbars/preset_icon_picker.h"

#include "framework/dc.h"
#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

constexpr CSize kCellSize(24, 22);
constexpr CSize kDropDownCells(5, 8);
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
    SetCellSize(kCellSize.cx, kCellSize.cy);
    SetDropDownSize(kDropDownCells.cx, kDropDownCells.cy);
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
    RemoveAllCells();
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
    InsertCell(position, CellOf(icon.stripId, icon.index));
}

TBPIP_ICON_DATA WZTBPresetIconPicker::GetIcon(int cell) {
    const DWORD data = GetCellData(cell);
    const bool custom = data <= kLastCustomCell;
    m_lastIcon = {static_cast<int>(HIWORD(data)), static_cast<int>(LOWORD(data)),
                  custom ? m_firstCustomBitmap : nullptr, custom ? m_secondCustomBitmap : nullptr};
    return m_lastIcon;
}

BOOL WZTBPresetIconPicker::SetDefaultIcon(int stripId, int index, HBITMAP first, HBITMAP second) {
    for (int cell = 0; cell < GetCellCount(); ++cell) {
        const TBPIP_ICON_DATA icon = GetIcon(cell);
        if (icon.stripId == stripId && icon.index == index && icon.firstBitmap == first &&
            icon.secondBitmap == second) {
            SetCurSel(cell);
            return TRUE;
        }
    }
    return FALSE;
}

void WZTBPresetIconPicker::PaintCell(CDC* dc, int cell, CRect rect, DWORD /*place*/) {
    const ScopedDCState saved(*dc);
    dc->FillSolidRect(rect, GetSysColor(COLOR_BTNFACE));
    WTBBitmapManager* bitmaps = WZorvaToolBar::GetBitmapManager(nullptr);
    if (!bitmaps) return;
    const TBPIP_ICON_DATA icon = GetIcon(cell);
    bitmaps->DrawButton(*dc, rect, static_cast<UINT>(icon.stripId), static_cast<UINT>(icon.index),
                        kButtonCentered, kLayoutImageOnly | kLayoutSmall, icon.firstBitmap, TRUE);
}

void WZTBPresetIconPicker::OnCCBNSelEndOk(DWORD cell) {
    const TBPIP_ICON_DATA icon = GetIcon(static_cast<int>(cell));
    OnTBPIPIconPicked(icon.stripId, icon.index, icon.firstBitmap, icon.secondBitmap);
}

void WZTBPresetIconPicker::OnTBPIPIconPicked(int stripId, int index, HBITMAP first, HBITMAP second) {
    CWnd* parent = GetParent();
    if (!parent) return;
    const auto id = static_cast<UINT>(GetDlgCtrlID());
    TBPIP_NOTIFY record{{m_hWnd, id, kTBPIPIconPicked}, stripId, index, first, second};
    parent->SendMessage(WM_NOTIFY, MAKEWPARAM(id, kTBPIPIconPicked), reinterpret_cast<LPARAM>(&record));
}
