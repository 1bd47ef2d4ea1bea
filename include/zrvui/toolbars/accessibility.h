// The plug-ins through which screen readers see the command bars and the items that have windows. Painted
// items describe themselves.
#pragma once

#include "controls/accessible.h"
#include "zrvui/api.h"

class WTBIArray;
class WZorvaToolBar;
class WZorvaToolBarItem;

// Every bar has one. Its children are the items of the current list, known by their commands: spacers are
// left out, and of two items with one command only the first can be reached.
class ZRVUI_API WCmnUiTBAccPlugIn : public WCmnUiAccessiblePlugin {
public:
    WCmnUiTBAccPlugIn() { EnableChildEnum(TRUE); }

    CString GetAccDescription() override { return GetAccName() + " toolbar"; }
    CString GetAccHelp() override { return GetAccDescription(); }
    long GetAccRole() override;
    CString GetAccStrState() override;

    long GetAccChildCount() override;
    BOOL GetChildId(long number, long* id) override;
    UniqueAccessible GetAccChild(long id) override;
    BOOL AccHitTest(CPoint screenPoint, long* id) override;

    static WZorvaToolBarItem* ChildItemFromId(long id, const WTBIArray* items);

private:
    WZorvaToolBar* GetBar() const;
    const WTBIArray* GetItems() const;
};

// For a window that is also an item. It adds the item's texts to what the system says of the window.
class ZRVUI_API WCmnUiTBItemAccPlugIn : public WCmnUiAccessiblePlugin {
public:
    BOOL PrePlug() override { return GetItem() != nullptr; }

    CString GetAccName() override;
    CString GetAccDescription() override;
    CString GetAccKeyboardShortcut() override;

private:
    WZorvaToolBarItem* GetItem() const;
};
