// The header that a configuration file has under LibraryTest.
#pragma once

#include "support/bytes.h"

inline Bytes ConfigHeader(std::string_view typeName, std::uint32_t magic, int version = 510) {
    return Counted("App") + Counted("1.0") + Counted(typeName) + Int32(magic) + Int16(version);
}
