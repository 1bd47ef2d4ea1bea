// Finds the windows, menus and GDI objects that the project's code has left behind.
//
// Wine keeps GDI objects of its own for as long as the process lives, so counting them proves nothing.
// Instead, the calls that the project's modules make to create menus and GDI objects are observed.
#pragma once

#include <string>
#include <vector>

#include "framework/scoped.h"

// Watches from its construction on. Only one may exist at a time.
class LeakCheck : NonCopyable {
public:
    LeakCheck();
    ~LeakCheck();

    // Describes each thing that was made since then and still exists. A GDI object that a static variable
    // leads to is a cache, and is left out.
    std::vector<std::string> FindLeaks() const;
};

bool AreHeapsSound();
