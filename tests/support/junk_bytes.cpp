#include "support/junk_bytes.h"

#include <algorithm>
#include <random>

#include "framework/win32.h"

#include <psapi.h>

Bytes CutTo(const Bytes& whole, std::size_t length) {
    return {whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(std::min(length, whole.size()))};
}

Bytes Mutated(const Bytes& whole, std::uint32_t seed) {
    std::mt19937 random(seed);
    const auto below = [&](std::size_t limit) {
        return limit == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, limit - 1)(random);
    };
    constexpr unsigned char kExtremes[] = {0x00, 0x01, 0x7F, 0x80, 0xFE, 0xFF, '-', '=', '[', ']', '\n'};
    constexpr int kMostChanges = 4;
    constexpr std::size_t kLongestRun = 12;

    Bytes file = whole;
    for (std::size_t changes = 1 + below(kMostChanges); changes > 0; --changes) {
        const std::size_t at = below(file.size() + 1);
        const auto place = file.begin() + static_cast<std::ptrdiff_t>(at);
        const auto digit = static_cast<unsigned char>('0' + below(10));
        switch (below(6)) {
            case 0:
                if (at < file.size()) file[at] = static_cast<unsigned char>(below(256));
                break;
            case 1:
                if (at < file.size()) file[at] = kExtremes[below(std::size(kExtremes))];
                break;
            case 2:
                if (at < file.size()) file[at] = digit;
                break;
            case 3: file.insert(place, 1 + below(kLongestRun), digit); break;
            case 4:
                file.erase(place, place + static_cast<std::ptrdiff_t>(
                                              std::min(1 + below(kLongestRun), file.size() - at)));
                break;
            default: {
                const Bytes span(place, place + static_cast<std::ptrdiff_t>(
                                                    std::min(1 + below(kLongestRun), file.size() - at)));
                file.insert(file.begin() + static_cast<std::ptrdiff_t>(at), span.begin(), span.end());
            }
        }
    }
    return file;
}

std::size_t PeakCommittedBytes() {
    PROCESS_MEMORY_COUNTERS counters{.cb = sizeof counters};
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return counters.PeakPagefileUsage;
}
