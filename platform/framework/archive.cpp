#include "framework/archive.h"

#include <algorithm>
#include <exception>
#include <string>
#include <string_view>

#include "framework/object.h"

namespace {

// Each says that a wider length follows.
constexpr BYTE kByteEscape = 0xFF;
constexpr WORD kWordEscape = 0xFFFF;
// Other readers of the format take this 16-bit length as the mark of wide text, so it is never written.
constexpr WORD kWideTextMark = 0xFFFE;

void WriteTextLength(CArchive& archive, DWORD length) {
    if (length < kByteEscape) {
        archive << static_cast<BYTE>(length);
    } else if (length < kWideTextMark) {
        archive << kByteEscape << static_cast<WORD>(length);
    } else {
        archive << kByteEscape << kWordEscape << length;
    }
}

DWORD ReadTextLength(CArchive& archive) {
    if (const auto length = archive.ReadValue<BYTE>(); length != kByteEscape) return length;
    if (const auto length = archive.ReadValue<WORD>(); length != kWordEscape) return length;
    return archive.ReadValue<DWORD>();
}

}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_file(file), m_loading(mode == load), m_buffer(std::max(bufferSize, 1)) {}

CArchive::~CArchive() {
    try {
        Close();
    } catch (const std::exception&) {
        // The file's HasFailed is all that can still tell.
    }
}

void CArchive::Flush() {
    if (!m_unread.empty())
        m_file->Seek(-static_cast<LONG>(std::exchange(m_unread, {}).size()), CFile::current);
    if (m_pending != 0) WriteToFile(m_buffer.data(), std::exchange(m_pending, 0));
}

void CArchive::Close() {
    const ScopeExit letGo([this] { Abort(); });
    Flush();
}

void CArchive::Abort() noexcept {
    if (m_pending != 0) m_failed = true;
    m_file = nullptr;
    m_pending = 0;
    m_unread = {};
}

void CArchive::Write(const void* data, UINT count) {
    if (m_loading) Throw(CArchiveException::readOnly);
    if (!m_file) Fail(CArchiveException::genericException);

    if (count > m_buffer.size() - m_pending) Flush();
    if (count > m_buffer.size()) return WriteToFile(data, count);
    std::copy_n(static_cast<const BYTE*>(data), count, m_buffer.data() + m_pending);
    m_pending += count;
}

UINT CArchive::Read(void* data, UINT count) {
    RequireLoading();
    UINT done = 0;
    while (done < count) {
        if (m_unread.empty()) m_unread = m_file->ReadDirect(m_buffer);
        if (m_unread.empty()) break;
        const UINT piece = std::min(count - done, static_cast<UINT>(m_unread.size()));
        std::copy_n(m_unread.data(), piece, static_cast<BYTE*>(data) + done);
        m_unread = m_unread.subspan(piece);
        done += piece;
    }
    return done;
}

void CArchive::ReadExactly(void* data, UINT count) {
    if (Read(data, count) != count) Throw(CArchiveException::endOfFile);
}

std::vector<BYTE> CArchive::ReadBytes(UINT count) {
    std::vector<BYTE> bytes(CheckCount(count));
    ReadExactly(bytes.data(), count);
    return bytes;
}

DWORD CArchive::BytesLeft() const {
    RequireLoading();
    const DWORD length = m_file->GetLength();
    return length - std::min(m_file->GetPosition(), length) + static_cast<DWORD>(m_unread.size());
}

int CArchive::CheckCount(long long count, UINT bytesEach) const {
    if (count < 0) Throw(CArchiveException::badIndex);
    if (!std::in_range<int>(count)) Throw(CArchiveException::endOfFile);
    // Most counts fit in what was read ahead, which saves asking the file.
    const ULONGLONG needed = static_cast<ULONGLONG>(count) * bytesEach;
    if (needed > m_unread.size() && needed > BytesLeft()) Throw(CArchiveException::endOfFile);
    return static_cast<int>(count);
}

CArchive& CArchive::operator<<(const CString& text) {
    WriteTextLength(*this, text.GetLength());
    Write(text.GetString(), text.GetLength());
    return *this;
}

CArchive& CArchive::operator>>(CString& text) {
    std::string characters(CheckCount(ReadTextLength(*this)), '\0');
    ReadExactly(characters.data(), static_cast<UINT>(characters.size()));
    text = std::move(characters);
    return *this;
}

CArchive& CArchive::operator<<(POINT point) {
    return *this << point.x << point.y;
}

CArchive& CArchive::operator<<(SIZE size) {
    return *this << size.cx << size.cy;
}

CArchive& CArchive::operator<<(const RECT& rect) {
    return *this << rect.left << rect.top << rect.right << rect.bottom;
}

CArchive& CArchive::operator>>(POINT& point) {
    return *this >> point.x >> point.y;
}

CArchive& CArchive::operator>>(SIZE& size) {
    return *this >> size.cx >> size.cy;
}

CArchive& CArchive::operator>>(RECT& rect) {
    return *this >> rect.left >> rect.top >> rect.right >> rect.bottom;
}

void CArchive::WriteClass(const CRuntimeClass& runtimeClass) {
    const std::string_view name = runtimeClass.m_lpszClassName;
    *this << static_cast<WORD>(runtimeClass.m_wSchema);
    WriteCount<WORD>(name.size());
    Write(name.data(), static_cast<UINT>(name.size()));
}

CRuntimeClass* CArchive::ReadClass() {
    ReadValue<WORD>();  // The schema.
    const std::vector<BYTE> name = ReadBytes(ReadValue<WORD>());
    return CRuntimeClass::FromName(std::string(name.begin(), name.end()).c_str());
}

void CArchive::Throw(CArchiveException::Cause cause) const {
    throw CArchiveException(cause, m_file ? m_file->GetFilePath().GetString() : nullptr);
}

void CArchive::Fail(CArchiveException::Cause cause) {
    m_failed = true;
    Throw(cause);
}

void CArchive::RequireLoading() const {
    if (!m_loading) Throw(CArchiveException::writeOnly);
    if (!m_file) Throw(CArchiveException::genericException);
}

void CArchive::WriteToFile(const void* data, UINT count) {
    try {
        m_file->Write(data, count);
    } catch (...) {
        m_failed = true;
        throw;
    }
}
