// Tooltips for windows that paint their own buttons, in the client area or outside it. The service asks the
// window under the pointer with kMsgToolTipQuery, and shows the tip once the pointer rests on a tool.
#pragma once

#include <functional>

#include "controls/api.h"
#include "controls/messages.h"
#include "framework/geometry.h"
#include "framework/string.h"

// The wParam of kMsgToolTipQuery.
enum ToolTipQuestion : WPARAM {
    kToolTipWanted = 1,   // Set kToolTipsOn in `flags` to be asked further.
    kToolTipHitTest = 2,  // Store the tool at `point` in `tool`.
    kToolTipText = 3,     // Copy the text of `tool` into `text`.
};

constexpr DWORD kToolTipsOn = 0x1;
constexpr int kNoTool = -1;

// The lParam of kMsgToolTipQuery.
struct ToolTipQuery {
    HWND window = nullptr;
    int tool = kNoTool;
    char* text = nullptr;
    int textSize = 0;
    CPoint point;  // On the screen.
    DWORD reserved[4] = {};
    DWORD flags = 0;
};

// Serves all windows of the user-interface thread. A window that answers the query calls it when it is
// created; further calls do nothing.
ZRVCTL_API void CMNUIStartToolTips();

// A whole handler for kMsgToolTipQuery. `toolAt` gets a screen point and answers a tool or kNoTool. A text
// is cut to fit the buffer.
ZRVCTL_API LRESULT AnswerToolTipQuery(WPARAM question, LPARAM query, bool tipsOn,
                                      const std::function<int(CPoint)>& toolAt,
                                      const std::function<CString(int tool)>& textOf);
