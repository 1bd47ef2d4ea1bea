#include "framework/archive.h"

#include <gmock/gmock.h>

#include <vector>

#include "support/temp_folder.h"

namespace {

using Bytes = std::vector<BYTE>;
using testing::ElementsAreArray;

auto ThrowsCause(CArchiveException::Cause cause) {
    return testing::Throws<CArchiveException>(testing::Field(&CArchiveException::m_cause, cause));
}

// A loading archive over given bytes.
struct Loader {
    explicit Loader(Bytes contents) : bytes(std::move(contents)) {}

    Bytes bytes;
    CMemFile file{bytes.data(), static_cast<UINT>(bytes.size())};
    CArchive archive{&file, CArchive::load};
};

Bytes Stored(const auto&... values) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    (archive << ... << values).Close();
    return {file.GetBytes().begin(), file.GetBytes().end()};
}

TEST(Archive, ValuesAreLittleEndianAndOfFixedWidth) {
    const Bytes bytes = {1, 0xFE, 1, 0xFE, 0xFF, 0xFF, 0xFF, 2, 'h', 'i', 1, 0, 0,
                         0, 2,    0, 0,    0,    3,    0,    0, 0,   4,   0, 0, 0};
    EXPECT_EQ(Stored(BYTE{1}, WORD{510}, -2, "hi", CRect(1, 2, 3, 4)), bytes);
    EXPECT_EQ(Stored(CPoint(1, 2), CSize(3, 4)), Stored(CRect(1, 2, 3, 4)));

    Loader loader(bytes);
    EXPECT_EQ(loader.archive.ReadValue<BYTE>(), 1);
    EXPECT_EQ(loader.archive.ReadValue<WORD>(), 510);
    EXPECT_EQ(loader.archive.ReadValue<int>(), -2);
    EXPECT_EQ(loader.archive.ReadValue<CString>(), "hi");
    EXPECT_EQ(loader.archive.ReadValue<CRect>(), CRect(1, 2, 3, 4));
    EXPECT_THAT([&] { loader.archive.ReadValue<BYTE>(); }, ThrowsCause(CArchiveException::endOfFile));
}

TEST(Archive, TextLengthsHaveThreeForms) {
    const struct {
        int length;
        Bytes prefix;
    } cases[] = {
        {0, {0}},
        {254, {0xFE}},
        {255, {0xFF, 0xFF, 0}},
        {0xFFFD, {0xFF, 0xFD, 0xFF}},
        {0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0, 0}},
        {0x10000, {0xFF, 0xFF, 0xFF, 0, 0, 1, 0}},
    };
    for (const auto& [length, prefix] : cases) {
        SCOPED_TRACE(length);
        const CString text('x', length);
        Bytes bytes = prefix;
        bytes.insert(bytes.end(), length, 'x');
        EXPECT_TRUE(Stored(text) == bytes);
        EXPECT_TRUE(Loader(bytes).archive.ReadValue<CString>() == text);
    }
}

TEST(Archive, RefusesLengthsAndCountsBeyondTheEnd) {
    for (const Bytes& bytes : {Bytes{}, Bytes{3, 'a', 'b'}, Bytes{0xFF, 1}, Bytes(7, 0xFF),
                               Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}) {
        EXPECT_THAT([&] { Loader(bytes).archive.ReadValue<CString>(); },
                    ThrowsCause(CArchiveException::endOfFile));
    }

    EXPECT_EQ(Loader({2, 0, 1, 2, 3, 4}).archive.ReadCount<WORD>(2), 2);
    EXPECT_THROW(Loader({2, 0, 1, 2, 3}).archive.ReadCount<WORD>(2), CArchiveException);
    // Four times this count is 0 in 32 bits.
    EXPECT_THROW(Loader({0, 0, 0, 0x40}).archive.ReadCount<DWORD>(4), CArchiveException);
    EXPECT_THAT([] { Loader(Bytes(9, 0xFF)).archive.ReadCount<int>(); },
                ThrowsCause(CArchiveException::badIndex));
}

TEST(Archive, KeepsStepWithADiskFileAcrossItsBuffer) {
    constexpr int kBufferSize = 5;
    const TempFolder folder;
    CFile file(folder.PathOf("data"), CFile::modeCreate | CFile::modeReadWrite);
    CArchive(&file, CArchive::store, kBufferSize) << 1 << 2 << "longer than the buffer" << 3 << 4;

    file.SeekToBegin();
    CArchive archive(&file, CArchive::load, kBufferSize);
    EXPECT_EQ(archive.ReadValue<CPoint>(), CPoint(1, 2));
    EXPECT_EQ(archive.ReadValue<CString>(), "longer than the buffer");
    EXPECT_EQ(archive.BytesLeft(), 8U);
    archive.Flush();
    EXPECT_EQ(file.GetPosition(), file.GetLength() - 8);
    EXPECT_THAT(archive.ReadBytes(8), ElementsAreArray({3, 0, 0, 0, 4, 0, 0, 0}));
}

TEST(Archive, AFailedWriteCanBeSeenAfterwards) {
    BYTE room[3] = {};
    CMemFile file(room, sizeof room);
    CArchive archive(&file, CArchive::store);
    archive << 1;
    EXPECT_FALSE(archive.HasFailed());
    EXPECT_THROW(archive.Close(), CFileException);
    EXPECT_TRUE(archive.HasFailed());
    EXPECT_EQ(archive.GetFile(), nullptr);

    CMemFile other(room, sizeof room);
    CArchive(&other, CArchive::store) << 1;
    EXPECT_TRUE(other.HasFailed());
}

TEST(Archive, AClassIsItsSchemaAndItsName) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    archive.WriteClass(*RUNTIME_CLASS(CMemFile));
    archive.Close();
    const Bytes bytes(file.GetBytes().begin(), file.GetBytes().end());
    EXPECT_EQ(bytes, (Bytes{0xFF, 0xFF, 8, 0, 'C', 'M', 'e', 'm', 'F', 'i', 'l', 'e'}));

    Loader known(bytes);
    EXPECT_EQ(known.archive.ReadClass(), RUNTIME_CLASS(CMemFile));
    // A name that this run does not know is read past.
    Loader unknown({1, 0, 3, 0, 'Z', 'z', 'z', 7, 0, 0, 0});
    EXPECT_EQ(unknown.archive.ReadClass(), nullptr);
    EXPECT_EQ(unknown.archive.ReadValue<int>(), 7);
    EXPECT_THAT(
        [] {
            Loader({1, 0, 9, 0, 'C'}).archive.ReadClass();
        },
        ThrowsCause(CArchiveException::endOfFile));
}

TEST(Archive, RefusesMisuse) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    EXPECT_THAT([&] { archive.ReadValue<int>(); }, ThrowsCause(CArchiveException::writeOnly));
    EXPECT_THAT([] { Loader({0}).archive << 1; }, ThrowsCause(CArchiveException::readOnly));
    EXPECT_THROW(archive.WriteCount<BYTE>(256), CArchiveException);
    EXPECT_TRUE(archive.HasFailed());

    archive << 1;
    archive.Abort();
    EXPECT_THROW(archive << 1, CArchiveException);
    EXPECT_EQ(file.GetLength(), 0U);
}

}  // namespace
