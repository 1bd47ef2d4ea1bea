// Damaged copies of a good file, for the tests that feed junk to a reader: the file cut short, and seeded
// mutations. A mutated copy depends on its seed alone, so a failure names the copy to look at again.
#pragma once

#include <cstdint>

#include "support/bytes.h"

// The file cut to the length, which is less than its own.
Bytes CutTo(const Bytes& whole, std::size_t length);

// One to four changes: bytes replaced by any value, by an extreme one or by a digit, runs of digits put in,
// and spans taken out or repeated. Digits make the numbers of a text file long.
Bytes Mutated(const Bytes& whole, std::uint32_t seed);

// The bytes that the process has committed at the most so far.
std::size_t PeakCommittedBytes();
