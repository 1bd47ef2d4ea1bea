// What the button image editor works on, as plain data: the 16 x 16 image that the user sees, the 48 x 48
// canvas over which it can be moved, and the undo list.
//
// Every change to the image is written through to the canvas at once, so moving the window, undoing and
// redoing always agree on what each pixel holds.
#pragma once

#include <array>
#include <span>
#include <vector>

#include "zrvui/toolbars/bitmap_manager.h"

// What a transaction changes, besides the pixels 0 to 255 of the image.
constexpr int kVerticalOffsetTarget = 10000;
constexpr int kHorizontalOffsetTarget = 10001;

// One undo record.
struct WBitmapTransaction {
    int target;  // a pixel, or one of the offsets
    WORD oldValue;
    WORD newValue;
    BOOL groupStart;  // Undo and redo take a whole group at a time.
};

// A value that undoing or redoing puts back, in the order in which they are to be applied.
struct ImageEditStep {
    int target;
    WORD value;
};

class ZRVUI_INTERNAL ImageEdits {
public:
    static constexpr int kCanvasSide = 48;
    static constexpr int kMaxOffset = kCanvasSide - kSmallImageSide;
    static constexpr int kHomeOffset = 16;
    using Canvas = std::array<BYTE, kCanvasSide * kCanvasSide / 2>;

    // The image as the page starts with it: the canvas is filled with `face` and holds it in the middle.
    ImageEdits(const ButtonImage& start, BYTE face);

    const ButtonImage& GetImage() const { return m_image; }
    BYTE GetPixel(int pixel) const { return WTBBitmapManager::GetPalette(pixel, m_image.data()); }
    BYTE GetCanvasPixel(int x, int y) const;
    int GetHorizontalOffset() const { return m_horizontalOffset; }
    int GetVerticalOffset() const { return m_verticalOffset; }

    // Whether the image differs from the one to compare with: the start, or the default after a reset.
    bool IsChanged() const { return m_image != m_baseline; }

    // Records the stroke and sets the pixel. Answers whether its colour changed.
    bool Paint(int pixel, BYTE color, BOOL groupStart);
    // Moves the window over the canvas, recording the move unless `record` is false. Answers false for an
    // offset outside the canvas, or the one it has.
    bool Scroll(bool horizontal, int offset, bool record);
    // Records a move that was made without records, as a thumb drag does.
    void RecordScroll(bool horizontal, int from, int to);
    // Sets a pixel or an offset, as undoing and redoing do.
    void Apply(int target, WORD value);

    bool CanUndo() const { return m_applied > 0; }
    bool CanRedo() const { return m_applied < static_cast<int>(m_records.size()); }
    // What undoing or redoing the next group means. The caller applies each step.
    std::vector<ImageEditStep> Undo();
    std::vector<ImageEditStep> Redo();
    const std::vector<WBitmapTransaction>& GetRecords() const { return m_records; }

    // Each of these empties the undo list.
    // Fills image and canvas with one colour, with the window at home.
    void Clear(BYTE color);
    // Puts a picture of at most 16 x 16 pixels in the top-left corner of the image, the window at home.
    void PlaceInImage(std::span<const BYTE> pixels, int width, int height, BYTE face);
    // Puts a picture of at most 48 x 48 pixels in the top-left corner of the canvas, the window there.
    void PlaceInCanvas(std::span<const BYTE> pixels, int width, int height, BYTE face);
    // Back to the default image, which becomes the one to compare with.
    void Reset(const ButtonImage& defaultImage, BYTE face);

private:
    void Record(const WBitmapTransaction& transaction);
    void SetPixel(int pixel, BYTE color);
    void SetOffset(bool horizontal, int offset);
    void LoadWindow();
    void FillAll(BYTE color);
    int CanvasIndex(int pixel) const;

    ButtonImage m_image{};
    ButtonImage m_baseline{};
    Canvas m_canvas{};
    int m_horizontalOffset = kHomeOffset;
    int m_verticalOffset = kHomeOffset;
    std::vector<WBitmapTransaction> m_records;  // oldest first
    int m_applied = 0;                          // the records from the first on that are in effect
};
