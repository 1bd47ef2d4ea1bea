#include "framework/exception.h"

namespace {

CFileException::Cause CauseOf(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND: return CFileException::fileNotFound;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_PATHNAME: return CFileException::badPath;
        case ERROR_TOO_MANY_OPEN_FILES: return CFileException::tooManyOpenFiles;
        case ERROR_ACCESS_DENIED:
        case ERROR_WRITE_PROTECT:
        case ERROR_ALREADY_EXISTS: return CFileException::accessDenied;
        case ERROR_INVALID_HANDLE: return CFileException::invalidFile;
        case ERROR_NEGATIVE_SEEK: return CFileException::badSeek;
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION: return CFileException::sharingViolation;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL: return CFileException::diskFull;
        default: return CFileException::genericException;
    }
}

}  // namespace

const char* CException::what() const noexcept {
    return m_description;
}

CMemoryException::CMemoryException() : CException("Out of memory") {}

CResourceException::CResourceException() : CException("A resource is not available") {}

CUserException::CUserException() : CException("Operation ended") {}

CNotSupportedException::CNotSupportedException() : CException("Operation not supported") {}

CArchiveException::CArchiveException(Cause cause, const char* fileName)
    : CException("Archive operation failed"), m_cause(cause), m_strFileName(fileName) {}

CFileException::CFileException(Cause cause, LONG osError, const char* fileName)
    : CException("File operation failed"), m_cause(cause), m_lOsError(osError), m_strFileName(fileName) {}

CFileException CFileException::FromOsError(DWORD error, const char* fileName) {
    return CFileException(CauseOf(error), static_cast<LONG>(error), fileName);
}
