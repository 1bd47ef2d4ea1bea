// The macros that come with the application. Each works on the selected shape, and needs one.
#pragma once

#include <span>

#include "model/drawing.h"

struct Macro {
    const char* name;
    const char* help;
    void (*run)(Drawing& drawing, Shape selection);
};

std::span<const Macro> AllMacros();
// Null for an unknown name.
const Macro* FindMacro(const CString& name);
