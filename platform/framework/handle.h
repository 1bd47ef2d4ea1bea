// Owners for the system's handles. A raw handle anywhere else in the project is borrowed.
#pragma once

#include <utility>

#include "framework/win32.h"

// Owns one handle and gives it to `Close` when it dies. Converts to the handle, so that it can be passed
// straight to the system.
template <class Handle, class Close>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle) : m_handle(handle) {}
    UniqueHandle(UniqueHandle&& other) noexcept : m_handle(other.Release()) {}
    UniqueHandle& operator=(UniqueHandle&& other) noexcept {
        Reset(other.Release());
        return *this;
    }
    ~UniqueHandle() { Reset(); }

    Handle Get() const { return m_handle; }
    operator Handle() const { return m_handle; }

    // Hands the handle over to the caller.
    Handle Release() { return std::exchange(m_handle, nullptr); }

    void Reset(Handle handle = nullptr) {
        const Handle old = std::exchange(m_handle, handle);
        if (old && old != handle) Close{}(old);
    }

private:
    Handle m_handle = nullptr;
};

// Makes a closer for UniqueHandle of any function that takes the handle.
template <auto Function>
struct CloseWith {
    void operator()(auto handle) const { Function(handle); }
};

using UniqueBitmap = UniqueHandle<HBITMAP, CloseWith<DeleteObject>>;
using UniqueBrush = UniqueHandle<HBRUSH, CloseWith<DeleteObject>>;
using UniqueFont = UniqueHandle<HFONT, CloseWith<DeleteObject>>;
using UniquePen = UniqueHandle<HPEN, CloseWith<DeleteObject>>;
using UniqueRegion = UniqueHandle<HRGN, CloseWith<DeleteObject>>;
using UniqueDC = UniqueHandle<HDC, CloseWith<DeleteDC>>;
using UniqueMenu = UniqueHandle<HMENU, CloseWith<DestroyMenu>>;
using UniqueHook = UniqueHandle<HHOOK, CloseWith<UnhookWindowsHookEx>>;
using UniqueKernelHandle = UniqueHandle<HANDLE, CloseWith<CloseHandle>>;
