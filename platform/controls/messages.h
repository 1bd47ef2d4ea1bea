// The private messages that the control library and its plug-ins exchange with windows.
#pragma once

#include "framework/win32.h"

// Help was asked for. lParam: the HELPINFO.
constexpr UINT kMsgHelpInfo = 0x5004;

// Answers the help context ID of the control whose window is in wParam, or 0.
constexpr UINT kMsgGetHelpContext = 0x5005;

// The pointer entered the window. Posted; see controls/hover.h.
constexpr UINT kMsgMouseEnter = 0x5403;

// The pointer left the window. wParam: the child window that it moved into, or 0.
constexpr UINT kMsgMouseLeave = 0x5404;

// Answers a constant string that names the class of a dialog or sheet. wParam: null, or an int that a
// sheet sets to 0.
constexpr UINT kMsgGetTrackingName = 0x5407;

// A question of the tooltip machinery. wParam: what is asked; lParam: the record to fill in.
constexpr UINT kMsgToolTipQuery = 0x5409;

// A tree's label edit restarts once the notification that ended it has returned. Posted to the tree.
constexpr UINT kMsgRestartLabelEdit = 0x540A;

// A tree's drag has ended; the tree finishes it once the control is done with the item. Posted to the tree.
constexpr UINT kMsgEndTreeDrag = 0x540B;
