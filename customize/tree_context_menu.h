// A page hands a right click on one of its trees to that tree, which builds its own menu. The tree may send
// the message on to its parent, the page, so the page's flag keeps it from going round again.
#pragma once

#include <initializer_list>

#include "framework/scoped.h"
#include "framework/window.h"

// Whether the click was on one of the trees and has been handed to it.
inline bool ForwardContextMenuToTree(CWnd* window, CPoint point, std::initializer_list<const CWnd*> trees,
                                     bool& forwarding) {
    if (!window || forwarding) return false;
    for (const CWnd* tree : trees) {
        if (window->m_hWnd != tree->m_hWnd) continue;
        const ScopedValue guard(forwarding, true);
        window->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window->m_hWnd),
                            MAKELPARAM(point.x, point.y));
        return true;
    }
    return false;
}
