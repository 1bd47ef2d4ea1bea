// The stored form of item lists. A list is a 32-bit count, then for each pair the command ID, the primary's
// record and the companion's record. Records are read in the version WZorvaToolBar::m_unConfigVersion.
#pragma once

#include <vector>

#include "framework/archive.h"
#include "zrvui/toolbars/item_array.h"

class WZorvaToolBarManager;

[[noreturn]] void ThrowDamaged(const CArchive& archive);

// No stored length or coordinate goes beyond this, and sums of them cannot overflow. Anything larger is
// damage.
constexpr LONG kLargestStoredLength = 0x1FFFF;

// A length of 0 to kLargestStoredLength, a size of such lengths, and a rectangle whose coordinates and sides
// are within that bound; otherwise they throw.
int ReadStoredLength(CArchive& archive);
CSize ReadStoredSize(CArchive& archive);
CRect ReadStoredRect(CArchive& archive);
// Throws as ReadStoredRect does, for a rectangle that was read already.
void CheckStoredRect(const CArchive& archive, const CRect& rect);

// What a stored command ID has become in the current version.
struct StoredCommand {
    UINT id = 0;
    UINT readAs = 0;  // When not 0, the command whose kind of item can read the stored record.

    UINT Reader() const { return readAs ? readAs : id; }
};

StoredCommand ReadStoredCommand(CArchive& archive);
// Makes the command's pair and has it read its records. A command that the item table lacks is damage; null
// when a member of the pair answers that it cannot be restored.
UniqueItem ReadItemRecord(CArchive& archive, UINT commandId, WZorvaToolBarManager* manager);

// Reads one pair and appends it under the command that now stands for it. Null when its command was
// withdrawn, and for a spacer that would follow a spacer.
WZorvaToolBarItem* LoadStoredItem(CArchive& archive, WZorvaToolBarManager* manager, WTBIArray& list);
void LoadItemList(CArchive& archive, WZorvaToolBarManager* manager, WTBIArray& list);

// All lists of a bar: a single one, or for a property bar a count and then each mode's ID and list.
void LoadItemLists(CArchive& archive, WZorvaToolBarManager* manager, UINT barStyle, WTBIArrayMap& lists);
// Stores them by mode.
void StoreItemLists(CArchive& archive, const WTBIArrayMap& lists);

// A block is all lists of a bar as bytes. Of a damaged one, a user's bar keeps the items before the damage;
// one of the host's bars gets no lists, and so its default items.
WTBIArrayMap ParseItemBlock(std::vector<BYTE> block, WZorvaToolBarManager* manager, UINT barStyle);
std::vector<BYTE> MakeItemBlock(const WTBIArrayMap& lists, UINT barStyle);
