// Tells a cache from a leak: a cache is something that a static variable still leads to.
#pragma once

#include <set>

// Those of the values that are stored in a static variable of the project's modules, or in a heap block
// that can be reached from one.
std::set<const void*> FindHeldByStatics(const std::set<const void*>& values);
