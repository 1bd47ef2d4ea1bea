// Text in the system's ANSI code page. Lengths and indices count bytes; searching, comparing and changing
// case never take the second byte of a double-byte character for a character. A null pointer is the empty
// text everywhere.
#pragma once

#include <compare>
#include <concepts>
#include <cstdarg>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "framework/win32.h"

class ZRVFW_API CString {
public:
    CString() = default;
    CString(const char* text) : m_text(text ? text : "") {}
    CString(const char* text, int length);
    CString(std::string text) : m_text(std::move(text)) {}
    explicit CString(std::string_view text) : m_text(text) {}
    explicit CString(char character, int repeat = 1);

    operator const char*() const { return m_text.c_str(); }
    const char* GetString() const { return m_text.c_str(); }
    const std::string& Str() const { return m_text; }
    auto begin() const { return m_text.begin(); }
    auto end() const { return m_text.end(); }

    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    char GetAt(int index) const { return m_text[index]; }
    char operator[](int index) const { return GetAt(index); }

    // Positions and counts outside the text are brought within it.
    CString Left(int count) const { return Mid(0, count); }
    CString Right(int count) const;
    CString Mid(int first) const { return Mid(first, GetLength()); }
    CString Mid(int first, int count) const;

    // The line with that index, without its line feed; empty when there are fewer.
    CString Line(int index) const;

    // Each answers an index, or -1.
    int Find(char character, int start = 0) const;
    int Find(const char* text, int start = 0) const;
    int ReverseFind(char character) const;

    // Negative, zero or positive, by the values of the bytes.
    int Compare(const char* other) const;
    int CompareNoCase(const char* other) const;

    CString& MakeUpper();
    CString& MakeLower();
    // These remove white space.
    CString& TrimLeft();
    CString& TrimRight();

    // The arguments may point into this string. For a format that comes from a resource, use
    // FormatResourceString.
    [[gnu::format(gnu_printf, 2, 3)]] void Format(const char* format, ...);
    [[gnu::format(gnu_printf, 2, 0)]] void FormatV(const char* format, va_list arguments);

    // Loads through the resource chain. A missing string answers FALSE and leaves this one empty.
    BOOL LoadString(UINT id);

    // Lends room for at least `minLength` characters and a terminator, keeping the text. Call ReleaseBuffer
    // before any other use, with the new length or with -1 for text that is terminated.
    char* GetBuffer(int minLength = 0);
    void ReleaseBuffer(int length = -1);

    CString& operator+=(const CString& text);
    CString& operator+=(const char* text);
    CString& operator+=(char character);

    friend CString operator+(CString a, const CString& b) { return std::move(a += b); }
    friend CString operator+(CString a, const char* b) { return std::move(a += b); }
    friend CString operator+(CString a, char b) { return std::move(a += b); }
    friend CString operator+(const char* a, const CString& b) { return CString(a) + b; }
    friend CString operator+(char a, const CString& b) { return CString(a) + b; }

    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator==(const CString& a, const char* b) { return a.m_text == (b ? b : ""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) {
        return a.m_text <=> b.m_text;
    }
    friend std::strong_ordering operator<=>(const CString& a, const char* b) {
        return a.m_text <=> (b ? b : "");
    }

private:
    std::string m_text;
};

template <>
struct std::hash<CString> {
    size_t operator()(const CString& text) const noexcept { return hash<string>{}(text.Str()); }
};

// The string from the resource chain; empty when it is missing.
ZRVFW_API CString LoadResourceString(UINT id);

namespace detail {

ZRVFW_API CString FillPlaceholders(const char* format, std::initializer_list<CString> arguments);

inline CString PlaceholderText(const CString& text) {
    return text;
}

CString PlaceholderText(std::integral auto number) {
    return std::to_string(number);
}

}  // namespace detail

// Fills a format that the compiler cannot check. Each placeholder (%s, %d, %i or %u; a width or size in it
// is ignored) takes the next argument, a text or an integer, or nothing when none is left. "%%" is a percent
// sign, and all else is copied, so a faulty translation cannot crash the program.
template <class... Arguments>
CString FormatText(const char* format, const Arguments&... arguments) {
    return detail::FillPlaceholders(format, {detail::PlaceholderText(arguments)...});
}

// FormatText with a string of the resource chain as the format.
template <class... Arguments>
CString FormatResourceString(UINT id, const Arguments&... arguments) {
    return FormatText(LoadResourceString(id), arguments...);
}
