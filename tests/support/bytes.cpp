/*
 * Builds byte sequences from readable pieces joined with +, and carries them to and from files
 * unaltered; bad digits and failed file access become non-fatal GoogleTest failures.
 */
#include "support/bytes.h"

#include <charconv>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

Bytes Hex(std::string_view digits) {
    Bytes bytes;
    for (size_t at = 0; (at = digits.find_first_not_of(' ', at)) != digits.npos; at += 2) {
        const std::string_view pair = digits.substr(at, 2);
        // Parsing stops at the first character that is no hex digit, so "4G", or a lone "4" at the
        // end, consumes one character and fails the check below.
        const char* end = std::from_chars(pair.begin(), pair.end(), bytes.emplace_back(), 16).ptr;
        EXPECT_EQ(end - pair.begin(), 2) << "Not a byte: " << pair;
    }
    return bytes;
}

Bytes Text(std::string_view text) {
    return {text.begin(), text.end()};
}

Bytes Counted(std::string_view text) {
    return Bytes{static_cast<unsigned char>(text.size())} + Text(text);
}

Bytes Int16(int value) {
    return {static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8)};
}

Bytes Int32(std::int64_t value) {
    // 0x12345678 gives 78 56 from the low half, then 34 12 from the shifted one.
    return Int16(static_cast<int>(value)) + Int16(static_cast<int>(value >> 16));
}

Bytes operator+(Bytes left, const Bytes& right) {
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

Bytes ReadFileBytes(const char* path) {
    std::ifstream file(path, std::ios::binary);
    EXPECT_TRUE(file) << "Cannot read " << path;
    return {std::istreambuf_iterator<char>(file), {}};
}

void WriteFileBytes(const char* path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing first lets an error in writing the buffered bytes show here.
    EXPECT_TRUE(file.flush()) << "Cannot write " << path;
}
