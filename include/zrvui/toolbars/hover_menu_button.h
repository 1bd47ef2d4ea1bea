// Menu buttons that give way to another of their kind on the bar when the pointer rests on that one.
#pragma once

#include "controls/menu_hover_helper.h"
#include "zrvui/toolbars/drop_down_button.h"
#include "zrvui/toolbars/imaged_menu_button.h"
#include "zrvui/toolbars/toolbar.h"

// Adds hover switching to the menu button class given as its base. While the drop-down runs, the
// button holds the bar's menu item capture, and the menu handlers pass selections and the loop's
// start and end to the hover helper. A point left in the helper then hands over to the item there.
template <class MenuButton>
class WTBHoverTimerButtonOf : public MenuButton, public WMenuButtonHoverHelper {
public:
    BOOL OnTBMenuSelect(UINT itemId, UINT flags, HMENU menu) override {
        OnMenuSelect(itemId, flags, menu);
        return FALSE;
    }

    BOOL OnTBEnterMenuLoop(BOOL /*isPopup*/) override {
        OnSettingHoverCapture();
        return FALSE;
    }

    BOOL OnTBExitMenuLoop(BOOL /*isPopup*/) override {
        ReleaseHoverCapture();
        return FALSE;
    }

    virtual BOOL OnSettingHoverCapture() {
        return SetHoverCapture(nullptr, kHoverOverNeighbours | kHoverWhileDropped | kHoverInMenu);
    }

protected:
    BOOL OnDDBDropDown() override {
        WZorvaToolBar* bar = this->GetParentBar();
        bar->SetMenuItemCapture(this);
        SetHoverMenuWndID(this->GetID());
        SetHoverMenuWndParent(bar);
        const BOOL dropped = MenuButton::OnDDBDropDown();
        // Released before the hand-over, because the next item may take the same bar's capture
        // inside OnTBPianoUp.
        bar->ReleaseMenuItemCapture();

        if (const auto point = TakeHoverPoint()) {
            this->OnTBMouseLeave();
            // As if the pointer had slid there and been released.
            if (WZorvaToolBarItem* next = bar->ItemFromPoint(*point)) next->OnTBPianoUp(0, *point);
        }
        // Reports this button's own drop-down, whatever the next item did.
        return dropped;
    }

    UINT GetHoverButtonAt(CPoint point) override {
        WZorvaToolBarItem* item = this->GetParentBar()->ItemFromPoint(point);
        // The cast gives null for an empty spot as well as for another kind of item, so
        // IsItemEnabled is never called on null.
        return dynamic_cast<WMenuButtonHoverHelper*>(item) && item->IsItemEnabled() ? item->GetID() : 0;
    }
};

class ZRVUI_API WTBIHoverTimerMenuButton : public WTBHoverTimerButtonOf<WZorvaToolBarMenuButton> {
public:
    static WZorvaToolBarItem* ConstructItem();
};

class ZRVUI_API WTBIHoverTimerImagedMenuButton : public WTBHoverTimerButtonOf<WTBImagedMenuButton> {
public:
    static WZorvaToolBarItem* ConstructItem();
};
