// File contents written by hand, so that a matching error in reader and writer still shows:
//
//     Hex("03") + Text("App") + Hex("A4 BC") + Int32(-1)
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

using Bytes = std::vector<unsigned char>;

// Pairs of hexadecimal digits; spaces between the pairs are ignored.
Bytes Hex(std::string_view digits);
// The characters alone, with neither length nor terminator.
Bytes Text(std::string_view text);
// The characters after one byte of length, as an archive stores a short string.
Bytes Counted(std::string_view text);
// The lowest 16 or 32 bits, least significant byte first.
Bytes Int16(int value);
Bytes Int32(std::int64_t value);

Bytes operator+(Bytes left, const Bytes& right);

// Both fail the test if they cannot open the file.
Bytes ReadFileBytes(const char* path);
void WriteFileBytes(const char* path, const Bytes& bytes);
