// Files on disk and in memory behind one interface. Open and GetStatus answer FALSE when they fail; every
// other failure throws CFileException. A file closes itself when it dies.
#pragma once

#include <span>

#include "framework/exception.h"
#include "framework/handle.h"
#include "framework/object.h"
#include "framework/string.h"
#include "framework/win32.h"

struct CFileStatus {
    FILETIME m_mtime{};
    ULONGLONG m_size = 0;
    DWORD m_attribute = 0;  // CFile::Attribute bits.
};

class ZRVFW_API CFile : public CObject, NonCopyable {
    DECLARE_DYNAMIC(CFile);

public:
    // To open a file, combine a mode, a share flag and perhaps modeCreate.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,  // Also the default.
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,  // With modeCreate: a file that exists keeps its contents.
    };
    enum Attribute : UINT {
        readOnly = FILE_ATTRIBUTE_READONLY,
        directory = FILE_ATTRIBUTE_DIRECTORY,
    };
    enum SeekPosition : UINT { begin = FILE_BEGIN, current = FILE_CURRENT, end = FILE_END };

    CFile();
    // Throws when the file cannot be opened.
    CFile(const char* path, UINT flags);
    ~CFile() override;

    // FALSE when nothing of that name exists.
    static BOOL GetStatus(const char* path, CFileStatus& status);
    static void Remove(const char* path);
    // Fails when the new name is taken.
    static void Rename(const char* oldPath, const char* newPath);

    virtual BOOL Open(const char* path, UINT flags, CFileException* error = nullptr);
    const CString& GetFilePath() const { return m_strFileName; }
    virtual void SetFilePath(const char* path);

    virtual DWORD GetLength() const;
    virtual void SetLength(DWORD length);
    virtual DWORD GetPosition() const;
    // Answers the new position.
    virtual DWORD Seek(LONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }

    // Answers the number of bytes read, which is short only at the end of the file.
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);

    // The direct-buffer interface, by which archives read: moves past the next bytes and answers where they
    // lie, which is in `spare` for a disk file and in its own memory for a memory file. Empty at the end.
    virtual std::span<const BYTE> ReadDirect(std::span<BYTE> spare);

    // Returns when what was written is on the disk.
    virtual void Flush();
    // Does nothing to a file that is not open.
    virtual void Close();
    // Closes without throwing.
    virtual void Abort() noexcept;

    // Whether an operation has failed since the file was opened, whoever caught the exception. The answer
    // stays after closing.
    bool HasFailed() const { return m_failed; }

protected:
    // Notes the failure and throws the exception for a system error code.
    [[noreturn]] void Fail(DWORD error) const;

    CString m_strFileName;

private:
    DWORD MovePointer(LONGLONG offset, UINT from) const;

    UniqueKernelHandle m_handle;
    mutable bool m_failed = false;
};

// A file in memory, open from the start. When it cannot grow, it fails as a full disk does.
class ZRVFW_API CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile);

public:
    explicit CMemFile(UINT growBytes = 1024);
    // The same as Attach.
    CMemFile(BYTE* buffer, UINT size);
    // A class that overrides Free must call Close in its own destructor.
    ~CMemFile() override;

    // Lays the file over `size` bytes that stay the caller's. It cannot grow beyond them.
    void Attach(BYTE* buffer, UINT size);
    // The whole contents, valid until the file changes.
    std::span<const BYTE> GetBytes() const { return {m_buffer, m_length}; }

    // A memory file has no name: these two throw CNotSupportedException.
    BOOL Open(const char* path, UINT flags, CFileException* error = nullptr) override;
    void SetFilePath(const char* path) override;

    DWORD GetLength() const override;
    void SetLength(DWORD length) override;
    DWORD GetPosition() const override;
    DWORD Seek(LONG offset, UINT from) override;
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    std::span<const BYTE> ReadDirect(std::span<BYTE> spare) override;
    void Flush() override;
    // Both drop the contents.
    void Close() override;
    void Abort() noexcept override;

protected:
    // How the file gets and fills its memory. Reading uses none of them.
    virtual BYTE* Alloc(SIZE_T size);
    virtual BYTE* Realloc(BYTE* memory, SIZE_T size);
    virtual BYTE* Memcpy(BYTE* target, const BYTE* source, SIZE_T size);
    virtual void Free(BYTE* memory);
    // Makes room for `size` bytes in all, if it can.
    virtual void GrowFile(SIZE_T size);

private:
    std::span<const BYTE> Take(UINT count);
    void ExtendTo(LONGLONG length);

    BYTE* m_buffer = nullptr;
    SIZE_T m_capacity = 0;
    DWORD m_length = 0;
    DWORD m_position = 0;
    UINT m_growBytes = 0;
    bool m_attached = false;
};
