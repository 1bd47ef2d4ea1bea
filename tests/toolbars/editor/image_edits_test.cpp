/*
 * Checks the undo list of a 16 by 16 image that is a movable window on a 48 by 48 canvas, and the
 * length checks on bitmap files. Strokes and scrolls go in through ImageEdits; Undo and Redo hand
 * back steps, which Play feeds to Apply before a test looks at the pixels. The bitmap tests build
 * one well-formed file in memory and damage copies of it.
 */
#include "toolbars/editor/image_edits.h"

#include <gmock/gmock.h>

#include "support/bytes.h"
#include "toolbars/editor/bitmap_file.h"

namespace {

constexpr BYTE kFace = WTBBitmapManager::byINDEX_BTNFACE;
constexpr BYTE kRed = 3;
constexpr BYTE kBlue = 1;

// Two pixels share a byte, four bits each, so colour 3 fills the image with 0x33.
ButtonImage Filled(BYTE color) {
    ButtonImage image{};
    image.fill(static_cast<BYTE>(color << 4 | color));
    return image;
}

// Applies what undoing or redoing gives back, as the page does.
void Play(ImageEdits& edits, const std::vector<ImageEditStep>& steps) {
    for (const ImageEditStep& step : steps) edits.Apply(step.target, step.value);
}

// The pixels of the image's first row, as indices.
std::vector<int> FirstRow(const ImageEdits& edits) {
    std::vector<int> row;
    for (int pixel = 0; pixel < kSmallImageSide; ++pixel) row.push_back(edits.GetPixel(pixel));
    return row;
}

// Paints both ends and all between. Only the first pixel passes TRUE, which starts a stroke, so
// one Undo takes back the whole run.
void Stroke(ImageEdits& edits, int first, int last, BYTE color) {
    for (int pixel = first; pixel <= last; ++pixel) edits.Paint(pixel, color, pixel == first);
}

TEST(ImageEdits, UndoAndRedoTakeAWholeStrokeAndFollowTheImage) {
    ImageEdits edits(Filled(kFace), kFace);
    Stroke(edits, 0, 9, kRed);
    edits.Paint(9, kRed, FALSE);  // the pointer lingers on a cell: recorded, but no change
    EXPECT_TRUE(edits.IsChanged());
    EXPECT_EQ(edits.GetCanvasPixel(16 + 9, 16), kRed) << "the canvas holds each stroke at once";

    Play(edits, edits.Undo());
    EXPECT_EQ(FirstRow(edits), std::vector<int>(16, kFace));
    EXPECT_FALSE(edits.IsChanged());
    EXPECT_FALSE(edits.CanUndo());
    EXPECT_EQ(edits.GetCanvasPixel(16 + 9, 16), kFace);

    Play(edits, edits.Redo());
    EXPECT_THAT(FirstRow(edits), testing::ElementsAre(3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 14, 14, 14, 14, 14, 14));
    EXPECT_TRUE(edits.IsChanged()) << "a redone stroke is an edit to keep";
    EXPECT_FALSE(edits.CanRedo());

    Play(edits, edits.Undo());
    edits.Paint(40, kBlue, TRUE);
    EXPECT_FALSE(edits.CanRedo()) << "a new stroke drops what was undone";
    EXPECT_EQ(edits.GetRecords().size(), 1U);
    EXPECT_TRUE(edits.Redo().empty());
    // The && runs the calls left to right: the first takes the one step for pixel 40, the second
    // finds the list empty.
    EXPECT_TRUE(edits.Undo().size() == 1 && edits.Undo().empty());
}

TEST(ImageEdits, MovingOverTheCanvasKeepsEditsAndUndoesInOrder) {
    ImageEdits edits(Filled(kFace), kFace);
    std::vector<BYTE> pixels(48 * 48, kFace);
    pixels[0] = kRed;              // canvas (0, 0)
    pixels[47 * 48 + 47] = kBlue;  // canvas (47, 47)
    edits.PlaceInCanvas(pixels, 48, 48, kFace);
    EXPECT_EQ(edits.GetHorizontalOffset(), 0);
    EXPECT_EQ(edits.GetPixel(0), kRed);
    EXPECT_TRUE(edits.IsChanged());

    edits.Paint(17, kBlue, TRUE);  // (1, 1)
    ASSERT_TRUE(edits.Scroll(true, 1, true));
    EXPECT_EQ(edits.GetPixel(16), kBlue) << "the stroke moved one to the left with the window";
    // A window of 16 on a canvas of 48 has offsets 0 to 32, so 33 is refused; so is a move to the
    // offset it already has.
    EXPECT_FALSE(edits.Scroll(true, 33, true));
    EXPECT_FALSE(edits.Scroll(true, 1, true));
    ASSERT_TRUE(edits.Scroll(false, 32, false));  // a thumb drag, recorded at its end
    edits.RecordScroll(false, 0, 32);
    // At offsets (1, 32) the last pixel is canvas (16, 47); only at (32, 32) is it the blue corner
    // (47, 47).
    EXPECT_EQ(edits.GetPixel(15 * 16 + 15), kFace);
    ASSERT_TRUE(edits.Scroll(true, 32, true));
    EXPECT_EQ(edits.GetPixel(15 * 16 + 15), kBlue);

    // Undo runs newest first: across 32 to 1, down 32 to 0, across 1 to 0. The stroke follows,
    // when index 17 means canvas (1, 1) again.
    Play(edits, edits.Undo());
    Play(edits, edits.Undo());
    Play(edits, edits.Undo());
    EXPECT_EQ(edits.GetHorizontalOffset(), 0);
    EXPECT_EQ(edits.GetVerticalOffset(), 0);
    EXPECT_EQ(edits.GetPixel(17), kBlue);
    Play(edits, edits.Undo());
    EXPECT_EQ(edits.GetPixel(17), kFace);
    EXPECT_TRUE(edits.IsChanged()) << "undoing every stroke still leaves the imported picture";

    ASSERT_TRUE(edits.Scroll(true, 5, true));
    ASSERT_TRUE(edits.Scroll(true, 0, true));
    EXPECT_EQ(edits.GetPixel(17), kFace) << "an undone pixel stays undone after scrolling";
    EXPECT_EQ(edits.GetPixel(0), kRed);
}

TEST(ImageEdits, PicturesAndResetsEmptyTheUndoList) {
    ImageEdits edits(Filled(kBlue), kFace);
    EXPECT_EQ(edits.GetCanvasPixel(0, 0), kFace);
    EXPECT_EQ(edits.GetCanvasPixel(16, 16), kBlue);
    edits.Paint(0, kRed, TRUE);

    const std::vector<BYTE> small = {kRed, kBlue, kBlue, kRed, kRed, kBlue};  // 3 x 2
    // The picture goes to the window's top left and the last argument fills the rest, so pixel 16,
    // the start of the second row, gets the fourth entry.
    edits.PlaceInImage(small, 3, 2, kFace);
    EXPECT_FALSE(edits.CanUndo());
    const std::vector<int> row = FirstRow(edits);
    EXPECT_THAT(std::vector<int>(row.begin(), row.begin() + 4),
                testing::ElementsAre(kRed, kBlue, kBlue, kFace));
    EXPECT_EQ(edits.GetPixel(16), kRed);
    EXPECT_EQ(edits.GetCanvasPixel(16, 17), kRed);
    EXPECT_EQ(edits.GetHorizontalOffset(), 16);

    edits.Clear(kBlue);
    EXPECT_EQ(edits.GetImage(), Filled(kBlue));
    EXPECT_FALSE(edits.IsChanged()) << "the image is the one the page started with";

    edits.Paint(5, kRed, TRUE);
    edits.Reset(Filled(kRed), kFace);
    EXPECT_EQ(edits.GetImage(), Filled(kRed));
    EXPECT_FALSE(edits.IsChanged());
    EXPECT_FALSE(edits.CanUndo());
    edits.Paint(5, kBlue, TRUE);
    EXPECT_TRUE(edits.IsChanged());
}

// A 2 x 2 picture of 24 bits a pixel, as a file.
Bytes BitmapFile() {
    // 14 bytes of file header, 40 of picture header and 16 of pixels make 70. A row of two pixels
    // takes 6 bytes, padded to 8.
    Bytes file = Bytes{'B', 'M'} + Int32(14 + 40 + 16) + Int32(0) + Int32(14 + 40);
    file = file + Int32(40) + Int32(2) + Int32(2) + Int16(1) + Int16(24) + Int32(0) + Int32(16) + Int32(0) +
           Int32(0) + Int32(0) + Int32(0);
    return file + Bytes(16, 0x80);
}

TEST(BitmapFiles, AreCheckedAgainstTheirLength) {
    EXPECT_TRUE(CheckBitmapFile(BitmapFile()));
    const auto changed = [](size_t at, Bytes value) {
        Bytes file = BitmapFile();
        std::copy(value.begin(), value.end(), file.begin() + static_cast<std::ptrdiff_t>(at));
        return file;
    };
    // Each case overwrites one field of a fresh copy and keeps its 70 bytes. Pixels from 58 on
    // leave 12 of the 16 needed, three rows need 24, and 256 colours of 4 bytes need 1024.
    const std::pair<const char*, Bytes> damaged[] = {
        {"not a bitmap", changed(0, {'B', 'N'})},
        {"length in the header", changed(2, Int32(71))},
        {"pixels past the end", changed(10, Int32(14 + 40 + 4))},
        {"pixels before the header's end", changed(10, Int32(14 + 20))},
        {"header past the end", changed(14, Int32(200))},
        {"a header too short", changed(14, Int32(20))},
        {"taller than its pixels", changed(22, Int32(3))},
        {"a colour table past the end", changed(28, Int16(8))},
        {"no width", changed(18, Int32(0))},
        {"an unknown depth", changed(28, Int16(7))},
    };
    for (const auto& [what, file] : damaged) EXPECT_FALSE(CheckBitmapFile(file)) << what;
    const Bytes whole = BitmapFile();
    EXPECT_FALSE(CheckBitmapFile(Bytes(whole.begin(), whole.begin() + 13)));

    Bytes cut = BitmapFile();
    cut.resize(cut.size() - 1);
    // The length field is set to the new 69, so the check can fail only on the pixels, 15 bytes
    // instead of 16.
    std::copy_n(Int32(static_cast<int>(cut.size())).begin(), 4, cut.begin() + 2);
    EXPECT_FALSE(CheckBitmapFile(cut)) << "a last row cut short";
}

}  // namespace
