// A bar with a table-size button that inserts a table of rectangles, a swatch of the selection's fill, and
// a button that drops down a tip.
#include "res/bars/insert.h"

#include "art/buttons.h"
#include "bars/bar_catalog.h"
#include "editor/sketch_document.h"
#include "framework/dialog.h"
#include "res/resource.h"
#include "zrvui/palettes.h"

namespace {

// Puts three unrelated items on one bar, each with its own path to the document. The table button
// reads the size picked in its pop-up and adds the rectangles in a single Edit call. The swatch
// keeps no colour of its own: each update asks for a repaint, and Draw fetches the fill. The tip
// button is handed MakeTip as its item data, to make the window it drops down.
constexpr CSize kCell{60, 30};
// Every table starts at this corner, so a second one lands on top of the first.
constexpr CPoint kTableCorner{40, 40};

class TableButton : public WTBITableColButton {
public:
    TableButton() {
        SetIndicatorString(IDS_TABLE_CELLS);
        SetRowColMax(10, 10);
        SetColSize(18);
        SetRowSize(18);
    }

private:
    DWORD CloseUpTableColWindow(CPoint point) override {
        // The base class returns the picked size in one value, rows in the low word and columns in
        // the high word: 0x00030002 is 2 rows of 3 columns.
        const DWORD size = WTBITableColButton::CloseUpTableColWindow(point);
        const int rows = LOWORD(size);
        const int columns = HIWORD(size);
        SketchDocument* document = ActiveDocument();
        // A size of zero either way means that there is no table to insert.
        if (!document || rows == 0 || columns == 0) return size;
        const ShapeStyle style = document->GetStyle();
        document->Edit([&](Drawing& drawing) {
            for (int row = 0; row < rows; ++row) {
                for (int column = 0; column < columns; ++column) {
                    Shape cell{.kind = ShapeKind::Rectangle, .style = style};
                    // Neighbours share an edge, because each cell starts where the last one ends.
                    // Row 1, column 2 runs from (160, 70) to (220, 100).
                    cell.from = kTableCorner + CSize(column * kCell.cx, row * kCell.cy);
                    cell.to = cell.from + kCell;
                    drawing.Add(cell);
                }
            }
        });
        return size;
    }
};

// "Fill", and the colour in the room beside it.
class FillSwatch : public WTBIColorSwatch {
public:
    FillSwatch() { m_text = "Fill"; }

private:
    void Draw(CDC* dc) override {
        WTBIColorSwatch::Draw(dc);
        // The base class has drawn the item by now, and the swatch goes on top of it. On a
        // vertical bar the base drawing is all there is.
        if (!IsItemVisible() || !IsHorizontal()) return;
        CRect swatch = GetRect(DockPosition::Current);
        swatch.left = swatch.right - kSwatchRoom;
        swatch.DeflateRect(4, 4);
        const SketchDocument* document = ActiveDocument();
        const Paint fill = document ? document->GetStyle().fill : Paint{};
        dc->Draw3dRect(swatch, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
        // The frame is one pixel thick, so the colour is drawn one pixel further in to leave it
        // visible.
        swatch.DeflateRect(1, 1);
        // With no paint or no document the swatch takes the colour of the bar's face and looks
        // empty.
        dc->FillSolidRect(swatch, fill.value_or(GetSysColor(COLOR_BTNFACE)));
    }

    void UpdateItem() override {
        WTBIColorSwatch::UpdateItem();
        Invalidate();
    }
};

// Returns a dialog that the caller takes over, or null if it could not be allocated or its window
// could not be created. In the second case the object is deleted here, since nobody else has a
// pointer to it.
CDialog* MakeTip(CWnd* owner) {
    auto* tip = new (std::nothrow) CDialog;
    if (tip && !tip->Create(IDD_QUICK_TIP, owner)) {
        delete tip;
        return nullptr;
    }
    return tip;
}

class InsertStates : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    void OnUpdateTable(CCmdUI* ui) { ui->Enable(ActiveDocument() != nullptr); }
    void OnUpdateAlwaysOn(CCmdUI* ui) { ui->Enable(TRUE); }
};

BEGIN_MESSAGE_MAP(InsertStates, CCmdTarget)
    ON_UPDATE_COMMAND_UI(ID_INSERT_TABLE, OnUpdateTable)
    ON_UPDATE_COMMAND_UI(ID_FILL_SWATCH, OnUpdateAlwaysOn)
    ON_UPDATE_COMMAND_UI(ID_QUICK_TIP, OnUpdateAlwaysOn)
END_MESSAGE_MAP()

const BarTopic kTopic([](BarCatalog& catalog) {
    catalog.AddButton(ID_INSERT_TABLE, kImageTable, NewToolBarItem<TableButton>);
    catalog.AddItem({ID_FILL_SWATCH, 0, NewToolBarItem<FillSwatch>});
    // The cast hides the function's type from the compiler, so a change to MakeTip's signature
    // would go unnoticed here.
    catalog.AddItem({ID_QUICK_TIP, 0, WTBIDropDownWndButton::ConstructItem, 0, kImageTip,
                     reinterpret_cast<DWORD_PTR>(&MakeTip)});
    catalog.AddCommandTarget(std::make_unique<InsertStates>());
    catalog.AddBar(
        {IDW_INSERT_BAR, kBarVisible, {ID_INSERT_TABLE, ID_FILL_SWATCH, ID_QUICK_TIP}, DockedAt(1, 470)});
});

}  // namespace
