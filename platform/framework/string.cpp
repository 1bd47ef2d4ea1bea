#include "framework/string.h"

#include <mbctype.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "framework/module.h"
#include "framework/scoped.h"

namespace {

constexpr const char* kWhiteSpace = " \t\n\v\f\r";

// The index of the character after the one at `index`.
size_t NextCharacter(std::string_view text, size_t index) {
    const bool isDoubleByte = index + 1 < text.size() && _ismbblead(static_cast<BYTE>(text[index]));
    return index + (isDoubleByte ? 2 : 1);
}

// What each single-byte character turns into. Asking the system every time would make sorting slow.
using CaseTable = std::array<char, 256>;

CaseTable MakeCaseTable(decltype(CharUpperBuff)* convert) {
    CaseTable table{};
    for (size_t code = 0; code < table.size(); ++code) {
        table[code] = static_cast<char>(code);
        if (!IsDBCSLeadByte(static_cast<BYTE>(code))) convert(&table[code], 1);
    }
    return table;
}

void ChangeCase(std::string& text, const CaseTable& table) {
    for (size_t i = 0, next = 0; i < text.size(); i = next) {
        next = NextCharacter(text, i);
        if (next == i + 1) text[i] = table[static_cast<BYTE>(text[i])];
    }
}

// The length of the placeholder with which `text` begins, or 0.
size_t PlaceholderLength(std::string_view text) {
    if (!text.starts_with('%')) return 0;
    const size_t type = text.find_first_not_of("-.0123456789hl", 1);
    return type != std::string_view::npos && std::strchr("sdiu", text[type]) ? type + 1 : 0;
}

}  // namespace

CString::CString(const char* text, int length) {
    if (text && length > 0) m_text.assign(text, length);
}

CString::CString(char character, int repeat) : m_text(std::max(repeat, 0), character) {}

CString CString::Right(int count) const {
    return Mid(GetLength() - std::clamp(count, 0, GetLength()));
}

CString CString::Mid(int first, int count) const {
    return m_text.substr(std::clamp(first, 0, GetLength()), std::max(count, 0));
}

CString CString::Line(int index) const {
    int start = 0;
    for (; index > 0; --index) {
        start = Find('\n', start) + 1;
        if (start == 0) return {};
    }
    const int end = Find('\n', start);
    return end < 0 ? Mid(start) : Mid(start, end - start);
}

int CString::Find(char character, int start) const {
    return character ? Find(CString(character), start) : -1;
}

int CString::Find(const char* text, int start) const {
    const std::string_view all = m_text;
    const std::string_view wanted = text ? text : "";
    for (size_t i = 0; i + wanted.size() <= all.size(); i = NextCharacter(all, i)) {
        if (std::cmp_greater_equal(i, start) && all.substr(i).starts_with(wanted)) return static_cast<int>(i);
    }
    return -1;
}

int CString::ReverseFind(char character) const {
    int last = -1;
    for (size_t i = 0; i < m_text.size(); i = NextCharacter(m_text, i)) {
        if (m_text[i] == character) last = static_cast<int>(i);
    }
    return last;
}

int CString::Compare(const char* other) const {
    return m_text.compare(other ? other : "");
}

int CString::CompareNoCase(const char* other) const {
    return CString(*this).MakeLower().Compare(CString(other).MakeLower());
}

CString& CString::MakeUpper() {
    static const CaseTable upper = MakeCaseTable(CharUpperBuff);
    ChangeCase(m_text, upper);
    return *this;
}

CString& CString::MakeLower() {
    static const CaseTable lower = MakeCaseTable(CharLowerBuff);
    ChangeCase(m_text, lower);
    return *this;
}

CString& CString::TrimLeft() {
    m_text.erase(0, m_text.find_first_not_of(kWhiteSpace));
    return *this;
}

CString& CString::TrimRight() {
    m_text.erase(m_text.find_last_not_of(kWhiteSpace) + 1);
    return *this;
}

void CString::Format(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const ScopeExit finish([&] { va_end(arguments); });
    FormatV(format, arguments);
}

void CString::FormatV(const char* format, va_list arguments) {
    if (!format) return Empty();

    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);

    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, format, arguments);
    m_text = std::move(text);
}

BOOL CString::LoadString(UINT id) {
    *this = LoadResourceString(id);
    return !IsEmpty();
}

char* CString::GetBuffer(int minLength) {
    m_text.resize(std::max(minLength, GetLength()));
    return m_text.data();
}

void CString::ReleaseBuffer(int length) {
    const size_t used = length < 0 ? m_text.find('\0') : static_cast<size_t>(length);
    m_text.resize(std::min(used, m_text.size()));
    // The borrower may have filled the terminator's place too.
    *(m_text.data() + m_text.size()) = '\0';
}

CString& CString::operator+=(const CString& text) {
    m_text += text.m_text;
    return *this;
}

CString& CString::operator+=(const char* text) {
    if (text) m_text += text;
    return *this;
}

CString& CString::operator+=(char character) {
    m_text += character;
    return *this;
}

CString LoadResourceString(UINT id) {
    const std::wstring_view wide = LoadResourceWideString(id);
    const auto convert = [wide](char* target, int size) {
        return WideCharToMultiByte(CP_ACP, 0, wide.data(), static_cast<int>(wide.size()), target, size,
                                   nullptr, nullptr);
    };
    if (wide.empty()) return {};
    std::string text(convert(nullptr, 0), '\0');
    convert(text.data(), static_cast<int>(text.size()));
    return text;
}

CString detail::FillPlaceholders(const char* format, std::initializer_list<CString> arguments) {
    CString result;
    const CString* argument = arguments.begin();
    for (std::string_view rest = format ? format : ""; !rest.empty();) {
        if (const size_t length = PlaceholderLength(rest)) {
            if (argument != arguments.end()) result += *argument++;
            rest.remove_prefix(length);
        } else {
            result += rest.front();
            rest.remove_prefix(rest.starts_with("%%") ? 2 : 1);
        }
    }
    return result;
}
