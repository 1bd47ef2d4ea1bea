// Lets a row of menu buttons behave like a menu bar: while the menu of one is open, resting the pointer on
// another closes it, so that the other can open its own. A menu button derives from the helper.
#pragma once

#include <optional>

#include "controls/api.h"
#include "framework/window.h"

// What SetHoverCapture watches. Only the first has an effect on a menu.
constexpr UINT kHoverOverNeighbours = 0x2;
constexpr UINT kHoverWhileDropped = 0x8;
constexpr UINT kHoverInMenu = 0x10;

class ZRVCTL_API WMenuButtonHoverHelper {
public:
    virtual ~WMenuButtonHoverHelper() { ReleaseHoverCapture(); }

    // The button's ID, and the window that holds the row and owns the menu.
    void SetHoverMenuWndID(UINT id) { m_buttonId = id; }
    void SetHoverMenuWndParent(CWnd* parent) { m_parent = parent; }

    // Watches the pointer until the release. A null window stands for the parent.
    BOOL SetHoverCapture(CWnd* window, UINT flags);
    void ReleaseHoverCapture();
    // Takes the arguments of WM_MENUSELECT.
    void OnMenuSelect(UINT itemId, UINT flags, HMENU menu);

protected:
    // The ID of the enabled hover button at a client point of the parent, or 0.
    virtual UINT GetHoverButtonAt(CPoint point) = 0;
    // Where the pointer rested, if that is what closed the menu.
    std::optional<CPoint> TakeHoverPoint() { return std::exchange(m_hoverPoint, std::nullopt); }

private:
    static void CALLBACK OnHoverTimer(HWND, UINT, UINT_PTR, DWORD) noexcept;
    void LookAtPointer();

    UINT m_buttonId = 0;
    Watch<CWnd> m_parent;
    std::optional<CPoint> m_hoverPoint;
};
