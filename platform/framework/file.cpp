#include "framework/file.h"

namespace {

constexpr UINT kModeMask = 0x0003;
constexpr UINT kShareMask = 0x0070;

DWORD AccessOf(UINT flags) {
    switch (flags & kModeMask) {
        case CFile::modeRead: return GENERIC_READ;
        case CFile::modeWrite: return GENERIC_WRITE;
        default: return GENERIC_READ | GENERIC_WRITE;
    }
}

DWORD SharingOf(UINT flags) {
    switch (flags & kShareMask) {
        case CFile::shareDenyWrite: return FILE_SHARE_READ;
        case CFile::shareDenyRead: return FILE_SHARE_WRITE;
        case CFile::shareDenyNone: return FILE_SHARE_READ | FILE_SHARE_WRITE;
        default: return 0;
    }
}

DWORD DispositionOf(UINT flags) {
    if (!(flags & CFile::modeCreate)) return OPEN_EXISTING;
    return flags & CFile::modeNoTruncate ? OPEN_ALWAYS : CREATE_ALWAYS;
}

// A function of its own, so that callers read the last error before a throw allocates and overwrites it.
[[noreturn]] void ThrowOsError(DWORD error, const char* path) {
    throw CFileException::FromOsError(error, path);
}

}  // namespace

IMPLEMENT_DYNAMIC(CFile, CObject);

CFile::CFile() = default;

CFile::CFile(const char* path, UINT flags) {
    CFileException error;
    if (!CFile::Open(path, flags, &error)) throw CFileException(error);
}

CFile::~CFile() = default;

BOOL CFile::GetStatus(const char* path, CFileStatus& status) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!path || !GetFileAttributesEx(path, GetFileExInfoStandard, &data)) return FALSE;
    status = {.m_mtime = data.ftLastWriteTime,
              .m_size = (ULONGLONG{data.nFileSizeHigh} << 32) | data.nFileSizeLow,
              .m_attribute = data.dwFileAttributes};
    return TRUE;
}

void CFile::Remove(const char* path) {
    if (!DeleteFile(path)) ThrowOsError(GetLastError(), path);
}

void CFile::Rename(const char* oldPath, const char* newPath) {
    if (!MoveFile(oldPath, newPath)) ThrowOsError(GetLastError(), oldPath);
}

BOOL CFile::Open(const char* path, UINT flags, CFileException* error) {
    m_handle.Reset();
    m_strFileName = path;
    const HANDLE handle = CreateFile(m_strFileName, AccessOf(flags), SharingOf(flags), nullptr,
                                     DispositionOf(flags), FILE_ATTRIBUTE_NORMAL, nullptr);
    m_failed = handle == INVALID_HANDLE_VALUE;
    if (m_failed) {
        if (error) *error = CFileException::FromOsError(GetLastError(), m_strFileName);
        return FALSE;
    }
    m_handle.Reset(handle);
    return TRUE;
}

void CFile::SetFilePath(const char* path) {
    m_strFileName = path;
}

DWORD CFile::GetLength() const {
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(m_handle, &size)) Fail(GetLastError());
    if (size.HighPart != 0) Fail(ERROR_FILE_TOO_LARGE);
    return size.LowPart;
}

void CFile::SetLength(DWORD length) {
    const DWORD position = GetPosition();
    MovePointer(length, begin);
    if (!SetEndOfFile(m_handle)) Fail(GetLastError());
    if (position < length) MovePointer(position, begin);
}

DWORD CFile::GetPosition() const {
    return MovePointer(0, current);
}

DWORD CFile::Seek(LONG offset, UINT from) {
    return MovePointer(offset, from);
}

UINT CFile::Read(void* buffer, UINT count) {
    DWORD read = 0;
    if (count != 0 && !ReadFile(m_handle, buffer, count, &read, nullptr)) Fail(GetLastError());
    return read;
}

void CFile::Write(const void* buffer, UINT count) {
    DWORD written = 0;
    if (count != 0 && !WriteFile(m_handle, buffer, count, &written, nullptr)) Fail(GetLastError());
    if (written != count) Fail(ERROR_DISK_FULL);
}

std::span<const BYTE> CFile::ReadDirect(std::span<BYTE> spare) {
    return spare.first(Read(spare.data(), static_cast<UINT>(spare.size())));
}

void CFile::Flush() {
    if (!FlushFileBuffers(m_handle)) Fail(GetLastError());
}

void CFile::Close() {
    if (m_handle && !CloseHandle(m_handle.Release())) Fail(GetLastError());
}

void CFile::Abort() noexcept {
    m_handle.Reset();
}

void CFile::Fail(DWORD error) const {
    m_failed = true;
    ThrowOsError(error, m_strFileName);
}

DWORD CFile::MovePointer(LONGLONG offset, UINT from) const {
    LARGE_INTEGER position{};
    if (!SetFilePointerEx(m_handle, {.QuadPart = offset}, &position, from)) Fail(GetLastError());
    return position.LowPart;
}
