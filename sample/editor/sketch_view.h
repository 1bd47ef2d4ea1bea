// The window in which a drawing is seen and worked on with the mouse.
#pragma once

#include <functional>
#include <optional>

#include "editor/sketch_document.h"
#include "framework/view.h"
#include "model/viewport.h"

class SketchView : public CView {
    DECLARE_DYNCREATE(SketchView);

public:
    SketchDocument& Document() const { return static_cast<SketchDocument&>(*GetDocument()); }

    // In percent. Until a zoom is set, it follows the window so that the page fits.
    int GetZoom() const { return m_viewport.zoom; }
    void SetZoom(int percent);

    void OnDraw(CDC* dc) override;

    DECLARE_MESSAGE_MAP();
    BOOL PreCreateWindow(CREATESTRUCT& create) override;

private:
    // Painting, zooming and scrolling
    void ShowViewport();
    void Scroll(int bar, UINT code);
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnSize(UINT type, int width, int height);
    void OnHScroll(UINT code, int, CWnd*) { Scroll(SB_HORZ, code); }
    void OnVScroll(UINT code, int, CWnd*) { Scroll(SB_VERT, code); }
    LRESULT OnMouseWheel(WPARAM wParam, LPARAM);
    void OnZoomIn();
    void OnZoomOut();
    void OnZoomActual() { SetZoom(100); }
    void OnZoomFit();
    void OnUpdateZoomIn(CCmdUI* ui) { ui->Enable(GetZoom() < Viewport::kMaxZoom); }
    void OnUpdateZoomOut(CCmdUI* ui) { ui->Enable(GetZoom() > Viewport::kMinZoom); }
    void OnUpdateZoomFit(CCmdUI* ui) { ui->SetCheck(m_fitsPage); }

    // Mouse and keyboard. Points are in the window unless their names say otherwise.
    std::optional<std::size_t> HandleAt(CPoint point) const;
    void SelectAt(CPoint point);
    std::optional<Shape> DragShape(CPoint start, Drawing drawing,
                                   const std::function<Shape(CPoint)>& shapeFor);
    void DragSelection(CPoint start, const std::function<Shape(CPoint)>& shapeFor);
    void DrawShape(ShapeKind kind, CPoint start);
    void OnLButtonDown(UINT keys, CPoint point);
    void OnLButtonDblClk(UINT keys, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void OnKeyDown(UINT key, UINT repeats, UINT flags);

    Viewport m_viewport;
    bool m_fitsPage = true;
    // Shown in place of the document's drawing during a drag.
    std::optional<Drawing> m_preview;
};

// The view of the active window, or null.
SketchView* ActiveView();
