// The stored forms of the fixture's items, written by hand.
#pragma once

#include "support/bytes.h"
#include "zrvui/core/versions.h"

// By version index.
constexpr int kVersionNumbers[] = {5, 12, 20, 30, 100, 200, 300, 402, 500, 510, 520, 530};

inline Bytes Ints(std::initializer_list<std::int64_t> values) {
    Bytes bytes;
    for (const std::int64_t value : values) bytes = bytes + Int32(value);
    return bytes;
}

// What every item stores: a reserved word and its two sizes.
inline Bytes PlainRecord(int width = 24) {
    return Ints({0, 0, 0, width, 22, 0, 0, 24, 22});
}

// A probe or a spacer.
inline Bytes StoredItem(UINT command, int width = 24) {
    return Int32(command) + PlainRecord(width);
}

// A button with a text of the user's, in the form of a version.
inline Bytes StoredButton(UINT command, int version, std::string_view text = "Mine") {
    if (version == kEarlyVersion0) return Int32(command);
    Bytes bytes = Ints({command, FALSE, TRUE}) + Counted(text);
    if (version >= kEarlyVersion3) bytes = bytes + Int32(FALSE);  // No image of its own.
    if (version >= kVersion402) bytes = bytes + Int32(FALSE);     // Not the image alone.
    return bytes + PlainRecord();
}

// A whole list of them.
inline Bytes Buttons(int version, const std::vector<UINT>& commands) {
    Bytes bytes = Int32(std::ssize(commands));
    for (const UINT command : commands) bytes = bytes + StoredButton(command, version);
    return bytes;
}
