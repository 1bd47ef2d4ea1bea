// Snapshots of the window tree, which stay safe to walk while windows come and go.
#pragma once

#include <vector>

#include "framework/win32.h"

// From the top of the Z order down. A null parent has no children.
ZRVFW_API std::vector<HWND> ListChildren(HWND parent);
ZRVFW_API std::vector<HWND> ListThreadWindows();  // the calling thread's top-level windows

// The descendants that have an object, parents before their children and otherwise in no particular order.
std::vector<HWND> ListDescendantObjects(HWND parent);

// On its virtual desktop, Wine paints a window that takes the focus over the floating windows that it
// owns. This brings them back into sight, and does nothing anywhere else.
void UncoverOwnedWindows(HWND focus);
