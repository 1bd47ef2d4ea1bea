// Buttons that drop down a menu: two that follow the pointer, a plain one, and one that is also a command.
#include "res/bars/drop_downs.h"

#include "art/buttons.h"
#include "bars/bar_catalog.h"
#include "editor/sketch_document.h"
#include "res/bars/toolbox.h"
#include "res/resource.h"

namespace {

// The menu of a button, with its entries checked and greyed as in the frame's own menus.
CMenu* PrepareMenu(CMenu& menus, const WZorvaToolBarItem& button) {
    if (!menus.LoadMenu(IDR_DROP_DOWN_MENUS)) return nullptr;
    CMenu* popup = menus.GetSubMenu(static_cast<int>(button.GetID() - ID_DROP_LINE_WIDTH));
    SendMessage(button.GetParentBar()->GetOwnerWindow(), WM_INITMENUPOPUP,
                reinterpret_cast<WPARAM>(popup->GetSafeHmenu()), 0);
    return popup;
}

template <class Kind>
class MenuButton : public Kind {
    CMenu* GetPopupMenu() override { return PrepareMenu(m_menus, *this); }

    CMenu m_menus;
};

class ZoomButton : public WTBCommandDropDownButton {
    BOOL ShowCornerArrow() override { return FALSE; }
    void OnTBButtonClicked() override { PostCommand(ID_VIEW_ZOOM_FIT); }

    BOOL OnDDBDropDown() override {
        CMenu menus;
        CMenu* popup = PrepareMenu(menus, *this);
        const CRect button = GetParentBar()->ClientToScreen(GetRect(DockPosition::Current));
        if (popup) popup->TrackPopupMenu(0, button.left, button.bottom, GetParentBar());
        return popup != nullptr;
    }
};

class DropDownStates : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    void OnUpdate(CCmdUI* ui) { ui->Enable(ActiveDocument() != nullptr); }
};

BEGIN_MESSAGE_MAP(DropDownStates, CCmdTarget)
    ON_UPDATE_COMMAND_UI_RANGE(ID_DROP_LINE_WIDTH, ID_DROP_ZOOM, OnUpdate)
END_MESSAGE_MAP()

const BarTopic kTopic([](BarCatalog& catalog) {
    const ItemFactory hoverMenu = NewToolBarItem<MenuButton<WTBIHoverTimerMenuButton>>;
    catalog.AddButton(ID_DROP_LINE_WIDTH, kImageLineThick, hoverMenu);
    catalog.AddButton(ID_DROP_ORDER, kImageArrangeToFront, hoverMenu);
    catalog.AddButton(ID_DROP_WINDOWS, kImageWindowCascade,
                      NewToolBarItem<MenuButton<WZorvaToolBarMenuButton>>);
    // On the left and right sides the toolbox's buddy flies it out, arrow and all.
    catalog.AddItem({ID_DROP_ZOOM, ID_FLYOUT_BUDDY, NewToolBarItem<ZoomButton>, 0, kImageZoomToPage});
    catalog.AddCommandTarget(std::make_unique<DropDownStates>());
    catalog.AddBar({IDW_MENU_BUTTONS_BAR,
                    kBarVisible,
                    {ID_DROP_LINE_WIDTH, ID_DROP_ORDER, ID_DROP_WINDOWS, kSpacerCommand, ID_DROP_ZOOM},
                    DockedAt(0, 300)});
});

}  // namespace
