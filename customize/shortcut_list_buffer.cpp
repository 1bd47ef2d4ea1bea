#include <algorithm>
#include <cstring>
#include <new>

#include "zrvui/customize/shortcut_list.h"

WStrBuf::WStrBuf(int capacity, int step)
    : m_capacity(std::max(capacity, 1)), m_step(std::max(step, 1)), m_data(new char[m_capacity]{}) {}

WStrBuf::~WStrBuf() {
    delete[] m_data;
}

BOOL WStrBuf::Grow(int size) {
    if (size <= m_capacity) return TRUE;
    // Whole steps, computed wide so that a huge request fails instead of wrapping.
    const long long steps = (static_cast<long long>(size) - m_capacity + m_step - 1) / m_step;
    const long long capacity = m_capacity + steps * m_step;
    if (capacity > 0x7FFFFFFF) return FALSE;
    char* data = new (std::nothrow) char[static_cast<size_t>(capacity)];
    if (!data) return FALSE;
    std::memcpy(data, m_data, static_cast<size_t>(m_length) + 1);
    delete[] m_data;
    m_data = data;
    m_capacity = static_cast<int>(capacity);
    return TRUE;
}

BOOL WStrBuf::Write(const char* text, int count) {
    if (!Grow(m_length + count + 1)) return FALSE;
    std::memcpy(m_data + m_length, text, static_cast<size_t>(count));
    m_length += count;
    m_data[m_length] = '\0';
    return TRUE;
}

BOOL WStrBuf::Assign(const char* text) {
    const int count = text ? static_cast<int>(std::strlen(text)) : 0;
    if (!Grow(count + 1)) return FALSE;
    m_length = 0;
    m_data[0] = '\0';
    return Write(text ? text : "", count);
}

BOOL WStrBuf::Append(char character) {
    return Write(&character, 1);
}

BOOL WStrBuf::Append(const char* text) {
    return text ? Write(text, static_cast<int>(std::strlen(text))) : TRUE;
}

char WStrBuf::GetAt(int index) const {
    return index >= 0 && index < m_length ? m_data[index] : '\0';
}
