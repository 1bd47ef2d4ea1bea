// The outline that shows on the screen where a dragged window would go.
#pragma once

#include "framework/geometry.h"
#include "framework/scoped.h"

// Holds off the painting of every window.
class ScopedScreenLock : NonCopyable {
public:
    ScopedScreenLock() = default;
    ~ScopedScreenLock() {
        if (m_held) LockWindowUpdate(nullptr);
    }

    bool IsHeld() const { return m_held; }

private:
    const bool m_held = LockWindowUpdate(GetDesktopWindow());
};

// Draws anywhere on the screen, which stays locked for as long as it lives.
class ZRVFW_API CLockedScreenDC : NonCopyable {
public:
    CLockedScreenDC();
    ~CLockedScreenDC();

    operator HDC() const { return m_dc; }

private:
    const ScopedScreenLock m_lock;
    const HDC m_dc;
};

// Keeps the screen locked, since the outline is drawn by inverting it, and takes the outline away when it
// dies.
class ZRVFW_API CDragOutline : NonCopyable {
public:
    enum class Look {
        Thin,   // A solid line of one pixel.
        Frame,  // A halftone band as thick as a sizing border.
    };

    ~CDragOutline();

    // Moves the outline to a screen rectangle. An empty one hides it.
    void Show(const CRect& rect, Look look);

private:
    void Invert() const;

    const CLockedScreenDC m_dc;
    CRect m_rect;
    Look m_look = Look::Thin;
};
