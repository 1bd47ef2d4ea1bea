/*
 * Shows the document through a viewport that holds zoom, scroll position and window size.
 * Resizing, scrolling and zooming each change the viewport first and then call ShowViewport, which
 * updates both scroll bars and asks for a repaint. While the page is being fitted, ShowViewport
 * also works out the zoom anew; SetZoom ends that mode and OnZoomFit brings it back.
 */
#include "editor/sketch_view.h"

#include <algorithm>
#include <array>

#include "editor/painter.h"
#include "editor/toolbox.h"
#include "framework/frame_window.h"
#include "framework/thread.h"
#include "res/resource.h"

namespace {

// Must stay in ascending order, because the zoom commands search it by bisection.
constexpr std::array kZoomSteps = {Viewport::kMinZoom, 25, 50, 75, 100, 150, 200, 300, 400,
                                   Viewport::kMaxZoom};
constexpr int kScrollLine = 24;

void SetScrollBar(HWND window, int bar, int extent, int visible, int position) {
    // Windows lets the thumb go no further than maximum - page + 1. An extent of 1000 with 400
    // visible gives 999 - 400 + 1 = 600, just where the end comes into view. SIF_DISABLENOSCROLL
    // greys a bar that is not needed instead of hiding it, so the client area keeps its size.
    const SCROLLINFO info = {
        sizeof info, SIF_ALL | SIF_DISABLENOSCROLL, 0, extent - 1, static_cast<UINT>(visible), position, 0};
    SetScrollInfo(window, bar, &info, TRUE);
}

// The result is not limited to the bar's range; Scroll passes it on to ScrollTo. Codes that are
// not listed, such as the end of scrolling, keep the position.
int ScrolledPosition(const SCROLLINFO& bar, UINT code) {
    switch (code) {
        case SB_LINEUP: return bar.nPos - kScrollLine;
        case SB_LINEDOWN: return bar.nPos + kScrollLine;
        case SB_PAGEUP: return bar.nPos - static_cast<int>(bar.nPage);
        case SB_PAGEDOWN: return bar.nPos + static_cast<int>(bar.nPage);
        case SB_THUMBTRACK: return bar.nTrackPos;
        default: return bar.nPos;
    }
}

}  // namespace

IMPLEMENT_DYNCREATE(SketchView, CView);

BEGIN_MESSAGE_MAP(SketchView, CView)
    ON_WM_ERASEBKGND()
    ON_WM_SIZE()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_MESSAGE(WM_MOUSEWHEEL, OnMouseWheel)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_SETCURSOR()
    ON_WM_CONTEXTMENU()
    ON_WM_KEYDOWN()
    ON_COMMAND(ID_VIEW_ZOOM_IN, OnZoomIn)
    ON_COMMAND(ID_VIEW_ZOOM_OUT, OnZoomOut)
    ON_COMMAND(ID_VIEW_ZOOM_ACTUAL, OnZoomActual)
    ON_COMMAND(ID_VIEW_ZOOM_FIT, OnZoomFit)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_IN, OnUpdateZoomIn)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_OUT, OnUpdateZoomOut)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ZOOM_FIT, OnUpdateZoomFit)
END_MESSAGE_MAP()

SketchView* ActiveView() {
    auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    // Null as well when the active view is of another class.
    return frame ? dynamic_cast<SketchView*>(frame->GetActiveFrame()->GetActiveView()) : nullptr;
}

BOOL SketchView::PreCreateWindow(CREATESTRUCT& create) {
    create.style |= WS_HSCROLL | WS_VSCROLL;
    // A child frame lies inside such an edge already.
    if (GetWindowLong(create.hwndParent, GWL_EXSTYLE) & WS_EX_MDICHILD) create.dwExStyle &= ~WS_EX_CLIENTEDGE;
    return CView::PreCreateWindow(create);
}

void SketchView::OnDraw(CDC* dc) {
    // The picture is put together in a buffer, so the layers that PaintDrawing lays over each
    // other do not flicker.
    CBufferedDC buffer(*dc, GetClientRect());
    PaintDrawing(buffer, m_viewport, m_preview ? *m_preview : Document().GetDrawing(), TheToolbox().showGrid);
}

void SketchView::ShowViewport() {
    // Comes before the bars are set, so that they get the extent at the new zoom.
    if (m_fitsPage) m_viewport.ZoomTo(m_viewport.FittingZoom());
    SetScrollBar(m_hWnd, SB_HORZ, m_viewport.Extent().cx, m_viewport.window.cx, m_viewport.scroll.x);
    SetScrollBar(m_hWnd, SB_VERT, m_viewport.Extent().cy, m_viewport.window.cy, m_viewport.scroll.y);
    Invalidate();
}

void SketchView::OnSize(UINT, int width, int height) {
    m_viewport.window = {width, height};
    // The old position is applied again because how far one can scroll depends on the window's
    // size.
    m_viewport.ScrollTo(m_viewport.scroll);
    ShowViewport();
}

void SketchView::Scroll(int bar, UINT code) {
    SCROLLINFO info = {sizeof info, SIF_ALL};
    GetScrollInfo(m_hWnd, bar, &info);
    // Starts from the present position so that the other axis stays put.
    CPoint position = m_viewport.scroll;
    (bar == SB_HORZ ? position.x : position.y) = ScrolledPosition(info, code);
    m_viewport.ScrollTo(position);
    ShowViewport();
}

LRESULT SketchView::OnMouseWheel(WPARAM wParam, LPARAM) {
    // Only the sign of the turn counts: each message scrolls one line or zooms one step, however
    // large its delta.
    const bool away = GET_WHEEL_DELTA_WPARAM(wParam) > 0;
    if (!(wParam & MK_CONTROL)) {
        Scroll(wParam & MK_SHIFT ? SB_HORZ : SB_VERT, away ? SB_LINEUP : SB_LINEDOWN);
    } else if (away) {
        OnZoomIn();
    } else {
        OnZoomOut();
    }
    return 0;
}

void SketchView::SetZoom(int percent) {
    // Must be cleared before ShowViewport, which would otherwise put the fitting zoom in place of
    // `percent`.
    m_fitsPage = false;
    m_viewport.ZoomTo(percent);
    ShowViewport();
}

void SketchView::OnZoomIn() {
    // Finds the first step above the zoom, which need not be a step itself after fitting: 60 goes
    // to 75, and 75 to 100.
    const auto larger = std::ranges::upper_bound(kZoomSteps, GetZoom());
    if (larger != kZoomSteps.end()) SetZoom(*larger);
}

void SketchView::OnZoomOut() {
    // Finds the first step that is not below the zoom and takes the one before it: both 60 and 75
    // go to 50.
    const auto notSmaller = std::ranges::lower_bound(kZoomSteps, GetZoom());
    if (notSmaller != kZoomSteps.begin()) SetZoom(*std::prev(notSmaller));
}

void SketchView::OnZoomFit() {
    m_fitsPage = true;
    ShowViewport();
}
