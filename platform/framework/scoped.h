// Guards that undo something at the end of a scope, however the scope is left.
#pragma once

#include <type_traits>
#include <utility>

#include "framework/win32.h"

// Base of whatever must stay where it was made.
class NonCopyable {
public:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;

protected:
    NonCopyable() = default;
    ~NonCopyable() = default;
};

// Runs a function at the end of the scope.
template <class Function>
class ScopeExit : NonCopyable {
public:
    explicit ScopeExit(Function function) : m_function(std::move(function)) {}
    ~ScopeExit() { m_function(); }

private:
    Function m_function;
};

// Gives a variable a value for the scope.
template <class T>
class ScopedValue : NonCopyable {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : m_variable(variable), m_old(std::exchange(variable, std::move(value))) {}
    ~ScopedValue() { m_variable = std::move(m_old); }

private:
    T& m_variable;
    T m_old;
};

// Selects a pen, brush, font or bitmap into a device context. A null object selects nothing.
class ScopedSelect : NonCopyable {
public:
    ScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(object ? SelectObject(dc, object) : nullptr) {}
    ~ScopedSelect() {
        if (m_old) SelectObject(m_dc, m_old);
    }

private:
    HDC m_dc;
    HGDIOBJ m_old;
};

// Restores the whole state of a device context: colours, modes, origin, clip and selected objects.
class ScopedDCState : NonCopyable {
public:
    explicit ScopedDCState(HDC dc) : m_dc(dc), m_state(SaveDC(dc)) {}
    ~ScopedDCState() { RestoreDC(m_dc, m_state); }

private:
    HDC m_dc;
    int m_state;
};

// Confines drawing to a rectangle.
class ScopedClip : ScopedDCState {
public:
    ScopedClip(HDC dc, const RECT& rect) : ScopedDCState(dc) {
        IntersectClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
    }
};

// Takes the mouse capture, and gives it back unless another window has taken it meanwhile.
class ScopedCapture : NonCopyable {
public:
    explicit ScopedCapture(HWND window) : m_window(window) { SetCapture(window); }
    ~ScopedCapture() {
        if (IsHeld()) ReleaseCapture();
    }

    bool IsHeld() const { return GetCapture() == m_window; }

private:
    HWND m_window;
};
