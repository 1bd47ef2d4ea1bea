// Draws parts of a bitmap as the faces of buttons in the classic look, in every state.
//
// The bitmap is read once and kept as plain pixels, so a state bitmap holds no GDI object and a whole button
// reaches the screen in one blit. Black, dark grey, light grey and white in the bitmap stand for the system's
// button text, shadow, face and highlight, and the face colour is the transparent background.
#pragma once

#include <optional>
#include <vector>

#include "controls/pixel_image.h"
#include "framework/object.h"

class CDC;

enum ButtonState : UINT {
    kButtonFramed = 0x1,  // Without it only the image is drawn, over whatever is there.
    kButtonDisabled = 0x2,
    kButtonChecked = 0x4,
    kButtonPressed = 0x8,
    kButtonIndeterminate = 0x10,
    kButtonDim = 0x20,     // A thin frame that always shows.
    kButtonFlat = 0x40,    // A thin frame that hides while the button is at rest.
    kButtonAtRest = 0x80,  // Neither under the pointer nor focused.
    // With just one of these two the image stands against the top or the left edge; otherwise in the middle.
    kButtonCenterX = 0x100,
    kButtonCenterY = 0x200,
    kButtonCentered = kButtonCenterX | kButtonCenterY,
    kButtonFocused = 0x400,
    kButtonMenu = 0x2000,          // The button drops something down.
    kButtonCornerArrow = 0x10000,  // Left to derived classes to draw.
};

class ZRVCTL_API WStateBitmap : public CObject {
    DECLARE_DYNAMIC(WStateBitmap);

public:
    // Names the bitmap resource, which is loaded when first needed: from `instance`, or else through the
    // resource chain. The colour map is copied, and goes before the standard colours.
    virtual void Initialize(UINT resourceId, const COLORMAP* map = nullptr, int mapSize = 0,
                            HINSTANCE instance = nullptr);
    // Takes a copy of a bitmap's pixels.
    void Initialize(HBITMAP bitmap);
    // Takes pixels whose colours are to stay as they are.
    void Initialize(PixelImage image);

    // Loads the bitmap unless it is loaded. FALSE when there is none; buttons then have no image.
    virtual BOOL LoadBitmapA();
    virtual void OnSysColorChange();

    // Draws the part `src` of the bitmap, magnified by the factors, as a button that fills `dest`.
    virtual void Draw(CDC& dc, const CRect& dest, const CRect& src, UINT state, UINT factorX = 1,
                      UINT factorY = 1);

    // Shrinks `rect` to the inside of the frame that `state` has. Unless `measureOnly`, it first draws that
    // frame and, with `fill`, the face inside it.
    static void DrawButtonFrame(CDC& dc, CRect& rect, UINT state, BOOL measureOnly = FALSE, BOOL fill = TRUE);

    // Whether the button is down, so that its contents stand one pixel lower and further right.
    static BOOL IsChecked(UINT state) { return (state & (kButtonChecked | kButtonPressed)) != 0; }
    static BOOL IsDisabled(UINT state) { return (state & kButtonDisabled) != 0; }
    static BOOL IsMenuButton(UINT state) { return (state & kButtonMenu) != 0; }

protected:
    // The pixels in the current system colours, with the background clear.
    const PixelImage& GetImage();

private:
    UINT m_resourceId = 0;
    HINSTANCE m_instance = nullptr;
    std::vector<COLORMAP> m_colorMap;
    std::optional<PixelImage> m_image;  // Empty, rather than absent, after a load that failed.
};

// A strip of small glyphs, such as those of caption buttons. Each is drawn by its rectangle in the strip.
class WButtonsBitmap : public WStateBitmap {};
