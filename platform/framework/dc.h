// Device contexts. A CDC converts to its handle, so all of GDI is called on it directly; the class adds
// only the drawing that GDI lacks. CDC itself borrows the handle, and each derived class owns its own.
#pragma once

#include <string_view>

#include "framework/geometry.h"
#include "framework/handle.h"
#include "framework/scoped.h"

class CWnd;

class ZRVFW_API CDC : NonCopyable {
public:
    explicit CDC(HDC dc) : m_hDC(dc) {}

    operator HDC() const { return m_hDC; }
    CDC* Pointer() { return this; }  // lets a temporary be passed as CDC*

    // Leaves `color` as the background colour.
    void FillSolidRect(const RECT& rect, COLORREF color);
    // A frame of one pixel, just inside the rectangle.
    void Draw3dRect(const RECT& rect, COLORREF topLeft, COLORREF bottomRight);
    // Inverts a dotted outline with borders of `size`, and takes away the one drawn before at `last`.
    void DrawDragRect(const RECT& rect, SIZE size, const RECT* last, SIZE lastSize);
    CSize GetTextExtent(std::string_view text) const;

    // The chequered brush, shared by all and owned by the framework.
    static HBRUSH GetHalftoneBrush();

    HDC m_hDC;
};

// The client area of a window, or the screen for a null window.
class ZRVFW_API CClientDC : public CDC {
public:
    explicit CClientDC(const CWnd* window);
    ~CClientDC();

protected:
    CClientDC(HWND window, HDC dc) : CDC(dc), m_window(window) {}

private:
    HWND m_window;
};

// The whole of a window, with its frame.
class ZRVFW_API CWindowDC : public CClientDC {
public:
    explicit CWindowDC(const CWnd* window);
};

// The answer to WM_PAINT.
class ZRVFW_API CPaintDC : public CDC {
public:
    explicit CPaintDC(const CWnd* window);
    ~CPaintDC();

    PAINTSTRUCT m_ps{};

private:
    HWND m_window;
};

// Draws into, or reads from, a bitmap that the caller owns.
class ZRVFW_API CMemoryDC : public CDC {
public:
    explicit CMemoryDC(HBITMAP bitmap, HDC compatibleWith = nullptr);

private:
    UniqueDC m_owned;
    ScopedSelect m_bitmap;
};

// Collects the drawing of an area off screen and shows it at once when it dies. It has the coordinates of
// its target, and every pixel of the area must be drawn.
class ZRVFW_API CBufferedDC : public CDC {
public:
    CBufferedDC(HDC target, const RECT& area);
    ~CBufferedDC();

private:
    HDC m_target;
    CRect m_area;
    UniqueBitmap m_bitmap;
    CMemoryDC m_memory;
};
