// A push button that drops a menu below itself. The command chosen from the menu goes to the target window as
// a WM_COMMAND. The menu and the target are borrowed, and must outlive the button or be replaced.
//
// A template may name the class kMenuButtonClass, once RegisterMenuButton has run, or use a plain push button
// that is then subclassed.
#pragma once

#include "controls/api.h"
#include "framework/window.h"

class CMenu;

inline constexpr const char* kMenuButtonClass = "WMenuButton";

class ZRVCTL_API WMenuButton : public CWnd {
public:
    // Registers kMenuButtonClass for every module of the process. Later calls only answer TRUE.
    static BOOL RegisterMenuButton();

    // Either may be null: without a menu the button drops nothing, without a target it is its parent.
    void SetPopupMenu(CMenu* menu, CWnd* target);
    CMenu* GetPopupMenu() const { return m_menu; }

    // Drops the menu, sends the choice, and answers the command chosen, or 0 if there was none.
    UINT DropDown();

protected:
    // Each drop-down asks first, so that the owner can rebuild the menu for what it shows now.
    virtual void OnDropDown() {}

    // The button draws itself, so that the arrow survives every repaint of the system's button.
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    void OnClicked();
    DECLARE_MESSAGE_MAP();

private:
    void Draw(const DRAWITEMSTRUCT& item) const;

    CMenu* m_menu = nullptr;
    CWnd* m_target = nullptr;
    bool m_dropped = false;  // A click that arrives while the menu is open must not drop it again.
};
