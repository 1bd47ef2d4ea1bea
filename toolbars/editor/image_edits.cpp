/*
 * Keeps a button image and a larger canvas of 4-bit pixels in step, the image being a window that
 * moves over the canvas. Painting writes to both, and moving the window reads the image afresh
 * from the canvas. Edits are listed as records, with a count that parts those applied from those
 * undone. Undo and Redo move that count and return steps but change no pixel, so the caller has to
 * hand the steps to Apply in the order given.
 */
#include "toolbars/editor/image_edits.h"

#include <algorithm>

namespace {

constexpr int kImagePixels = kSmallImageSide * kSmallImageSide;

BYTE BothNibbles(BYTE color) {
    return static_cast<BYTE>(color << 4 | (color & 0x0F));
}

// Hands `set` each pixel of a picture `width` pixels wide that falls in the top-left square of `side`,
// with the pixel's index in that square. A picture shorter than its size says stops where it ends.
template <class Set>
void ForEachPixelInSquare(std::span<const BYTE> pixels, int width, int height, int side, Set set) {
    const int shownWidth = std::min(width, side);
    const int shownHeight = std::min(height, side);
    for (int y = 0; y < shownHeight; ++y) {
        for (int x = 0; x < shownWidth; ++x) {
            // Reading steps by the picture's width, writing by the square's side: for a picture 20
            // wide and a square of 16, column 3 of row 1 is read at 23 and handed on as 19.
            const auto index = static_cast<size_t>(y) * width + x;
            if (index < pixels.size()) set(y * side + x, pixels[index]);
        }
    }
}

}  // namespace

ImageEdits::ImageEdits(const ButtonImage& start, BYTE face) : m_image(start), m_baseline(start) {
    m_canvas.fill(BothNibbles(face));
    // Writing the image's pixels over themselves leaves the image as it is but copies them onto
    // the canvas under the window.
    for (int pixel = 0; pixel < kImagePixels; ++pixel) SetPixel(pixel, GetPixel(pixel));
}

BYTE ImageEdits::GetCanvasPixel(int x, int y) const {
    return WTBBitmapManager::GetPalette(y * kCanvasSide + x, m_canvas.data());
}

int ImageEdits::CanvasIndex(int pixel) const {
    return (m_verticalOffset + pixel / kSmallImageSide) * kCanvasSide + m_horizontalOffset +
           pixel % kSmallImageSide;
}

void ImageEdits::SetPixel(int pixel, BYTE color) {
    WTBBitmapManager::SetPalette(pixel, color, m_image.data());
    WTBBitmapManager::SetPalette(CanvasIndex(pixel), color, m_canvas.data());
}

void ImageEdits::LoadWindow() {
    for (int pixel = 0; pixel < kImagePixels; ++pixel) {
        WTBBitmapManager::SetPalette(pixel, WTBBitmapManager::GetPalette(CanvasIndex(pixel), m_canvas.data()),
                                     m_image.data());
    }
}

void ImageEdits::SetOffset(bool horizontal, int offset) {
    (horizontal ? m_horizontalOffset : m_verticalOffset) = std::clamp(offset, 0, kMaxOffset);
    LoadWindow();
}

void ImageEdits::Record(const WBitmapTransaction& transaction) {
    // Drops what was undone, as it no longer fits the picture: with 5 records and 3 applied, the
    // list is cut to 3 and the new one makes 4.
    m_records.resize(m_applied);
    m_records.push_back(transaction);
    m_applied = static_cast<int>(m_records.size());
}

bool ImageEdits::Paint(int pixel, BYTE color, BOOL groupStart) {
    if (pixel < 0 || pixel >= kImagePixels) return false;
    const BYTE old = GetPixel(pixel);
    // Recorded even when the colour stays the same, because the record may open a group; without
    // it the pixels that follow would be undone together with the group before.
    Record({pixel, old, color, groupStart});
    if (old == color) return false;
    SetPixel(pixel, color);
    return true;
}

bool ImageEdits::Scroll(bool horizontal, int offset, bool record) {
    const int old = horizontal ? m_horizontalOffset : m_verticalOffset;
    if (offset < 0 || offset > kMaxOffset || offset == old) return false;
    if (record) RecordScroll(horizontal, old, offset);
    SetOffset(horizontal, offset);
    return true;
}

void ImageEdits::RecordScroll(bool horizontal, int from, int to) {
    if (from == to) return;
    Record({horizontal ? kHorizontalOffsetTarget : kVerticalOffsetTarget, static_cast<WORD>(from),
            static_cast<WORD>(to), TRUE});
}

void ImageEdits::Apply(int target, WORD value) {
    if (target == kVerticalOffsetTarget || target == kHorizontalOffsetTarget) {
        SetOffset(target == kHorizontalOffsetTarget, value);
    } else if (target >= 0 && target < kImagePixels) {
        SetPixel(target, static_cast<BYTE>(value & 0x0F));
    }
}

std::vector<ImageEditStep> ImageEdits::Undo() {
    std::vector<ImageEditStep> steps;
    while (m_applied > 0) {
        // With groups A B and C D, the first Undo gives D, C and the next B, A. Going backwards
        // leaves a pixel painted twice in one group with its oldest value.
        const WBitmapTransaction& record = m_records[--m_applied];
        steps.push_back({record.target, record.oldValue});
        if (record.groupStart) break;
    }
    return steps;
}

std::vector<ImageEditStep> ImageEdits::Redo() {
    std::vector<ImageEditStep> steps;
    const int count = static_cast<int>(m_records.size());
    while (m_applied < count) {
        const WBitmapTransaction& record = m_records[m_applied];
        // The first record taken may itself open a group, so a start ends the loop just when steps
        // have been gathered.
        if (record.groupStart && !steps.empty()) break;
        steps.push_back({record.target, record.newValue});
        ++m_applied;
    }
    return steps;
}

void ImageEdits::FillAll(BYTE color) {
    m_canvas.fill(BothNibbles(color));
    m_image.fill(BothNibbles(color));
    m_records.clear();
    m_applied = 0;
}

void ImageEdits::Clear(BYTE color) {
    FillAll(color);
    m_horizontalOffset = m_verticalOffset = kHomeOffset;
}

void ImageEdits::PlaceInImage(std::span<const BYTE> pixels, int width, int height, BYTE face) {
    Clear(face);
    ForEachPixelInSquare(pixels, width, height, kSmallImageSide,
                         [this](int pixel, BYTE color) { SetPixel(pixel, color); });
}

void ImageEdits::PlaceInCanvas(std::span<const BYTE> pixels, int width, int height, BYTE face) {
    FillAll(face);
    ForEachPixelInSquare(pixels, width, height, kCanvasSide, [this](int pixel, BYTE color) {
        // Written straight to the canvas, since SetPixel reaches just the part under the window;
        // LoadWindow then takes the image from there.
        WTBBitmapManager::SetPalette(pixel, color, m_canvas.data());
    });
    m_horizontalOffset = m_verticalOffset = 0;
    LoadWindow();
}

void ImageEdits::Reset(const ButtonImage& defaultImage, BYTE face) {
    *this = ImageEdits(defaultImage, face);
}
