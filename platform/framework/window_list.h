// Snapshots of the window tree, which stay safe to walk while windows come and go.
#pragma once

#include <vector>

#include "framework/win32.h"

// From the top of the Z order down. All are empty for a null parent.
ZRVFW_API std::vector<HWND> ListChildren(HWND parent);
ZRVFW_API std::vector<HWND> ListDescendants(HWND parent);  // parents before their children
ZRVFW_API std::vector<HWND> ListThreadWindows();           // the calling thread's top-level windows
