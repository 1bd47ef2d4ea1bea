// The loop that keeps a dropped-down window up while the user works in it, as a menu stays up while it is
// tracked. It ends when the content is done, or when the user turns away: a press outside the window, Esc,
// or another application taking the activation.
#pragma once

#include <functional>
#include <optional>

#include "controls/api.h"
#include "framework/window.h"

// The window that drops down. It takes clicks without taking the activation from the frame.
class ZRVCTL_API WDropDownWindow : public CWnd {
public:
    // Hidden, owned by `owner`'s top-level window, at `rect` on the screen.
    BOOL CreateDropDown(CWnd& owner, const CRect& rect);
    void ShowDropDown();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// Keys go to `keys`, wherever the focus is. `outcome` is asked before each message: an answer ends the loop
// with it. A turning away answers false, and so does a quit message, which is posted again.
ZRVCTL_API bool RunDropDownLoop(CWnd& popup, HWND keys, const std::function<std::optional<bool>()>& outcome);
