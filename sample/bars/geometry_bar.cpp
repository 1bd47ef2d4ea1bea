// Spins that place and size the selected shape, in pixels of the page or any other unit the user types.
#include "res/bars/geometry.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "bars/bar_catalog.h"
#include "editor/sketch_document.h"
#include "res/resource.h"
#include "zrvui/palettes.h"

namespace {

// Ties three spin items to the bounds of the selected shape. UpdateItem copies the bounds into the
// spins, and OnSCNChanged takes an accepted number back, rounds it and changes the shape through
// EditSelection. Both directions exchange pixels, so the unit on display matters to the spins
// alone. An update gives way while the item has the focus, and writes a number only where it
// differs. The command target greys the items when nothing is selected.
constexpr int kUnits[] = {kUnitPixels, kUnitMillimetres, kUnitInches};
constexpr int kUnitCount = static_cast<int>(std::size(kUnits));
// Bounds every spin here: positions run from -10000 to 10000, and lengths from 1 to 10000.
constexpr double kFarthest = 10000;

// The focus usually sits in a child, such as the edit box of a spin, so the children count too.
// GetFocus gives null when the focus is in no window of this thread.
bool HasFocusIn(const CWnd& window) {
    const HWND focus = ::GetFocus();
    return focus && (focus == window.m_hWnd || ::IsChild(window.m_hWnd, focus));
}

// The left and the top edge of the selection, one above the other.
class PositionSpins : public WTBStackedSpinCtrl {
public:
    PositionSpins() {
        m_firstSpinId = ID_SELECTION_LEFT;
        m_secondSpinId = ID_SELECTION_TOP;
        m_captions[kUpperLeft] = "X:";
        m_captions[kLowerLeft] = "Y:";
        SetDefaultDimensions(kNumberWidth, 0, -1, -1);
    }

private:
    static constexpr int kNumberWidth = 70;

    void Initialize() override {
        // The spins are counted from 1: 1 is the left edge and 2 the top, as in the methods below.
        for (const int index : {1, 2}) {
            if (WTBUnitSpin* spin = GetSpinCtrl(index))
                spin->Initialize(-kFarthest, kFarthest, 0, kUnits, kUnitCount, 1, kUnitPixels);
        }
    }

    void OnSCNChanged(int index) override {
        const WTBUnitSpin* spin = GetSpinCtrl(index);
        SketchDocument* document = ActiveDocument();
        if (spin && document) {
            // A value converted from another unit is rarely whole, so it is rounded to the nearest
            // pixel: 37.8 becomes 38.
            const int edge = static_cast<int>(std::lround(spin->GetValue(kUnitPixels)));
            // The new edge becomes an offset on one axis. With the left edge at 30, a typed 50
            // moves the shape by (20, 0).
            document->EditSelection([&](Shape& shape) {
                const CRect bounds = shape.Bounds();
                shape = shape.Moved(index == 1 ? CSize(edge - bounds.left, 0) : CSize(0, edge - bounds.top));
            });
        }
        // The base class hears of the change even when there was no document to edit.
        WTBStackedSpinCtrl::OnSCNChanged(index);
    }

    // What is being typed stays until it is accepted.
    void UpdateItem() override {
        const SketchDocument* document = ActiveDocument();
        const Shape* shape = document ? document->GetSelection() : nullptr;
        // Focus anywhere in this window holds back both numbers, not just the one being typed.
        if (!shape || !HasWindow() || HasFocusIn(*this)) return;
        const CRect bounds = shape->Bounds();
        for (const int index : {1, 2}) {
            WTBUnitSpin* spin = GetSpinCtrl(index);
            const double edge = index == 1 ? bounds.left : bounds.top;
            // Writing the same number again on every update would be needless work, so the spin is
            // set only after a change.
            if (spin && spin->m_hWnd && spin->GetValue(kUnitPixels) != edge)
                spin->SetValue(edge, kUnitPixels);
        }
    }
};

class WidthSpin : public WTBSpinCtrl {
public:
    WidthSpin() { SetDefaultDimensions(kNumberWidth, 21, kNumberWidth, 21); }

private:
    static constexpr int kNumberWidth = 70;

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        // The window and its range are set up once; a later call finds the window and goes
        // straight to the base class.
        if (!m_hWnd) {
            if (!Create(kSpinUnitMenu, m_horzRect, bar, GetID())) return;
            // The lower limit of 1 keeps a typed width from flattening the shape to nothing.
            Initialize(1, kFarthest, 1, kUnits, kUnitCount, 1, kUnitPixels);
        }
        WTBSpinCtrl::CreateZorvaToolBarItem(bar, data);
    }

    void OnSCNChanged() override {
        const int width = static_cast<int>(std::lround(GetValue(kUnitPixels)));
        if (SketchDocument* document = ActiveDocument()) {
            // A shape may have been drawn in either direction, so the corner on the right can be
            // either from or to. With from.x at 80, to.x at 20 and a width of 100, from.x becomes
            // 120.
            document->EditSelection([&](Shape& shape) {
                // The corner further left stays where it is.
                (shape.from.x <= shape.to.x ? shape.to.x : shape.from.x) =
                    std::min(shape.from.x, shape.to.x) + width;
            });
        }
        WTBSpinCtrl::OnSCNChanged();
    }

    void UpdateItem() override {
        const SketchDocument* document = ActiveDocument();
        const Shape* shape = document ? document->GetSelection() : nullptr;
        if (!shape || !m_hWnd || HasFocusIn(*this)) return;
        const double width = shape->Bounds().Width();
        if (GetValue(kUnitPixels) != width) SetValue(width, kUnitPixels);
    }
};

// The width and the height side by side, in one unit.
class SizeSpins : public WTBMultiSpinCtrlWnd {
public:
    SizeSpins() {
        // Entries are counted from 1: the width is entry 1 and the height entry 2.
        m_valueCount = 2;
        SetMultiSCToolTipID(IDS_SIZE_TIPS);
        SetDefaultDimensions(kWidth, kHeight, kWidth, kHeight);
    }

private:
    static constexpr int kWidth = 150;
    static constexpr int kHeight = 22;

    void InitializeSpinCtrl(UINT entry) override {
        // The cast gives null for an entry without a control or with one of another type, and such
        // an entry is passed over.
        if (auto* spin = dynamic_cast<WUnitSpinBase*>(GetSpinCtrl(entry)))
            spin->Initialize(1, kFarthest, 1, kUnits, kUnitCount, 1, kUnitPixels);
    }

    int OnSCNChanged(UINT entry) override {
        auto* spin = dynamic_cast<WUnitSpinBase*>(GetSpinCtrl(entry));
        SketchDocument* document = ActiveDocument();
        if (!spin || !document) return 0;
        const int length = static_cast<int>(std::lround(spin->GetValue(kUnitPixels)));
        // Each entry changes one axis and leaves the other alone. With from.y at 90, to.y at 50
        // and a height of 20, from.y becomes 70.
        document->EditSelection([&](Shape& shape) {
            // The corner nearer the top left stays where it is.
            if (entry == 1) {
                (shape.from.x <= shape.to.x ? shape.to.x : shape.from.x) =
                    std::min(shape.from.x, shape.to.x) + length;
            } else {
                (shape.from.y <= shape.to.y ? shape.to.y : shape.from.y) =
                    std::min(shape.from.y, shape.to.y) + length;
            }
        });
        return 0;
    }

    void UpdateItem() override {
        const SketchDocument* document = ActiveDocument();
        const Shape* shape = document ? document->GetSelection() : nullptr;
        // While either number is being typed, neither is refreshed.
        if (!shape || !m_hWnd || HasFocusIn(*this)) return;
        const CRect bounds = shape->Bounds();
        for (const UINT entry : {1u, 2u}) {
            auto* spin = dynamic_cast<WUnitSpinBase*>(GetSpinCtrl(entry));
            const double length = entry == 1 ? bounds.Width() : bounds.Height();
            if (spin && spin->GetValue(kUnitPixels) != length) spin->SetValue(length, kUnitPixels);
        }
    }
};

class GeometryStates : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    void OnUpdateGeometry(CCmdUI* ui) {
        const SketchDocument* document = ActiveDocument();
        ui->Enable(document && document->GetSelection());
    }
};

BEGIN_MESSAGE_MAP(GeometryStates, CCmdTarget)
    ON_UPDATE_COMMAND_UI(ID_SELECTION_POSITION, OnUpdateGeometry)
    ON_UPDATE_COMMAND_UI(ID_SELECTION_WIDTH, OnUpdateGeometry)
    ON_UPDATE_COMMAND_UI(ID_SELECTION_SIZE, OnUpdateGeometry)
END_MESSAGE_MAP()

const BarTopic kTopic([](BarCatalog& catalog) {
    // The 0 in each row means that no other button stands in for the item on the left and right
    // sides.
    catalog.AddItem({ID_SELECTION_POSITION, 0, NewToolBarItem<PositionSpins>});
    catalog.AddItem({ID_SELECTION_WIDTH, 0, NewToolBarItem<WidthSpin>});
    catalog.AddItem({ID_SELECTION_SIZE, 0, NewToolBarItem<SizeSpins>});
    catalog.AddCommandTarget(std::make_unique<GeometryStates>());
    catalog.AddBar({IDW_GEOMETRY_BAR,
                    kBarVisible,
                    {ID_SELECTION_POSITION, ID_SELECTION_WIDTH, ID_SELECTION_SIZE},
                    DockedAt(2, 520)});
});

}  // namespace
