/*
 * Runs the file classes against a real temporary folder and checks positions, contents, sharing,
 * errors and static operations by name. Disk and memory files go through one sequence of calls and
 * must agree at every step. Helpers read a whole file back and turn a failed opening into its
 * cause.
 */
#include "framework/file.h"

#include <gmock/gmock.h>

#include <string>

#include "support/temp_folder.h"

namespace {

using namespace std::string_literals;

constexpr UINT kCreate = CFile::modeCreate | CFile::modeReadWrite;

// Reads at most 100 bytes from the start and leaves the position after them. The question marks
// would show up if Read reported more bytes than it stored.
std::string Contents(CFile& file) {
    std::string text(100, '?');
    file.SeekToBegin();
    text.resize(file.Read(text.data(), static_cast<UINT>(text.size())));
    return text;
}

CFileException::Cause OpeningError(const char* path, UINT flags) {
    CFileException error;
    // The temporary file closes at the end of this statement, so a successful opening leaves no
    // handle to disturb later ones. The check below ties the returned value to the recorded cause.
    const BOOL opened = CFile().Open(path, flags, &error);
    EXPECT_EQ(opened, error.m_cause == CFileException::none);
    return error.m_cause;
}

TEST(File, DiskAndMemoryFilesBehaveAlike) {
    const TempFolder folder;
    CFile disk(folder.PathOf("data"), kCreate);
    // The memory file grows in steps of two bytes, so writing six has to enlarge it.
    CMemFile memory(2);
    for (CFile* file : {&disk, static_cast<CFile*>(&memory)}) {
        SCOPED_TRACE(file->GetRuntimeClass()->m_lpszClassName);
        file->Write("abcdef", 6);
        // From position 6, five back is 1, so the X replaces the b.
        EXPECT_EQ(file->Seek(-5, CFile::current), 1U);
        file->Write("X", 1);
        EXPECT_EQ(Contents(*file), "aXcdef");

        // Cutting the file to three bytes also pulls the position back from 6 to 3.
        file->SetLength(3);
        EXPECT_EQ(file->GetPosition(), 3U);
        // Two past the end is position 5, yet the length stays 3 until something is written. The Z
        // then lands at index 5, and the gap at 3 and 4 reads as zeros.
        file->Seek(2, CFile::end);
        EXPECT_EQ(file->GetLength(), 3U);
        file->Write("Z", 1);
        file->Flush();
        EXPECT_EQ(Contents(*file), "aXc\0\0Z"s);
        EXPECT_THROW(file->Seek(-1, CFile::begin), CFileException);
    }
}

TEST(File, OpeningFollowsTheFlagsAndSaysWhyItFailed) {
    const TempFolder folder;
    const CString path = folder.PathOf("data");
    EXPECT_EQ(OpeningError(path, CFile::modeRead), CFileException::fileNotFound);
    // A missing folder is told apart from a missing file.
    EXPECT_EQ(OpeningError(folder.PathOf("no\\data"), kCreate), CFileException::badPath);
    EXPECT_THROW(CFile(path, CFile::modeRead), CFileException);

    // The temporary closes the file at once; left open, it could make the next openings fail over
    // sharing.
    CFile(path, kCreate).Write("abc", 3);
    {
        const CFile reader(path, CFile::modeRead | CFile::shareDenyWrite);
        EXPECT_EQ(OpeningError(path, CFile::modeRead | CFile::shareDenyWrite), CFileException::none);
        // The second file allows all sharing itself, but the reader above, still open, denies
        // writing.
        EXPECT_EQ(OpeningError(path, CFile::modeWrite | CFile::shareDenyNone),
                  CFileException::sharingViolation);
    }
    EXPECT_EQ(CFile(path, kCreate | CFile::modeNoTruncate).GetLength(), 3U);
    EXPECT_EQ(CFile(path, kCreate).GetLength(), 0U);
}

TEST(File, RemembersAFailureUntilItIsOpenedAgain) {
    const TempFolder folder;
    const CString path = folder.PathOf("data");
    CFile file(path, CFile::modeCreate | CFile::modeRead);
    // The file was opened for reading alone, so the write fails. Closing must not clear that
    // failure; a successful Open does.
    EXPECT_THROW(file.Write("a", 1), CFileException);
    file.Close();
    EXPECT_TRUE(file.HasFailed());
    EXPECT_THROW(file.Flush(), CFileException);

    ASSERT_TRUE(file.Open(path, CFile::modeWrite));
    EXPECT_FALSE(file.HasFailed());
}

TEST(File, RenamesRemovesAndDescribesByName) {
    const TempFolder folder;
    const CString first = folder.PathOf("first");
    const CString second = folder.PathOf("second");
    CFile(first, kCreate).Write("abc", 3);
    CFile(second, kCreate).Close();
    // Renaming does not replace an existing file, so the target has to be removed first.
    EXPECT_THROW(CFile::Rename(first, second), CFileException);
    CFile::Remove(second);
    EXPECT_THROW(CFile::Remove(second), CFileException);
    CFile::Rename(first, second);

    CFileStatus status;
    EXPECT_FALSE(CFile::GetStatus(first, status));
    SetFileAttributes(second, FILE_ATTRIBUTE_READONLY);
    EXPECT_TRUE(CFile::GetStatus(second, status));
    // Windows refuses to delete a read-only file, so the attribute is taken off again before the
    // folder is cleaned up.
    SetFileAttributes(second, FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(status.m_size, 3U);
    EXPECT_TRUE(status.m_attribute & CFile::readOnly);
}

TEST(File, AttachedMemoryIsReadWithoutTheCopyingHook) {
    struct ReadOnlyFile : CMemFile {
        using CMemFile::CMemFile;
        BYTE* Memcpy(BYTE* /*target*/, const BYTE* /*source*/, SIZE_T /*size*/) override { return nullptr; }
    };
    BYTE bytes[] = {'a', 'b'};
    ReadOnlyFile file(bytes, sizeof bytes);
    // The same address shows that direct reading hands out the attached memory itself. The read
    // after it must bypass Memcpy, which copies nothing here and returns null.
    EXPECT_EQ(file.ReadDirect({}).data(), bytes);
    EXPECT_EQ(Contents(file), "ab");
}

}  // namespace
