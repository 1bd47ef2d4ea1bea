// The outline that shows on the screen where a dragged window would go.
#pragma once

#include "framework/geometry.h"
#include "framework/scoped.h"

// Holds off the painting of every window for its lifetime, since the outline is drawn by inverting the
// screen, and takes the outline away when it dies.
class ZRVFW_API CDragOutline : NonCopyable {
public:
    enum class Look {
        Thin,   // A solid line of one pixel.
        Frame,  // A halftone band as thick as a sizing border.
    };

    CDragOutline();
    ~CDragOutline();

    // Moves the outline to a screen rectangle.
    void Show(const CRect& rect, Look look);
    void Hide();

private:
    void Invert() const;

    const bool m_locked;
    const HDC m_dc;
    CRect m_rect;
    Look m_look = Look::Thin;
};
