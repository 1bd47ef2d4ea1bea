/*
 * Paints the grid and marks for repainting what has changed. OnPaint hands the area to Paint,
 * through a buffer unless direct painting is set. Paint walks the places in view, and PaintCell
 * draws a cell from the outside inwards: border, well, the derived class's contents, then the
 * mark. A zoomed cell comes last, so that it lies over its neighbours.
 */
#include "controls/appearance_plug_in.h"
#include "controls/grid_picker.h"

namespace {

// How far a zoomed cell reaches over its neighbours.
constexpr int kZoomMargin = 3;

// A grid needs no sunken edge, so its flat look is a line along the outside.
class GridAppearancePlugIn : public WWndAppearancePlugIn {
public:
    explicit GridAppearancePlugIn(const WGridPickerCtrl& grid) : m_grid(grid) {}

private:
    void PaintAtRest(CDC& dc, const CRect& rect) override {
        if (!m_grid.GetNoFlatLookOutline()) FrameRect(dc, rect, GetSysColorBrush(COLOR_BTNSHADOW));
    }

    const WGridPickerCtrl& m_grid;
};

// Two rings, so that the mark shows on any colour.
void MarkCell(CDC& dc, CRect rect, int outerColor) {
    FrameRect(dc, rect, GetSysColorBrush(outerColor));
    rect.DeflateRect(1, 1);
    FrameRect(dc, rect, GetSysColorBrush(COLOR_BTNHIGHLIGHT));
}

// The enlarged cell, as far as the window has room for it.
CRect Zoom(CRect rect, const CRect& client) {
    rect.InflateRect(kZoomMargin, kZoomMargin);
    return rect & client;
}

}  // namespace

void WGridPickerCtrl::_AddPlugIns() {
    AddPlugIn(std::make_unique<GridAppearancePlugIn>(*this));
}

void WGridPickerCtrl::OnEnable(BOOL /*enable*/) {
    RepaintGrid();
}

// The margin takes in what a zoomed cell covers of its neighbours, as well as a shared border just
// outside the cell. A GridHit has no rectangle and invalidates nothing.
void WGridPickerCtrl::InvalidateCell(int index) {
    CRect rect = GetCellRect(index);
    if (rect.IsRectEmpty()) return;
    rect.InflateRect(kZoomMargin, kZoomMargin);
    InvalidateRect(rect, FALSE);
}

void WGridPickerCtrl::OnPaint() {
    CPaintDC dc(this);
    const CRect area = dc.m_ps.rcPaint;
    if (m_look.direct) return Paint(dc, area);
    CBufferedDC buffer(dc, area);
    Paint(buffer, area);
}

void WGridPickerCtrl::Paint(CDC& dc, const CRect& area) {
    dc.FillSolidRect(area, GetSysColor(COLOR_BTNFACE));
    const GridLayout layout = GetLayout();
    const int shared = GetSharedBorderWidth();
    for (int place = 0; place < layout.Capacity(); ++place) {
        const auto index = layout.CellInPlace(place);
        // Cells fill the places in order, so the first empty place ends the grid.
        if (!index) break;
        CRect rect = layout.PlaceRect(place);
        rect.InflateRect(0, 0, shared, shared);
        if (!(rect & area).IsRectEmpty()) PaintCell(dc, *index, rect);
    }

    const CRect hot = layout.CellRect(m_underCursor);
    if (m_look.zooming && !hot.IsRectEmpty()) PaintCell(dc, m_underCursor, Zoom(hot, GetClientRect()));
}

void WGridPickerCtrl::PaintCell(CDC& dc, int index, CRect rect) {
    if (m_look.border != kCellBorderNone) {
        const bool flat = m_look.border == kCellBorderFlat;
        FrameRect(dc, rect, GetSysColorBrush(flat ? m_look.flatBorderColor : COLOR_WINDOWFRAME));
        rect.DeflateRect(1, 1);
    }
    if (GetAlternateLook()) DrawEdge(dc, rect, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
    {
        // The clip keeps the derived class inside its cell, and ends with this block, before the
        // mark is drawn.
        const ScopedClip clip(dc, rect);
        PaintGridCell(dc, index, rect);
    }

    // A disabled grid shows no marks, which is why OnEnable repaints everything.
    if (!IsWindowEnabled()) return;
    if (m_look.hotTrack && index == m_underCursor)
        MarkCell(dc, rect, COLOR_HIGHLIGHT);
    else if (m_look.highlight && index == m_selected)
        MarkCell(dc, rect, COLOR_BTNTEXT);
}

void WGridPickerCtrl::PaintGridCell(CDC& dc, int /*index*/, const CRect& rect) {
    dc.FillSolidRect(rect, GetSysColor(COLOR_WINDOW));
}
