// Buffered binary storing and loading on a file, which the archive borrows. Integers are little-endian and
// of fixed width. What is loaded is not trusted: a read, a length or a count that goes beyond the end of the
// file throws CArchiveException before anything is allocated for it.
#pragma once

#include <concepts>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "framework/exception.h"
#include "framework/file.h"
#include "framework/geometry.h"
#include "framework/scoped.h"
#include "framework/string.h"
#include "framework/win32.h"

// Leaves out bool and enums, whose stored width the caller must choose. A pointer-sized integer does not
// compile in the 64-bit build, so both builds write the same bytes.
template <class T>
concept ArchiveInteger = std::integral<T> && !std::same_as<T, bool> && sizeof(T) <= 4;

class CRuntimeClass;

class ZRVFW_API CArchive : NonCopyable {
public:
    enum Mode : UINT { store = 0, load = 1 };

    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    // Closes, but cannot report a failure: a saver calls Close itself.
    ~CArchive();

    BOOL IsLoading() const { return m_loading; }
    BOOL IsStoring() const { return !m_loading; }
    // Null once closed. Flush before using the file directly.
    CFile* GetFile() const { return m_file; }

    // Brings the file level with the archive: writes what is buffered, or gives back what was read ahead.
    void Flush();
    // Flushes and lets go of the file, which stays open. It lets go even when flushing throws.
    void Close();
    // Lets go of the file and drops what is buffered.
    void Abort() noexcept;
    // Whether something given to a storing archive failed to reach the file, whoever caught the exception.
    // The answer stays after closing.
    bool HasFailed() const { return m_failed; }

    void Write(const void* data, UINT count);
    // Answers the number of bytes read, which is short only at the end of the file.
    UINT Read(void* data, UINT count);
    // These throw where Read would be short.
    void ReadExactly(void* data, UINT count);
    std::vector<BYTE> ReadBytes(UINT count);

    // What a loading archive has not read yet.
    DWORD BytesLeft() const;
    // Answers `count`; throws when it is negative, or when so many records of at least `bytesEach` bytes
    // cannot be left.
    int CheckCount(long long count, UINT bytesEach = 1) const;

    // A count stored as a T, checked by CheckCount.
    template <ArchiveInteger T>
    int ReadCount(UINT bytesEach = 1) {
        return CheckCount(ReadValue<T>(), bytesEach);
    }

    // Throws when a T cannot hold the count.
    template <ArchiveInteger T>
    void WriteCount(std::size_t count) {
        if (!std::in_range<T>(count)) Fail(CArchiveException::badIndex);
        *this << static_cast<T>(count);
    }

    // Loads a value of any type that has a >>.
    template <class T>
    T ReadValue() {
        T value{};
        *this >> value;
        return value;
    }

    template <ArchiveInteger T>
    CArchive& operator<<(T value) {
        Write(&value, sizeof value);
        return *this;
    }

    template <ArchiveInteger T>
    CArchive& operator>>(T& value) {
        ReadExactly(&value, sizeof value);
        return *this;
    }

    // A text is its length and its characters, without a terminator. The length is one byte; or 0xFF and 16
    // bits; or 0xFF, 0xFFFF and 32 bits.
    CArchive& operator<<(const CString& text);
    CArchive& operator>>(CString& text);

    // Each coordinate takes 32 bits, in the order of the structure.
    CArchive& operator<<(POINT point);
    CArchive& operator<<(SIZE size);
    CArchive& operator<<(const RECT& rect);
    CArchive& operator>>(POINT& point);
    CArchive& operator>>(SIZE& size);
    CArchive& operator>>(RECT& rect);

    // A runtime class is its schema number and the length of its name, 16 bits each, and the name. One that
    // this run does not know loads as null.
    void WriteClass(const CRuntimeClass& runtimeClass);
    CRuntimeClass* ReadClass();

private:
    [[noreturn]] void Throw(CArchiveException::Cause cause) const;
    [[noreturn]] void Fail(CArchiveException::Cause cause);
    void RequireLoading() const;
    void WriteToFile(const void* data, UINT count);

    CFile* m_file;
    bool m_loading;
    bool m_failed = false;
    std::vector<BYTE> m_buffer;
    UINT m_pending = 0;              // Storing: how much of the buffer is still to be written.
    std::span<const BYTE> m_unread;  // Loading: what was taken from the file and not handed out yet.
};
