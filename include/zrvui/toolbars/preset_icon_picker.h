// A drop-down of button icons for a host's own dialogs: the 40 preset icons of the button strips, after an
// optional range of the host's own. The host constructs it, attaches it to a control and calls Initialise;
// a pick reaches the parent window as WM_NOTIFY with kTBPIPIconPicked and a TBPIP_NOTIFY record.
#pragma once

#include <vector>

#include "controls/cell_combo_box.h"
#include "zrvui/api.h"

// An icon: a row of the button strips and a place in it, and the bitmaps that hold a custom icon.
struct TBPIP_ICON_DATA {
    int stripId;
    int index;
    HBITMAP firstBitmap;
    HBITMAP secondBitmap;
};

constexpr UINT kTBPIPIconPicked = 1;

struct TBPIP_NOTIFY {
    NMHDR hdr;
    INT32 stripId;
    INT32 index;
    HBITMAP firstBitmap;
    HBITMAP secondBitmap;
};

class ZRVUI_API WZTBPresetIconPicker : public WCellComboBox {
public:
    static constexpr int kPresetStrips = 4;

    WZTBPresetIconPicker() = default;
    ~WZTBPresetIconPicker() override = default;

    void Initialise();
    // Custom icons go before the presets: every index of the range in every strip of the range. Custom
    // strips lie below the preset strips. The bitmaps stay the caller's.
    BOOL AddCustomIcons(int firstStrip, int lastStrip, int firstIndex, int lastIndex, HBITMAP first,
                        HBITMAP second);
    // Selects the first cell whose icon is the one given in all four parts; FALSE when there is none.
    BOOL SetDefaultIcon(int stripId, int index, HBITMAP first, HBITMAP second);

    // The icon of a cell. It is also kept as the last one read.
    TBPIP_ICON_DATA GetIcon(int cell);

    void PaintCell(CDC& dc, int cell, const CRect& rect) override;
    int OnCCBNSelEndOk() override;

protected:
    BOOL UpdateIcons();
    // Stores only the strip and the index in the cell.
    void InsertIcon(int position, const TBPIP_ICON_DATA& icon);

    // Tells the parent window. A host may override it to take the pick itself.
    virtual void OnTBPIPIconPicked(int stripId, int index, HBITMAP first, HBITMAP second);

    DECLARE_MESSAGE_MAP();

private:
    std::vector<DWORD> m_cells;  // strip ID in the high word, index in the low word
    TBPIP_ICON_DATA m_lastIcon{-1, -1, nullptr, nullptr};
    int m_firstCustomStrip = -1;
    int m_lastCustomStrip = -1;
    int m_firstCustomIndex = -1;
    int m_lastCustomIndex = -1;
    HBITMAP m_firstCustomBitmap = nullptr;
    HBITMAP m_secondCustomBitmap = nullptr;
};
