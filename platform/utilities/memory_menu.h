// A menu as plain data: it can be built and walked without using up any of the system's menus. A menu
// owns its pop-ups, and whoever made or loaded the top level owns that.
#pragma once

#include "framework/handle.h"
#include "framework/string.h"
#include "utilities/api.h"

struct MemoryMenu;
using HMEMMENU = MemoryMenu*;

// The ID of a pop-up, and of a position that holds no item. A separator has the ID 0.
constexpr UINT kNoMenuItemID = ~0U;

ZRVUTL_API HMEMMENU mmCreateMenu();
ZRVUTL_API HMEMMENU mmCreatePopupMenu();

// Looks along the resource chain. Null when there is no such menu.
ZRVUTL_API HMEMMENU mmLoadMenu(UINT resourceId);

ZRVUTL_API void mmDestroyMenu(HMEMMENU menu);
using UniqueMemMenu = UniqueHandle<HMEMMENU, CloseWith<mmDestroyMenu>>;

// Both insert before `position`, or at the end when there is no such item (-1, say). `flags` are the
// system's MF_ bits, among them MF_SEPARATOR.
ZRVUTL_API void mmInsertMenu(HMEMMENU menu, int position, UINT flags, UINT id, const char* text);
ZRVUTL_API void mmInsertMenu(HMEMMENU menu, int position, UINT flags, UniqueMemMenu popup, const char* text);

// A null menu reads as an empty one.
ZRVUTL_API int mmGetMenuItemCount(HMEMMENU menu);
ZRVUTL_API UINT mmGetMenuItemID(HMEMMENU menu, int position);
ZRVUTL_API HMEMMENU mmGetSubMenu(HMEMMENU menu, int position);

// `lookup` is MF_BYPOSITION, or MF_BYCOMMAND, which searches the pop-ups too. Empty when nothing is found.
ZRVUTL_API CString mmGetMenuString(HMEMMENU menu, UINT item, UINT lookup);

// Both make a copy that the caller owns, empty pop-ups included, and answer null on failure.
ZRVUTL_API HMENU mmHMemMenu2HMenu(HMEMMENU menu);
ZRVUTL_API HMEMMENU mmHMenu2HMemMenu(HMENU menu);
