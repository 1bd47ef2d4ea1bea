// What one button costs: the difference between bars with few buttons and the same bars with many, once they
// have been painted. The button's row in the host's tables is included.
#include <array>
#include <span>

#include "bar_sets.h"
#include "measure.h"

namespace {

struct Footprint {
    double heapBytes = 0;
    double windows = 0;
    double gdiObjects = 0;
};

double CountHeapBytes() {
    std::array<HANDLE, 64> heaps{};
    const DWORD count = GetProcessHeaps(heaps.size(), heaps.data());
    double bytes = 0;
    for (const HANDLE heap : std::span(heaps).first(count)) {
        for (PROCESS_HEAP_ENTRY entry{}; HeapWalk(heap, &entry);) {
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) bytes += entry.cbData + entry.cbOverhead;
        }
    }
    return bytes;
}

BOOL CALLBACK CountWindow(HWND window, LPARAM count) {
    if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
        ++*reinterpret_cast<double*>(count);
    return TRUE;
}

Footprint FootprintWith(int buttonsPerBar) {
    const LibraryBars bars(kBars, buttonsPerBar);
    bars.Repaint();

    Footprint used{CountHeapBytes()};
    EnumChildWindows(GetDesktopWindow(), CountWindow, reinterpret_cast<LPARAM>(&used.windows));
    // GetGuiResources counts nothing under Wine.
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        used.gdiObjects += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return used;
}

const Workload kFootprint("footprint", [] {
    // The first bars also fill the caches.
    FootprintWith(kButtonsPerBar);
    const Footprint few = FootprintWith(1);
    const Footprint many = FootprintWith(kButtonsPerBar);
    Require(many.heapBytes > few.heapBytes && few.windows > kBars && few.gdiObjects > 0,
            "the counts see the bars");

    constexpr int kAdded = kBars * (kButtonsPerBar - 1);
    ReportCount("heap_bytes_per_button", (many.heapBytes - few.heapBytes) / kAdded, 1024);
    ReportCount("windows_per_button", (many.windows - few.windows) / kAdded, 0);
    ReportCount("gdi_objects_per_button", (many.gdiObjects - few.gdiObjects) / kAdded, 0);
});

}  // namespace
