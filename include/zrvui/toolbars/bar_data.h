// The description of one bar, from which a bar is made: a default definition of the host, or a record read
// from a configuration file.
#pragma once

#include <climits>
#include <memory>
#include <vector>

#include "framework/archive.h"
#include "framework/bar_styles.h"
#include "framework/object.h"
#include "zrvui/api.h"
#include "zrvui/toolbars/bar_style.h"
#include "zrvui/toolbars/item_array.h"

class WZorvaToolBarManager;

// The float width of a bar that floats in one row.
constexpr int kUnlimitedWidth = INT_MAX;
// Where a bar floats that has never floated.
constexpr POINT kDefaultFloatPosition{100, 100};
// The top of a docked rectangle that names no place: the bar docks in a new last row.
constexpr LONG kNoDockedPlace = LONG_MIN;
// In a list of command IDs, starts the items of the next application mode.
constexpr UINT kNextModeMarker = UINT_MAX;

// Where a bar belongs.
struct BarPlace {
    UINT dockBarId = AFX_IDW_DOCKBAR_TOP;
    DockPosition previousPosition = DockPosition::Floating;  // Where a double click takes it.
    CRect dockedRect{0, 0, 0, 0};                            // In the dock bar's client coordinates.
    CPoint floatPosition{0, 0};                              // Of the floating frame, on the screen.
};

class ZRVUI_API WBarData : public CObject {
    DECLARE_SERIAL(WBarData);

public:
    WBarData() = default;

    // Gives every field but the manager its first value.
    void Reset();
    void ClearItemArrays() { m_itemLists.clear(); }
    // The manager whose item table makes the items that are read.
    void SetManager(WZorvaToolBarManager* manager) { m_manager = manager; }
    WZorvaToolBarManager* GetManager() const { return m_manager; }

    // Reads one stored item into the list of a mode. Null when the record yields no item. Throws for a
    // command that the item table lacks, because its record cannot be skipped.
    WZorvaToolBarItem* LoadItem(UINT mode, CArchive& archive);
    // Loading accepts only the modes that the record already has a list for, and no more default IDs than
    // it already holds.
    void Serialize(CArchive& archive) override;

    UINT m_id = 0;
    CString m_name;
    UINT m_style = 0;
    BOOL m_visible = TRUE;
    CSize m_itemSize = kSmallButtonSize;
    int m_floatWidth = 0;
    BarPlace m_place;

    // The items come in one of three forms.
    std::vector<BYTE> m_itemBlock;   // As stored in a file, not yet parsed.
    std::vector<UINT> m_defaultIds;  // The host's command IDs, with kNextModeMarker between the modes.
    WTBIArrayMap m_itemLists;

private:
    void Store(CArchive& archive) const;
    void Load(CArchive& archive);

    WZorvaToolBarManager* m_manager = nullptr;
};

using WBarDataArray = std::vector<std::unique_ptr<WBarData>>;

// The first record with the ID, or null.
ZRVUI_API WBarData* FindBarData(const WBarDataArray& records, UINT barId);
