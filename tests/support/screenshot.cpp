/*
 * Copies the primary screen into a 32-bit bitmap whose pixels are directly readable, then writes a
 * file header, the bitmap's own info header and those pixels in one go.
 */
#include "support/screenshot.h"

#include "framework/handle.h"
#include "framework/scoped.h"
#include "support/bytes.h"

namespace {

Bytes BytesAt(const void* start, size_t size) {
    const auto* first = static_cast<const BYTE*>(start);
    return {first, first + size};
}

}  // namespace

void SaveScreenshot(const char* path) {
    const int width = GetSystemMetrics(SM_CXSCREEN);
    const int height = GetSystemMetrics(SM_CYSCREEN);
    // A positive height means rows from the bottom up, as a .bmp file usually stores them. At 32
    // bits a row needs no padding.
    const BITMAPINFO info{{sizeof(BITMAPINFOHEADER), width, height, 1, 32}};
    void* pixels = nullptr;
    // The pixel memory belongs to the bitmap and lasts only as long as it does.
    const UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &pixels, nullptr, 0));

    const UniqueDC screen(CreateDC("DISPLAY", nullptr, nullptr, nullptr));
    const UniqueDC memory(CreateCompatibleDC(screen));
    const ScopedSelect select(memory, bitmap);
    BitBlt(memory, 0, 0, width, height, screen, 0, 0, SRCCOPY);

    // 14 + 40 = 54 bytes, which is also where the pixels start. The colour entry at the end of
    // BITMAPINFO is left out.
    const DWORD headersSize = sizeof(BITMAPFILEHEADER) + sizeof info.bmiHeader;
    const DWORD pixelsSize = sizeof(RGBQUAD) * width * height;
    WriteFileBytes(path, Text("BM") + Int32(headersSize + pixelsSize) + Int32(0) + Int32(headersSize) +
                             BytesAt(&info.bmiHeader, sizeof info.bmiHeader) + BytesAt(pixels, pixelsSize));
}
