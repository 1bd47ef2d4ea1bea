#include "controls/state_bitmap.h"

#include <algorithm>
#include <utility>

#include "framework/dc.h"
#include "framework/module.h"

namespace {

bool HasThinFrame(UINT state) {
    return (state & (kButtonFlat | kButtonDim)) != 0;
}

CRect InsideOfFrame(CRect rect, UINT state) {
    if (state & kButtonFramed) rect.DeflateRect(HasThinFrame(state) ? CSize(1, 1) : CSize(2, 2));
    return rect;
}

// Colours the pixels of `rect` that lie on the dark squares of a chequerboard.
void Dither(PixelImage& canvas, const CRect& rect, COLORREF color) {
    for (int y = rect.top; y < rect.bottom; ++y) {
        for (int x = rect.left + (rect.left + y) % 2; x < rect.right; x += 2) canvas.Set(x, y, color);
    }
}

// A button without its frame and image.
PixelImage MakeFace(CSize size, UINT state) {
    PixelImage face(size, GetSysColor(COLOR_BTNFACE));
    const bool latched = state & (kButtonChecked | kButtonIndeterminate);
    if (latched && !(state & (kButtonPressed | kButtonDisabled))) {
        Dither(face, InsideOfFrame(CRect(CPoint(), size), state), GetSysColor(COLOR_BTNHIGHLIGHT));
    }
    return face;
}

void PaintEdge(PixelImage& canvas, const CRect& rect, int topLeftColor, int bottomRightColor) {
    const COLORREF light = GetSysColor(topLeftColor);
    const COLORREF dark = GetSysColor(bottomRightColor);
    canvas.Fill({rect.left, rect.top, rect.right, rect.top + 1}, light);
    canvas.Fill({rect.left, rect.top, rect.left + 1, rect.bottom}, light);
    canvas.Fill({rect.left, rect.bottom - 1, rect.right, rect.bottom}, dark);
    canvas.Fill({rect.right - 1, rect.top, rect.right, rect.bottom}, dark);
}

void PaintThickFrame(PixelImage& canvas, const CRect& outer, bool down) {
    CRect inner = outer;
    inner.DeflateRect(1, 1);
    if (down) {
        PaintEdge(canvas, outer, COLOR_3DDKSHADOW, COLOR_BTNHIGHLIGHT);
        PaintEdge(canvas, inner, COLOR_BTNSHADOW, COLOR_3DLIGHT);
    } else {
        PaintEdge(canvas, outer, COLOR_BTNHIGHLIGHT, COLOR_3DDKSHADOW);
        PaintEdge(canvas, inner, COLOR_3DLIGHT, COLOR_BTNSHADOW);
    }
}

void PaintFocusDots(PixelImage& canvas, const CRect& rect) {
    const COLORREF color = GetSysColor(COLOR_BTNTEXT);
    Dither(canvas, {rect.left, rect.top, rect.right, rect.top + 1}, color);
    Dither(canvas, {rect.left, rect.bottom - 1, rect.right, rect.bottom}, color);
    Dither(canvas, {rect.left, rect.top, rect.left + 1, rect.bottom}, color);
    Dither(canvas, {rect.right - 1, rect.top, rect.right, rect.bottom}, color);
}

void PaintFrame(PixelImage& canvas, UINT state) {
    const CRect rect(CPoint(), canvas.GetSize());
    const bool down = WStateBitmap::IsChecked(state);
    const bool hidden = (state & kButtonFlat) && (state & (kButtonAtRest | kButtonDisabled));
    if (!HasThinFrame(state)) {
        PaintThickFrame(canvas, rect, down);
    } else if (down) {
        PaintEdge(canvas, rect, COLOR_BTNSHADOW, COLOR_BTNHIGHLIGHT);
    } else if (!hidden) {
        PaintEdge(canvas, rect, COLOR_BTNHIGHLIGHT, COLOR_BTNSHADOW);
    }
    if (state & kButtonFocused) PaintFocusDots(canvas, InsideOfFrame(rect, state));
}

// Where an image of `size` stands in a button of `buttonSize`.
CPoint PlaceImage(CSize buttonSize, CSize size, UINT state) {
    const CRect inside = InsideOfFrame(CRect(CPoint(), buttonSize), state);
    const UINT centering = state & kButtonCentered;
    CPoint origin(centering == kButtonCenterY ? inside.left : (buttonSize.cx - size.cx) / 2,
                  centering == kButtonCenterX ? inside.top : (buttonSize.cy - size.cy) / 2);
    if (WStateBitmap::IsChecked(state)) origin.Offset(1, 1);
    return origin;
}

PixelImage Magnify(const PixelImage& image, const CRect& part, CSize factor) {
    const CSize size(part.Width() * factor.cx, part.Height() * factor.cy);
    PixelImage result(size);
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            result.Set(x, y, image.Get(part.left + x / factor.cx, part.top + y / factor.cy));
        }
    }
    return result;
}

// Paints each pixel of `image` in the colour that `ink` answers for it, unless either is clear.
void Stamp(PixelImage& canvas, CPoint origin, const PixelImage& image, auto ink) {
    const CSize size = image.GetSize();
    for (int y = 0; y < size.cy; ++y) {
        for (int x = 0; x < size.cx; ++x) {
            const COLORREF pixel = image.Get(x, y);
            const COLORREF color = pixel == PixelImage::kClear ? pixel : ink(pixel);
            if (color != PixelImage::kClear) canvas.Set(origin.x + x, origin.y + y, color);
        }
    }
}

bool IsDark(COLORREF color) {
    constexpr int kThreshold = 150;
    return (3 * GetRValue(color) + 6 * GetGValue(color) + GetBValue(color)) / 10 < kThreshold;
}

// Paints the outlines of `image` in one colour. Its light fills are left out, or it would be a mere blot.
void StampOutline(PixelImage& canvas, CPoint origin, const PixelImage& image, int systemColor) {
    const COLORREF text = GetSysColor(COLOR_BTNTEXT);
    const COLORREF color = GetSysColor(systemColor);
    Stamp(canvas, origin, image,
          [=](COLORREF pixel) { return pixel == text || IsDark(pixel) ? color : PixelImage::kClear; });
}

void PaintImage(PixelImage& canvas, const PixelImage& image, UINT state) {
    const CPoint origin = PlaceImage(canvas.GetSize(), image.GetSize(), state);
    if (state & kButtonDisabled) StampOutline(canvas, origin + CSize(1, 1), image, COLOR_BTNHIGHLIGHT);
    if (state & (kButtonDisabled | kButtonIndeterminate)) {
        StampOutline(canvas, origin, image, COLOR_BTNSHADOW);
    } else {
        Stamp(canvas, origin, image, [](COLORREF pixel) { return pixel; });
    }
}

PixelImage WithClearFace(PixelImage image) {
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    image.Transform([=](COLORREF pixel) { return pixel == face ? PixelImage::kClear : pixel; });
    return image;
}

PixelImage ReadInSystemColors(HBITMAP bitmap, std::vector<COLORMAP> map) {
    map.insert(map.end(), {{RGB(0, 0, 0), GetSysColor(COLOR_BTNTEXT)},
                           {RGB(128, 128, 128), GetSysColor(COLOR_BTNSHADOW)},
                           {RGB(192, 192, 192), GetSysColor(COLOR_BTNFACE)},
                           {RGB(255, 255, 255), GetSysColor(COLOR_BTNHIGHLIGHT)}});
    PixelImage image = PixelImage::FromBitmap(bitmap);
    image.Transform([&](COLORREF pixel) {
        const auto entry = std::ranges::find(map, pixel, &COLORMAP::from);
        return entry == map.end() ? pixel : entry->to;
    });
    return WithClearFace(std::move(image));
}

// A DIB section keeps the colours exact, however few the screen has.
UniqueBitmap LoadDibSection(UINT resourceId, HINSTANCE instance) {
    const char* name = MAKEINTRESOURCE(resourceId);
    const HINSTANCE module = instance ? instance : AfxFindResourceHandle(name, RT_BITMAP);
    return UniqueBitmap(
        static_cast<HBITMAP>(LoadImage(module, name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION)));
}

}  // namespace

IMPLEMENT_DYNAMIC(WStateBitmap, CObject);

void WStateBitmap::Initialize(UINT resourceId, const COLORMAP* map, int mapSize, HINSTANCE instance) {
    m_resourceId = resourceId;
    m_instance = instance;
    m_colorMap.assign(map, map ? map + std::max(mapSize, 0) : map);
    m_image.reset();
}

void WStateBitmap::Initialize(HBITMAP bitmap) {
    m_resourceId = 0;
    m_image = ReadInSystemColors(bitmap, {});
}

void WStateBitmap::Initialize(PixelImage image) {
    m_resourceId = 0;
    m_image = WithClearFace(std::move(image));
}

BOOL WStateBitmap::LoadBitmapA() {
    if (!m_image) {
        m_image = m_resourceId ? ReadInSystemColors(LoadDibSection(m_resourceId, m_instance), m_colorMap)
                               : PixelImage();
    }
    return !m_image->IsEmpty();
}

void WStateBitmap::OnSysColorChange() {
    if (m_resourceId) m_image.reset();
}

const PixelImage& WStateBitmap::GetImage() {
    static const PixelImage kNoImage;
    return LoadBitmapA() && m_image ? *m_image : kNoImage;
}

void WStateBitmap::Draw(CDC& dc, const CRect& dest, const CRect& src, UINT state, UINT factorX,
                        UINT factorY) {
    const bool framed = state & kButtonFramed;
    const CSize factor(static_cast<int>(factorX), static_cast<int>(factorY));
    PixelImage canvas = framed ? MakeFace(dest.Size(), state) : PixelImage(dest.Size());
    PaintImage(canvas, Magnify(GetImage(), src, factor), state);
    if (framed) PaintFrame(canvas, state);
    canvas.Draw(dc, dest.TopLeft());
}

void WStateBitmap::DrawButtonFrame(CDC& dc, CRect& rect, UINT state, BOOL measureOnly, BOOL fill) {
    if (!measureOnly && (state & kButtonFramed)) {
        PixelImage canvas = fill ? MakeFace(rect.Size(), state) : PixelImage(rect.Size());
        PaintFrame(canvas, state);
        canvas.Draw(dc, rect.TopLeft());
    }
    rect = InsideOfFrame(rect, state);
}
