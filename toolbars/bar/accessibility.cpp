// What accessibility clients are told of the bars and their items.
#include "zrvui/toolbars/accessibility.h"

#include <algorithm>

#include "toolbars/items/item_queries.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/button.h"
#include "zrvui/toolbars/drop_down_button.h"
#include "zrvui/toolbars/stacked_button.h"
#include "zrvui/toolbars/toolbar.h"

#include <oleacc.h>

namespace {

// Spacers are no children to a client. The count, the numbering, the lookup and the hit test must
// all use this test, or their answers would disagree.
bool IsListed(const WZorvaToolBarItem* item) {
    return item->GetID() != kSpacerCommand;
}

// A null item gives an empty text, so callers can pass the result of a failed cast straight on.
CString GetText(WZorvaToolBarItem* item, void (WZorvaToolBarItem::*get)(CString&)) {
    CString text;
    if (item) (item->*get)(text);
    return text;
}

// The keys of a dynamic command come after its help text.
CString GetShortcutText(const WZorvaToolBarItem* item) {
    // Null without an item or a ready shortcut manager, and the text is then empty.
    const WIDManager* ids = item && GetReadySckManager() ? GetZrvUiData()->GetIDManager() : nullptr;
    if (!ids) return {};
    const UINT command = item->GetID();
    CString text;
    if (ids->IsAllocatedID(command))
        ids->GetHelpText(ids->GetCategoryNameFromID(command), ids->GetCmdNameFromID(command), text);
    // The line break is added only after a help text. With help "Run" and keys "Ctrl+R" the result
    // is "Run\nCtrl+R"; a command that is not dynamic gives the keys alone.
    if (!text.IsEmpty()) text += '\n';
    return text + GetCommandKeyTexts(command);
}

}  // namespace

void WZorvaToolBar::_AddPlugIns() {
    // The bar takes ownership of the plug-in.
    AddPlugIn(std::make_unique<WCmnUiTBAccPlugIn>());
}

WZorvaToolBar* WCmnUiTBAccPlugIn::GetBar() const {
    // Null when the client has no window or is not a bar. The methods below then answer with an
    // empty value, 0 or FALSE.
    return GetClientWindow() ? dynamic_cast<WZorvaToolBar*>(GetClient()) : nullptr;
}

const WTBIArray* WCmnUiTBAccPlugIn::GetItems() const {
    WZorvaToolBar* bar = GetBar();
    return bar ? bar->GetItemArray() : nullptr;
}

long WCmnUiTBAccPlugIn::GetAccRole() {
    return ROLE_SYSTEM_TOOLBAR;
}

CString WCmnUiTBAccPlugIn::GetAccStrState() {
    const WZorvaToolBar* bar = GetBar();
    if (!bar) return {};
    return bar->IsFloating() ? "floating, sizeable, moveable" : "moveable";
}

long WCmnUiTBAccPlugIn::GetAccChildCount() {
    const WTBIArray* items = GetItems();
    return items ? static_cast<long>(std::ranges::count_if(*items, IsListed)) : 0;
}

BOOL WCmnUiTBAccPlugIn::GetChildId(long number, long* id) {
    const WTBIArray* items = GetItems();
    if (!items) return FALSE;
    for (const WZorvaToolBarItem* item : *items) {
        // Numbers start at 1 and count down on listed items only, since a spacer skips the
        // decrement. For 101, spacer, 102 and number 2, 101 leaves 1, the spacer changes nothing
        // and 102 reaches 0, so the ID is 102. On FALSE, *id is not written.
        if (!IsListed(item) || --number != 0) continue;
        *id = static_cast<long>(item->GetID());
        return TRUE;
    }
    return FALSE;
}

WZorvaToolBarItem* WCmnUiTBAccPlugIn::ChildItemFromId(long id, const WTBIArray* items) {
    if (!items) return nullptr;
    // If several items share the ID, the first one is found.
    const auto found = std::ranges::find(*items, static_cast<UINT>(id), &WZorvaToolBarItem::GetID);
    return found == items->end() ? nullptr : *found;
}

UniqueAccessible WCmnUiTBAccPlugIn::GetAccChild(long id) {
    WZorvaToolBarItem* item = ChildItemFromId(id, GetItems());
    // The search by ID would also find a spacer, so it is turned away here.
    if (!item || !IsListed(item)) return {};
    // An item with a window is represented by that window's accessible object, a painted one by
    // its own. An item of neither kind gives an empty result.
    if (item->IsWindow()) return GetWindowAccessible(WindowOfItem(*item));
    auto* painted = dynamic_cast<WZorvaToolBarNonWindowItem*>(item);
    return painted ? painted->GetAccessible() : UniqueAccessible();
}

BOOL WCmnUiTBAccPlugIn::AccHitTest(CPoint screenPoint, long* id) {
    WZorvaToolBar* bar = GetBar();
    // The bar looks items up in client coordinates, while accessibility passes screen coordinates.
    const WZorvaToolBarItem* item = bar ? bar->ItemFromPoint(bar->ScreenToClient(screenPoint)) : nullptr;
    if (item) *id = static_cast<long>(item->GetID());
    // Over a spacer the ID is written but the result is FALSE, so *id counts only together with
    // TRUE.
    return item && IsListed(item);
}

WZorvaToolBarItem* WCmnUiTBItemAccPlugIn::GetItem() const {
    return dynamic_cast<WZorvaToolBarItem*>(GetClient());
}

CString WCmnUiTBItemAccPlugIn::GetAccName() {
    return GetText(GetItem(), &WZorvaToolBarItem::GetItemName);
}

CString WCmnUiTBItemAccPlugIn::GetAccDescription() {
    return GetText(GetItem(), &WZorvaToolBarItem::GetHelpText);
}

CString WCmnUiTBItemAccPlugIn::GetAccKeyboardShortcut() {
    return GetShortcutText(GetItem());
}

CString WZorvaToolBarNonWindowItem::GetAccName() {
    return GetText(this, &WZorvaToolBarItem::GetItemName);
}

CString WZorvaToolBarNonWindowItem::GetAccDescription() {
    return GetText(this, &WZorvaToolBarItem::GetHelpText);
}

CString WZorvaToolBarNonWindowItem::GetAccKeyboardShortcut() {
    return GetShortcutText(this);
}

long WZorvaToolBarNonWindowItem::GetAccState() {
    // A hidden or disabled item is reported as unavailable alone, without the focusable and hot
    // flags.
    if (!IsItemVisible() || !IsItemEnabled()) return STATE_SYSTEM_UNAVAILABLE;
    return STATE_SYSTEM_FOCUSABLE | (m_hot ? STATE_SYSTEM_HOTTRACKED : 0);
}

CRect WZorvaToolBarNonWindowItem::GetAccLocation() {
    const WZorvaToolBar* bar = GetParentBar();
    // The item's rectangle is relative to the bar, but clients expect screen coordinates. An item
    // without a bar has an empty place.
    return bar ? bar->ClientToScreen(GetRect(DockPosition::Current)) : CRect();
}

UniqueAccessible WZorvaToolBarNonWindowItem::GetAccParent() {
    return GetWindowAccessible(GetParentBar() ? GetParentBar()->m_hWnd : nullptr);
}

long WZorvaToolBarButton::GetAccState() {
    // Pressed is added to whatever the base reports, so a checked button that is disabled is both
    // unavailable and pressed.
    return WZorvaToolBarNonWindowItem::GetAccState() |
           (GetCheckState() == BST_CHECKED ? STATE_SYSTEM_PRESSED : 0);
}

long WZorvaToolBarButton::GetAccRole() {
    return ROLE_SYSTEM_PUSHBUTTON;
}

long WTBStackedButton::GetAccRole() {
    return ROLE_SYSTEM_BUTTONMENU;
}

long WTBSimpleDropDownButton::GetAccRole() {
    return ROLE_SYSTEM_BUTTONDROPDOWN;
}

long WZorvaToolBarMenuButton::GetAccRole() {
    return ROLE_SYSTEM_BUTTONMENU;
}
