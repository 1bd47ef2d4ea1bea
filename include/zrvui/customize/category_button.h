// The category button of the customisation pages that show a command tree: above the tree, it names the
// custom category of the selected command when that category can create commands, and drops the tree's menu
// of the category operations (create, rename, delete, properties, copy). The page owns the button; the tree
// is borrowed and must outlive it.
#pragma once

#include "controls/menu_button.h"
#include "framework/menu.h"
#include "zrvui/api.h"
#include "zrvui/customize/page_command_tree.h"

class ZRVUI_API WCategoryButton : public WMenuButton {
public:
    // Subclasses the page's control `id`, whose caption is the format of the button's text, with one "%s"
    // for the category. With an ID manager and something on the menu, the button takes the place of control
    // `replacedId`, which is hidden and disabled, and the tree's top moves to just below the button; the
    // answer is TRUE. Otherwise the button itself is hidden and disabled.
    BOOL Attach(CWnd& page, UINT id, UINT replacedId, WPageCommandTree& tree);

    // When the selected command's category is no longer the one named, or when forced, names the new one
    // and rebuilds the menu. Does nothing without an ID manager, or for a hidden button unless forced.
    void Update(BOOL force);
    // Empty when the selection is no command of a category that can create commands.
    const CString& GetCategory() const { return m_lastCategory; }

    // That category, for the tree's selection.
    static CString SelectedCreatableCategory(WPageCommandTree& tree);

protected:
    // The menu is built again for every drop-down, so that it acts on the command selected now.
    void OnDropDown() override;

private:
    void RebuildMenu();

    WPageCommandTree* m_tree = nullptr;
    CMenu m_menu;
    CString m_lastCategory = "ZAZ";  // No category has this name, so the first update writes the button.
    CString m_format;
};
