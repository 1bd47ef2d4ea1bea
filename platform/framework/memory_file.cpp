/*
 * Keeps the content of a file in one block of memory. The data ends at m_length, the block at
 * m_capacity, and m_position may lie beyond both after a Seek. Reading goes through Take; writing
 * and lengthening go through ExtendTo, which has GrowFile find the room. An attached buffer
 * belongs to the caller and is neither resized nor freed here.
 */
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "framework/file.h"

namespace {

// Keeps every position within reach of Seek, and doubling the room within 32 bits.
constexpr LONGLONG kMaxLength = MAXLONG;

}  // namespace

IMPLEMENT_DYNAMIC(CMemFile, CFile);

CMemFile::CMemFile(UINT growBytes) : m_growBytes(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT size) {
    Attach(buffer, size);
}

CMemFile::~CMemFile() {
    CMemFile::Close();
}

void CMemFile::Attach(BYTE* buffer, UINT size) {
    CMemFile::Close();
    m_buffer = buffer;
    // The whole buffer counts as content at once. Writes change it in place, and one that would
    // pass its end fails, since GrowFile leaves attached buffers alone.
    m_capacity = m_length = size;
    m_attached = true;
}

BOOL CMemFile::Open(const char* /*path*/, UINT /*flags*/, CFileException* /*error*/) {
    throw CNotSupportedException();
}

void CMemFile::SetFilePath(const char* /*path*/) {
    throw CNotSupportedException();
}

DWORD CMemFile::GetLength() const {
    return m_length;
}

void CMemFile::SetLength(DWORD length) {
    // A shorter length passes through ExtendTo without effect and only cuts: with length 10 and
    // position 8, SetLength(4) leaves both at 4 and the capacity as it was.
    ExtendTo(length);
    m_length = length;
    m_position = std::min(m_position, length);
}

DWORD CMemFile::GetPosition() const {
    return m_position;
}

DWORD CMemFile::Seek(LONG offset, UINT from) {
    // The sum is made in 64 bits, so it cannot wrap before the range check. A position past the
    // end is allowed and does not lengthen the file.
    LONGLONG position = offset;
    if (from == current) position += m_position;
    if (from == end) position += m_length;
    if (position < 0 || position > kMaxLength) Fail(ERROR_NEGATIVE_SEEK);
    m_position = static_cast<DWORD>(position);
    return m_position;
}

UINT CMemFile::Read(void* buffer, UINT count) {
    const std::span<const BYTE> bytes = Take(count);
    std::ranges::copy(bytes, static_cast<BYTE*>(buffer));
    return static_cast<UINT>(bytes.size());
}

void CMemFile::Write(const void* buffer, UINT count) {
    if (count == 0) return;
    // With length 10 and position 15, writing 5 bytes extends the file to 20 with zeros and then
    // overwrites the last five, so the gap from 10 to 14 reads as zeros.
    ExtendTo(LONGLONG{m_position} + count);
    Memcpy(m_buffer + m_position, static_cast<const BYTE*>(buffer), count);
    m_position += count;
}

std::span<const BYTE> CMemFile::ReadDirect(std::span<BYTE> /*spare*/) {
    // The answer is a view of the block itself, so it holds only until a write moves the block or
    // Close lets it go. Take cuts the count to what is left.
    return Take(m_length);
}

void CMemFile::Flush() {}

void CMemFile::Close() {
    if (m_buffer && !m_attached) Free(m_buffer);
    m_buffer = nullptr;
    m_capacity = m_length = m_position = 0;
    m_attached = false;
}

void CMemFile::Abort() noexcept {
    CMemFile::Close();
}

BYTE* CMemFile::Alloc(SIZE_T size) {
    return static_cast<BYTE*>(std::malloc(size));
}

BYTE* CMemFile::Realloc(BYTE* memory, SIZE_T size) {
    return static_cast<BYTE*>(std::realloc(memory, size));
}

BYTE* CMemFile::Memcpy(BYTE* target, const BYTE* source, SIZE_T size) {
    return static_cast<BYTE*>(std::memcpy(target, source, size));
}

void CMemFile::Free(BYTE* memory) {
    std::free(memory);
}

void CMemFile::GrowFile(SIZE_T size) {
    if (size <= m_capacity || m_attached) return;
    // Doubling keeps many small writes from copying the block each time. With capacity 100 and a
    // step of 1024, a need of 101 gives 1024; a need of 1025 then gives 2048.
    const SIZE_T capacity = std::max<SIZE_T>({size, 2 * m_capacity, m_growBytes});
    // A failed Realloc leaves the old block valid, so the members change only on success.
    if (BYTE* const buffer = m_buffer ? Realloc(m_buffer, capacity) : Alloc(capacity)) {
        m_buffer = buffer;
        m_capacity = capacity;
    }
}

// Moves past up to `count` bytes and answers them.
std::span<const BYTE> CMemFile::Take(UINT count) {
    // This check also keeps the unsigned subtraction below from wrapping when the position lies
    // past the end.
    if (m_position >= m_length) return {};
    const auto bytes = GetBytes().subspan(m_position, std::min<DWORD>(count, m_length - m_position));
    m_position += static_cast<DWORD>(bytes.size());
    return bytes;
}

// Fills the file with zeros up to `length`, unless it is that long already.
void CMemFile::ExtendTo(LONGLONG length) {
    if (length <= m_length) return;
    if (length <= kMaxLength) GrowFile(static_cast<SIZE_T>(length));
    // GrowFile reports nothing, so the room itself is checked: a full attached buffer and a failed
    // allocation both show up here.
    if (std::cmp_greater(length, m_capacity)) Fail(ERROR_DISK_FULL);
    std::fill(m_buffer + m_length, m_buffer + length, 0);
    m_length = static_cast<DWORD>(length);
}
