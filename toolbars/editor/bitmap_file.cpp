/*
 * Turns a .bmp file into a screen bitmap, refusing files whose sizes do not add up. LoadBitmapFile
 * reads the whole file into memory and passes it to CheckBitmapFile, which works on bytes alone
 * and returns spans into them. The shape is read and limited first, because the sizes of the
 * colour table and the pixels are computed from it and then compared with the file's length.
 */
#include "toolbars/editor/bitmap_file.h"

#include <cstring>
#include <vector>

#include "framework/exception.h"
#include "framework/file.h"

namespace {

constexpr WORD kBitmapSignature = 0x4D42;  // "BM"
// Larger pictures are refused rather than risk sizes that overflow; the editor shrinks them anyway.
constexpr LONG kLargestSide = 2048;
// Room for the largest picture at 32 bits a pixel, with its headers; longer files are not read at all.
constexpr DWORD kLongestFile = kLargestSide * kLargestSide * 4 + 0x10000;

// Copies the value out, since the offset need not be aligned. The caller must have checked that
// the bytes are there.
template <class T>
T ReadAt(std::span<const BYTE> bytes, size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof(T));
    return value;
}

// The fields needed from either kind of header, the old BITMAPCOREHEADER or the BITMAPINFOHEADER.
struct PictureShape {
    LONG width;
    LONG height;  // negative from the top
    WORD bitCount;
    DWORD compression;
    DWORD colorsUsed;
    DWORD imageSize;
};

std::optional<PictureShape> ReadShape(std::span<const BYTE> info) {
    if (info.size() < sizeof(DWORD)) return std::nullopt;
    const auto headerSize = ReadAt<DWORD>(info, 0);
    // The size comes from the file, so it is held against the bytes present before a header of
    // that size is read.
    if (headerSize > info.size()) return std::nullopt;
    if (headerSize == sizeof(BITMAPCOREHEADER)) {
        const auto core = ReadAt<BITMAPCOREHEADER>(info, 0);
        // The old header has no fields for compression, colours used or image size, so these
        // become BI_RGB and zeros. Its height is unsigned, so such a picture always runs from the
        // bottom up.
        return PictureShape{core.bcWidth, core.bcHeight, core.bcBitCount, BI_RGB, 0, 0};
    }
    // Longer headers begin with the same fields, so reading this much is enough for them too.
    if (headerSize < sizeof(BITMAPINFOHEADER)) return std::nullopt;
    const auto header = ReadAt<BITMAPINFOHEADER>(info, 0);
    if (header.biPlanes != 1) return std::nullopt;
    return PictureShape{header.biWidth,       header.biHeight,  header.biBitCount,
                        header.biCompression, header.biClrUsed, header.biSizeImage};
}

// The bytes that the colour table and the masks take after the header.
std::optional<size_t> TableSize(const PictureShape& shape, bool core) {
    const size_t entry = core ? sizeof(RGBTRIPLE) : sizeof(RGBQUAD);
    if (shape.compression == BI_BITFIELDS) return 3 * sizeof(DWORD);
    if (shape.bitCount > 8) {
        // A count that no file could hold is refused before it is multiplied, where 32 bits would wrap.
        if (shape.colorsUsed > kLongestFile / entry) return std::nullopt;
        return shape.colorsUsed * entry;
    }
    // Zero colours used means a full table: at 8 bits that is 256 entries, or 1024 bytes of
    // RGBQUAD and 768 of RGBTRIPLE.
    const DWORD most = DWORD{1} << shape.bitCount;
    if (shape.colorsUsed > most) return std::nullopt;
    return (shape.colorsUsed ? shape.colorsUsed : most) * entry;
}

// The bytes of the pixels, from the shape or, for compressed pictures, as the header gives them.
std::optional<size_t> PixelBytes(const PictureShape& shape) {
    switch (shape.compression) {
        case BI_RGB:
        case BI_BITFIELDS: {
            // Rows are padded to four bytes: 3 pixels at 24 bits are 72 bits, (72 + 31) / 32 gives
            // 3, and the row takes 12 bytes.
            const size_t stride = (static_cast<size_t>(shape.width) * shape.bitCount + 31) / 32 * 4;
            return stride * static_cast<size_t>(shape.height < 0 ? -shape.height : shape.height);
        }
        case BI_RLE8:
        // The length of run-length data does not follow from the width and height, so a header
        // that leaves it zero is refused.
        case BI_RLE4: return shape.imageSize ? std::optional<size_t>(shape.imageSize) : std::nullopt;
        default: return std::nullopt;
    }
}

bool IsSupportedDepth(const PictureShape& shape) {
    switch (shape.compression) {
        case BI_RGB:
            return shape.bitCount == 1 || shape.bitCount == 4 || shape.bitCount == 8 ||
                   shape.bitCount == 16 || shape.bitCount == 24 || shape.bitCount == 32;
        case BI_BITFIELDS: return shape.bitCount == 16 || shape.bitCount == 32;
        // Run-length pictures have to be stored from the bottom up, which means a positive height.
        case BI_RLE8: return shape.bitCount == 8 && shape.height > 0;
        case BI_RLE4: return shape.bitCount == 4 && shape.height > 0;
        default: return false;
    }
}

}  // namespace

std::optional<BitmapFileParts> CheckBitmapFile(std::span<const BYTE> file) {
    if (file.size() < sizeof(BITMAPFILEHEADER)) return std::nullopt;
    const auto header = ReadAt<BITMAPFILEHEADER>(file, 0);
    // The recorded length must match exactly, so a cut-off file and one with extra bytes are both
    // refused.
    if (header.bfType != kBitmapSignature || header.bfSize != file.size()) return std::nullopt;

    const std::span<const BYTE> info = file.subspan(sizeof(BITMAPFILEHEADER));
    const std::optional<PictureShape> shape = ReadShape(info);
    // These limits come before the size calculations, which rely on a positive width and on a
    // height that can be negated.
    if (!shape || shape->width <= 0 || shape->width > kLargestSide || shape->height == 0 ||
        shape->height > kLargestSide || shape->height < -kLargestSide || !IsSupportedDepth(*shape))
        return std::nullopt;

    const bool core = ReadAt<DWORD>(info, 0) == sizeof(BITMAPCOREHEADER);
    const std::optional<size_t> table = TableSize(*shape, core);
    const std::optional<size_t> pixels = PixelBytes(*shape);
    if (!table || !pixels) return std::nullopt;
    // For 8 bits with a full table this is 14 + 40 + 1024 = 1078, the earliest place where the
    // pixels may start.
    const size_t tableEnd = sizeof(BITMAPFILEHEADER) + ReadAt<DWORD>(info, 0) + *table;
    // The offset is compared with the length first, so the subtraction in the last test cannot
    // wrap.
    if (tableEnd > file.size() || header.bfOffBits < tableEnd || header.bfOffBits > file.size() ||
        *pixels > file.size() - header.bfOffBits)
        return std::nullopt;
    // The info part ends with the table, so a gap before the pixels belongs to neither span.
    return BitmapFileParts{file.subspan(sizeof(BITMAPFILEHEADER), tableEnd - sizeof(BITMAPFILEHEADER)),
                           file.subspan(header.bfOffBits, *pixels)};
}

UniqueBitmap LoadBitmapFile(const char* path) {
    std::vector<BYTE> bytes;
    try {
        CFile file;
        // The length is tested before memory is set aside for it.
        if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite) || file.GetLength() > kLongestFile)
            return {};
        bytes.resize(file.GetLength());
        if (file.Read(bytes.data(), static_cast<UINT>(bytes.size())) != bytes.size()) return {};
    } catch (const CFileException&) {
        return {};
    }

    const std::optional<BitmapFileParts> parts = CheckBitmapFile(bytes);
    if (!parts) return {};
    // The system reads the header as a structure, so it gets an aligned copy.
    std::vector<DWORD> info((parts->info.size() + sizeof(DWORD) - 1) / sizeof(DWORD));
    std::memcpy(info.data(), parts->info.data(), parts->info.size());
    std::vector<DWORD> bits((parts->bits.size() + sizeof(DWORD) - 1) / sizeof(DWORD));
    std::memcpy(bits.data(), parts->bits.data(), parts->bits.size());
    const auto* header = reinterpret_cast<const BITMAPINFO*>(info.data());
    // The screen's device context gives the new bitmap the screen's colour format. If
    // CreateDIBitmap fails, the result is null.
    const UniqueHandle<HDC, CloseWith<DeleteDC>> screen(CreateDCA("DISPLAY", nullptr, nullptr, nullptr));
    return UniqueBitmap(
        CreateDIBitmap(screen.Get(), &header->bmiHeader, CBM_INIT, bits.data(), header, DIB_RGB_COLORS));
}
