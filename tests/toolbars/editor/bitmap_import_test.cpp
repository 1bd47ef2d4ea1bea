// Junk in a .bmp file that the user imports into the image editor: whatever the bytes, the reader gives a
// picture of a size that the file holds, or nothing, which the editor tells the user as a file it cannot
// read.
#include <string>

#include "support/junk_bytes.h"
#include "support/temp_folder.h"
#include "support/ui_test.h"
#include "toolbars/editor/bitmap_file.h"

namespace {

constexpr std::uint32_t kFirstSeed = 20261229;
constexpr int kMutationsOfEach = 500;
constexpr int kLargestSide = 2048;
// The largest picture that the reader takes needs 16 MiB; a reader that believed a size would need far more.
constexpr std::size_t kMostGrowth = 128 << 20;

Bytes InfoHeader(int width, int height, int bitCount, int compression = BI_RGB, int colorsUsed = 0,
                 int imageSize = 0) {
    return Int32(40) + Int32(width) + Int32(height) + Int16(1) + Int16(bitCount) + Int32(compression) +
           Int32(imageSize) + Int32(2835) + Int32(2835) + Int32(colorsUsed) + Int32(0);
}

Bytes CoreHeader(int width, int height, int bitCount) {
    return Int32(12) + Int16(width) + Int16(height) + Int16(1) + Int16(bitCount);
}

// The file header before the others, with the file's length and where its pixels begin.
Bytes BitmapFile(const Bytes& header, const Bytes& table, const Bytes& pixels) {
    const auto offset = static_cast<int>(14 + header.size() + table.size());
    return Bytes{'B', 'M'} + Int32(offset + static_cast<int>(pixels.size())) + Int32(0) + Int32(offset) +
           header + table + pixels;
}

Bytes Colours(int count) {
    Bytes table;
    for (int index = 0; index < count; ++index)
        table = table + Bytes{static_cast<BYTE>(index * 40), static_cast<BYTE>(255 - index), 0x80, 0};
    return table;
}

struct Sample {
    const char* name;
    Bytes file;
};

// One of each kind of picture that the reader takes.
std::vector<Sample> Samples() {
    return {
        {"1 bit", BitmapFile(InfoHeader(9, 3, 1), Colours(2), Bytes(12, 0xA5))},
        {"4 bits, 5 colours", BitmapFile(InfoHeader(5, 4, 4, BI_RGB, 5), Colours(5), Bytes(16, 0x31))},
        // Two runs, an end of line, two runs and the end of the picture.
        {"8 bits in runs", BitmapFile(InfoHeader(4, 2, 8, BI_RLE8, 3, 12), Colours(3),
                                      Hex("02 01 02 02 00 00 02 00 02 01 00 01"))},
        {"16 bits", BitmapFile(InfoHeader(3, 1, 16), {}, Bytes(8, 0x7C))},
        {"24 bits", BitmapFile(InfoHeader(3, 2, 24), {}, Bytes(24, 0x40))},
        {"32 bits with masks, from the top",
         BitmapFile(InfoHeader(2, -2, 32, BI_BITFIELDS), Int32(0xFF0000) + Int32(0xFF00) + Int32(0xFF),
                    Bytes(16, 0x90))},
        {"the older header, 4 bits", BitmapFile(CoreHeader(3, 2, 4), Bytes(48, 0x60), Bytes(8, 0x12))},
    };
}

class BitmapImport : public CheckedTest {
protected:
    // Fails the test unless the file gives a picture within the reader's limits, or nothing.
    void Import(const Bytes& file, const std::string& what) {
        WriteFileBytes(m_path, file);
        const UniqueBitmap picture = LoadBitmapFile(m_path);
        if (!picture) return;
        ++m_pictures;
        BITMAP shape{};
        ASSERT_EQ(GetObject(picture.Get(), sizeof shape, &shape), static_cast<int>(sizeof shape)) << what;
        EXPECT_TRUE(shape.bmWidth > 0 && shape.bmWidth <= kLargestSide) << what;
        EXPECT_TRUE(shape.bmHeight > 0 && shape.bmHeight <= kLargestSide) << what;
    }

    TempFolder m_folder;
    CString m_path = m_folder.PathOf("picture.bmp");
    int m_pictures = 0;
};

TEST_F(BitmapImport, JunkGivesAPictureOfASaneSizeOrNothing) {
    const std::size_t before = PeakCommittedBytes();
    std::uint32_t seed = kFirstSeed;
    for (const auto& [name, whole] : Samples()) {
        Import(whole, name);
        ASSERT_EQ(m_pictures, 1) << name << " is a good file";
        m_pictures = 0;

        for (std::size_t length = 0; length < whole.size(); ++length) {
            Import(CutTo(whole, length), FormatText("%s cut to %zu bytes", name, length).Str());
            // The same with a header that agrees, so that the reader gets past the length.
            Bytes agreeing = CutTo(whole, length);
            if (agreeing.size() >= 6)
                std::ranges::copy(Int32(static_cast<int>(length)), agreeing.begin() + 2);
            Import(agreeing, FormatText("%s cut to %zu bytes, said so", name, length).Str());
        }
        for (int copy = 0; copy < kMutationsOfEach; ++copy, ++seed) {
            Bytes file = Mutated(whole, seed);
            // Most changes would otherwise stop at the length.
            if (file.size() >= 6 && seed % 2 == 0)
                std::ranges::copy(Int32(static_cast<int>(file.size())), file.begin() + 2);
            Import(file, FormatText("%s mutated with seed %u", name, seed).Str());
            if (HasFailure()) return;
        }
        // Some junk must get past the checks, or the mutations tell nothing about what lies behind them.
        EXPECT_GT(m_pictures, 0) << name;
        m_pictures = 0;
    }
    EXPECT_LT(PeakCommittedBytes() - before, kMostGrowth);
}

// A colour count beyond 8 bits a pixel is only a hint, but a table that large would be read past the file's
// end: counts whose table size wraps at 32 bits are refused, in both builds.
TEST(BitmapFiles, AColourCountThatNoFileCouldHoldIsRefused) {
    for (const int colours : {0x40000000, 0x40000001, -1}) {
        EXPECT_FALSE(CheckBitmapFile(BitmapFile(InfoHeader(3, 2, 24, BI_RGB, colours), {}, Bytes(24, 0x40))))
            << colours;
    }
    EXPECT_TRUE(CheckBitmapFile(BitmapFile(InfoHeader(3, 2, 24, BI_RGB, 2), Colours(2), Bytes(24, 0x40))));
}

}  // namespace
