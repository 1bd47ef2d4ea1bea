// The message through which the library asks a frame for a decision or tells it what the user did. The
// library's frames answer the codes marked so; a host handles the others in its frame's message map. Every
// record belongs to the sender and lives only until the message returns.
#pragma once

#include "framework/win32.h"

class CControlBar;
class CFrameWnd;
class WZorvaToolBar;

// wParam is an AppNotification; lParam points to the record that the code names, or is 0.
inline constexpr UINT WM_ZRVUI_NOTIFY_APP = 0x5408;

enum class AppNotification : WPARAM {
    ToolBarListRequested = 2,  // Answering 0 lets the library show its own list.
    CustomizeRequested = 3,    // Answering 0 lets the library post the customise command.
    MainFrameWanted = 4,       // In-place frames answer with the main frame's window.
    BarMenuOpening = 5,        // BarMenuInfo
    BarMenuCommand = 6,        // BarCommandInfo
    FlyoutTornOff = 7,         // The bar's ID, a UINT.
    ItemDropped = 8,           // BarItemInfo
    ItemDraggedOff = 9,        // BarItemInfo
    CanRecalcLayout = 10,      // The library's frames answer non-zero once their toolbars are shown.
    FloatBar = 11,             // FloatBarRequest; the library's frames carry it out.
    DockBar = 12,              // DockBarRequest; the library's frames carry it out.
    BarShown = 13,             // BarShownInfo
    ShortcutReleased = 15,     // The command of the shortcut whose key went up, a UINT.
};

// The commands that a host may add to a bar's context menu.
inline constexpr UINT kFirstHostBarCommand = 0xC000;
inline constexpr UINT kLastHostBarCommand = 0xCFFF;

struct BarMenuInfo {
    int barId;  // -1 when the menu belongs to no bar.
    HMENU menu;
};

struct BarCommandInfo {
    int barId;  // -1 when the menu belongs to no bar.
    UINT commandId;
};

struct BarItemInfo {
    UINT barId;
    UINT commandId;
    DWORD_PTR instanceData;
    int index;
    CFrameWnd* frame;
};

struct FloatBarRequest {
    CControlBar* bar;
    int x;  // The floating frame's top-left corner, on the screen.
    int y;
    DWORD style;
    BOOL done = FALSE;
};

struct DockBarRequest {
    WZorvaToolBar* bar;
    UINT dockBarId;
    const RECT* rect;  // On the screen; may be null.
    BOOL done = FALSE;
};

struct BarShownInfo {
    UINT barId;
    BOOL shown;
};

// Sends a notification and returns the answer, which is 0 when there is no window to ask.
inline LRESULT NotifyApp(HWND frame, AppNotification code, void* record = nullptr) {
    if (!frame) return 0;
    return SendMessage(frame, WM_ZRVUI_NOTIFY_APP, static_cast<WPARAM>(code),
                       reinterpret_cast<LPARAM>(record));
}
