// The lists in which bars and bar records keep their items.
//
// An item may be linked with a companion that stands in for it on vertical bars. The two live and die
// together, and a list has one entry for the pair: whichever member fits the bar's orientation.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "zrvui/api.h"
#include "zrvui/toolbars/toolbar_item.h"

// Commands that the library puts on bars by itself. The host's item table has a row for each.
constexpr UINT kSpacerCommand = 0;
constexpr UINT kMacroButtonCommand = 1;

struct ZRVUI_API DestroyItemPair {
    void operator()(WZorvaToolBarItem* item) const;
};

// Owns an item together with the other member of its pair.
using UniqueItem = std::unique_ptr<WZorvaToolBarItem, DestroyItemPair>;

// The members of an item's pair for a range-for: the primary, then the companion if there is one.
class ZRVUI_API ItemPair {
public:
    explicit ItemPair(WZorvaToolBarItem& member);

    WZorvaToolBarItem* Primary() const { return m_members[0]; }
    WZorvaToolBarItem* Companion() const { return m_members[1]; }
    // The member that a bar of this orientation shows.
    WZorvaToolBarItem* For(bool horizontal) const {
        return horizontal || !Companion() ? Primary() : Companion();
    }

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.begin() + (Companion() ? 2 : 1); }

private:
    std::array<WZorvaToolBarItem*, 2> m_members;
};

// The items of one bar in one application mode, in display order. The list owns them.
class ZRVUI_API WTBIArray {
public:
    WTBIArray() = default;
    WTBIArray(WTBIArray&&) noexcept = default;
    ~WTBIArray() { RemoveAll(); }

    int GetSize() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    // Null for an index outside the list.
    WZorvaToolBarItem* GetAt(int index) const {
        return index >= 0 && index < GetSize() ? m_items[index] : nullptr;
    }
    bool IsSpacerAt(int index) const;
    // The index of the pair that the item belongs to, or -1.
    int IndexOf(const WZorvaToolBarItem* item) const;

    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

    // The index is clamped to the list.
    WZorvaToolBarItem* InsertAt(int index, UniqueItem item);
    WZorvaToolBarItem* Add(UniqueItem item) { return InsertAt(GetSize(), std::move(item)); }
    // Takes a pair out of the list. It is destroyed unless the caller keeps it.
    UniqueItem RemoveAt(int index);
    void RemoveAll();
    void Swap(WTBIArray& other) { m_items.swap(other.m_items); }

    // Makes the member that fits the orientation the entry at an index, and returns it.
    WZorvaToolBarItem* Orient(int index, bool horizontal);

private:
    std::vector<WZorvaToolBarItem*> m_items;
};

// The item lists by application mode. A bar that is not a property bar has one, under mode 0.
using WTBIArrayMap = std::map<UINT, WTBIArray>;
