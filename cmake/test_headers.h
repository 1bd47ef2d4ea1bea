// Precompiled once for all tests. A source file still includes what it uses.
#include "system_headers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// A C string compared with a CString is compared as text, so a failure prints it as text, as GoogleTest does
// for one compared with a std::string; by default it prints the pointer. Here, ahead of every test, since a
// specialisation must come before the first comparison that would use the general template.
class CString;

namespace testing::internal {
template <>
class FormatForComparison<const char*, CString> {
public:
    static std::string Format(const char* value) { return PrintToString(value); }
};

template <>
class FormatForComparison<char*, CString> {
public:
    static std::string Format(const char* value) { return PrintToString(value); }
};
}  // namespace testing::internal
