// WDropDownWindowLauncher drops a window down below a button: a dialog that a host factory makes. The
// launcher owns the open window, and forgets it once it is hidden or destroyed.
#pragma once

#include <memory>

#include "controls/api.h"
#include "framework/dialog.h"

// Makes a new dialog with its window, hidden, owned by `owner`; null when it cannot.
using DropDownWindowFactory = CDialog* (*)(CWnd* owner);

class ZRVCTL_API WDropDownWindowLauncher {
public:
    virtual ~WDropDownWindowLauncher();

    void SetDropDownFactory(DropDownWindowFactory factory) { m_factory = factory; }
    // Places the window below the button, a rectangle on the screen, and shows it. FALSE when there is no
    // factory or it made nothing; a window that is open already is closed instead.
    BOOL LaunchDropDown(const CRect& button, CWnd* owner);
    void CloseDropDown();
    // Whether the window is open. One that was closed, by itself or by the user, is forgotten here.
    BOOL IsWindowDroppedDown();

private:
    DropDownWindowFactory m_factory = nullptr;
    std::unique_ptr<CDialog> m_window;
};
