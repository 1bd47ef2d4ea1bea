// What dialogs, pages and sheets share. Private to the framework.
#pragma once

#include <type_traits>

#include "framework/window.h"

// The start of a template in the extended format, which the system's headers do not declare.
#pragma pack(push, 2)
struct ExtendedDialogTemplate {
    WORD version;
    WORD signature;
    DWORD helpId;
    DWORD dwExtendedStyle;
    DWORD style;
    WORD cdit;
    short x;
    short y;
    short cx;
    short cy;
};
#pragma pack(pop)

// Calls `visit` with the header of a template of either format.
template <class Header, class Visitor>
auto VisitDialogTemplate(Header* header, Visitor visit) {
    using Extended =
        std::conditional_t<std::is_const_v<Header>, const ExtendedDialogTemplate, ExtendedDialogTemplate>;
    return HIWORD(header->style) == 0xFFFF ? visit(*reinterpret_cast<Extended*>(header)) : visit(*header);
}

// A dialog procedure. The dialog object handles its messages before they get there.
INT_PTR CALLBACK LeaveToDialogManager(HWND, UINT, WPARAM, LPARAM);

// Offers a command or its update to the owner of a dialog or sheet. What concerns a control stays.
BOOL RouteToOwner(const CWnd& window, RoutedMessage& message);
