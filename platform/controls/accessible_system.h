// The system's accessibility library, which is loaded when a client first asks. Without it, each function
// here answers nothing.
#pragma once

#include "controls/accessible.h"

#include <oleacc.h>

// The description that the system gives of a window's client area by itself.
UniqueAccessible CreateStandardAccessible(HWND window);

// The answer to WM_GETOBJECT that hands the object to the client, or 0.
LRESULT AnswerWithAccessible(WPARAM request, IAccessible* object);

inline VARIANT NumberVariant(long number) {
    VARIANT variant{};
    variant.vt = VT_I4;
    variant.lVal = number;
    return variant;
}

// Null for an empty text. The caller frees it.
BSTR ToBstr(const CString& text);
// Frees the text.
CString TakeBstr(BSTR text);
