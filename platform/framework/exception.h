// The framework's exceptions. They are thrown by value and caught by reference. what() is for a developer's
// eyes: messages for the user come from the host's resources.
#pragma once

#include <exception>

#include "framework/string.h"
#include "framework/win32.h"

class ZRVFW_API CException : public std::exception {
public:
    // The description must outlive the exception: pass a literal.
    explicit CException(const char* description = "Operation failed") : m_description(description) {}
    const char* what() const noexcept override;

private:
    const char* m_description;
};

class ZRVFW_API CMemoryException : public CException {
public:
    CMemoryException();
};

// A resource is missing, or the system would not make a window, menu or GDI object.
class ZRVFW_API CResourceException : public CException {
public:
    CResourceException();
};

// Ends an operation after the user has been told why.
class ZRVFW_API CUserException : public CException {
public:
    CUserException();
};

class ZRVFW_API CNotSupportedException : public CException {
public:
    CNotSupportedException();
};

class ZRVFW_API CArchiveException : public CException {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };

    explicit CArchiveException(Cause cause = genericException, const char* fileName = nullptr);

    Cause m_cause;
    CString m_strFileName;
};

class ZRVFW_API CFileException : public CException {
public:
    enum Cause {
        none,
        genericException,
        fileNotFound,
        badPath,
        tooManyOpenFiles,
        accessDenied,
        invalidFile,
        badSeek,
        sharingViolation,
        diskFull,
    };

    explicit CFileException(Cause cause = none, LONG osError = -1, const char* fileName = nullptr);

    // The exception for a value of GetLastError.
    static CFileException FromOsError(DWORD error, const char* fileName);

    Cause m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};
