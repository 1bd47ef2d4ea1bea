// What the mouse and the keyboard do in a view.
#include <cstdlib>

#include "app/sketch_app.h"
#include "editor/painter.h"
#include "editor/sketch_view.h"
#include "editor/text_dialog.h"
#include "editor/toolbox.h"
#include "framework/tracking_loop.h"
#include "res/resource.h"

namespace {

// In pixels: how far a click may miss, and how far the mouse must move before it is a drag.
constexpr int kSlack = 3;
// Of a shape that is placed with a click.
constexpr CSize kDefaultShapeSize(80, 80);
constexpr CSize kDefaultTextSize(80, 40);

// The positions of the popups in IDR_CONTEXT_MENUS.
enum ContextMenu { kPageMenu, kShapeMenu };

// The reach is a square, its border included, not a circle.
bool IsWithin(CSize distance, int reach) {
    return std::abs(distance.cx) <= reach && std::abs(distance.cy) <= reach;
}

CPoint Snapped(CPoint pagePoint) {
    return TheToolbox().snapToGrid ? SnapToGrid(pagePoint) : pagePoint;
}

std::optional<CSize> DirectionOfKey(UINT key) {
    switch (key) {
        case VK_LEFT: return CSize(-1, 0);
        case VK_RIGHT: return CSize(1, 0);
        case VK_UP: return CSize(0, -1);
        case VK_DOWN: return CSize(0, 1);
        default: return std::nullopt;
    }
}

}  // namespace

// Compares in window pixels, so a handle is equally easy to hit at every zoom. Where handles
// overlap, the one with the lowest index wins.
std::optional<std::size_t> SketchView::HandleAt(CPoint point) const {
    const Shape* selection = Document().GetSelection();
    const std::vector<CPoint> handles = selection ? selection->Handles() : std::vector<CPoint>();
    for (std::size_t index = 0; index < handles.size(); ++index) {
        if (IsWithin(m_viewport.ToWindow(handles[index]) - point, kHandleReach)) return index;
    }
    return std::nullopt;
}

void SketchView::SelectAt(CPoint point) {
    Document().Edit([&](Drawing& drawing) {
        // A miss gives an empty index, which clears the selection. The slack is turned into page
        // units, so 3 pixels are 6 units at a zoom of 50 percent.
        drawing.selected = drawing.ShapeAt(m_viewport.ToPage(point), m_viewport.ToPage(kSlack));
    });
}

// Shows `drawing` with its selection replaced by the shape for the page point under the mouse. Answers the
// shape at the end, which is unchanged after a mere click, or nothing if the drag was cancelled.
std::optional<Shape> SketchView::DragShape(CPoint start, Drawing drawing,
                                           const std::function<Shape(CPoint)>& shapeFor) {
    // The drawing passed in must have a selection, as the pointer is not checked. The reference
    // stays good during the drag because only this shape is assigned and the vector is left alone.
    Shape& shape = *m_preview.emplace(std::move(drawing)).Selection();
    // Runs on every way out, a cancelled drag included, so the view goes back to the document's
    // own drawing.
    const ScopeExit endPreview([this] {
        m_preview.reset();
        Invalidate();
    });
    const ScopedCapture capture(m_hWnd);
    bool moved = false;
    const bool finished = TrackDrag(m_hWnd, [&](CPoint screenPoint) {
        const CPoint point = ScreenToClient(screenPoint);
        // Once the slack is passed the drag stays a drag, so the shape can be brought back to
        // where it began.
        moved = moved || !IsWithin(point - start, kSlack);
        if (moved) shape = shapeFor(m_viewport.ToPage(point));
        Invalidate();
    });
    // The result is copied out of the preview before endPreview destroys it.
    return finished ? std::optional(shape) : std::nullopt;
}

void SketchView::DragSelection(CPoint start, const std::function<Shape(CPoint)>& shapeFor) {
    // The document is edited only once, at the end, so a whole drag is a single step of undo.
    if (const auto result = DragShape(start, Document().GetDrawing(), shapeFor)) {
        Document().EditSelection([&](Shape& shape) { shape = *result; });
    }
}

void SketchView::DrawShape(ShapeKind kind, CPoint start) {
    const bool isText = kind == ShapeKind::Text;
    const CPoint corner = Snapped(m_viewport.ToPage(start));
    const Shape seed = {kind, corner, corner, TheToolbox().style};
    Drawing drawing = Document().GetDrawing();
    // The seed becomes the selection of this local copy, which is the shape that DragShape
    // replaces.
    drawing.Add(seed);

    auto shape =
        DragShape(start, drawing, [&](CPoint pagePoint) { return seed.WithHandleAt(1, Snapped(pagePoint)); });
    // Cancelling either the drag or the dialog leaves the document alone and the tool still
    // chosen.
    if (!shape || (isText && !AskForText(shape->text))) return;
    // A click leaves both corners equal, as does a drag that snaps back to the start. From (100,
    // 100) an ordinary shape then reaches to (180, 180).
    if (shape->to == corner) shape->to += isText ? kDefaultTextSize : kDefaultShapeSize;
    if (isText) FitBoxToText(*shape);
    Document().Edit([&](Drawing& edited) { edited.Add(*shape); });
    TheToolbox().tool.reset();
}

void SketchView::OnLButtonDown(UINT, CPoint point) {
    if (const auto tool = TheToolbox().tool) return DrawShape(*tool, point);

    // Handles are tried before shapes, because they stick out of the selection and a press there
    // could otherwise select something else.
    const auto handle = HandleAt(point);
    if (!handle) SelectAt(point);
    if (!Document().GetSelection()) return;
    // A copy of the shape as it was at the press. Each mouse move is worked out from it, so
    // rounding does not add up.
    const Shape shape = *Document().GetSelection();
    const CSize grip = m_viewport.ToPage(point) - shape.from;
    DragSelection(point, [&](CPoint pagePoint) {
        // Snaps the shape's corner, not the mouse. With `from` at (100, 100) and a press at (113,
        // 108), the grip is (13, 8). At (150, 131) the corner would be (137, 123), which snaps to
        // (140, 120), a move of (40, 20).
        if (!handle) return shape.Moved(Snapped(pagePoint - grip) - shape.from);
        Shape resized = shape.WithHandleAt(*handle, Snapped(pagePoint));
        // The height that was dragged sets the size of the letters, and the width follows from the
        // words.
        if (resized.kind == ShapeKind::Text) FitBoxToText(resized);
        return resized;
    });
}

void SketchView::OnLButtonDblClk(UINT keys, CPoint point) {
    const Shape* selection = Document().GetSelection();
    if (selection && selection->kind == ShapeKind::Text) {
        // Posted, so the dialog opens after this mouse message has been dealt with.
        AfxGetMainWnd()->PostMessage(WM_COMMAND, ID_EDIT_TEXT);
    } else {
        // Windows sends the double click in place of a second press, so it has to act as one here.
        OnLButtonDown(keys, point);
    }
}

BOOL SketchView::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    // The cursor message carries no position, so it is taken from the message queue in screen
    // coordinates.
    const bool aims =
        TheToolbox().tool || HandleAt(ScreenToClient(CPoint(static_cast<LPARAM>(GetMessagePos()))));
    if (hitTest != HTCLIENT || !aims) return CView::OnSetCursor(window, hitTest, message);
    SetCursor(LoadCursor(nullptr, IDC_CROSS));
    return TRUE;
}

void SketchView::OnContextMenu(CWnd*, CPoint screenPoint) {
    // Windows reports (-1, -1) when the menu is called up by keyboard. The selection is then kept,
    // while a right click first selects what lies under it, and so decides which menu appears.
    if (const bool byKeyboard = screenPoint == CPoint(-1, -1); byKeyboard) {
        screenPoint = GetWindowRect().CenterPoint();
    } else {
        SelectAt(ScreenToClient(screenPoint));
    }
    WCustomizeMgr& manager = TheApp().GetCustomizeMgr();
    CMenu* menu = manager.GetContextMenu(Document().GetSelection() ? kShapeMenu : kPageMenu);
    menu->TrackPopupMenu(TPM_RIGHTBUTTON, screenPoint.x, screenPoint.y, AfxGetMainWnd());
    manager.ReleaseContextMenu();
}

void SketchView::OnKeyDown(UINT key, UINT repeats, UINT flags) {
    if (const auto direction = DirectionOfKey(key)) {
        // A negative key state means that Shift is down. The step is relative: with snapping on, a
        // shape at 13 moves to 33, not to 20.
        const int step = TheToolbox().snapToGrid || GetKeyState(VK_SHIFT) < 0 ? kGridStep : 1;
        Document().EditSelection(
            [&](Shape& shape) { shape = shape.Moved(CSize(direction->cx * step, direction->cy * step)); });
    } else if (key == VK_ESCAPE) {
        TheToolbox().tool.reset();
        Document().Edit([](Drawing& drawing) { drawing.selected.reset(); });
    } else {
        CView::OnKeyDown(key, repeats, flags);
    }
}
