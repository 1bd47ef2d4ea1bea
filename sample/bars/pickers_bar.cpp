// The items over the control library's pickers: a cell combo and a palette of colours, a menu of arrange
// commands, a zoom slider and a line-width spin with its pop-up slider.
//
// Like the fields of the inspector, each shows the drawing's value in UpdateItem and changes the drawing as
// the user ends a choice. On the left and right sides a button takes the place of the cell combo and the
// spin.
#include <algorithm>
#include <cmath>

#include "bars/bar_catalog.h"
#include "editor/sketch_view.h"
#include "model/colors.h"
#include "res/bars/extras.h"
#include "res/bars/pickers.h"
#include "res/resource.h"
#include "zrvui/core.h"

namespace {

// Five pickers translate between a position in a control and a value in the drawing. For fill and
// outline a cell's number is an index into kMenuPaints: IndexOf leads from the document to the
// cell, and the table leads back. The zoom slider does the same with kZoomSteps, and the line spin
// works with the width itself. Each class creates its window before the base class completes the
// item. The arrange menu shows no value; it offers commands and borrows the images of their
// buttons.
constexpr UINT kGap = kSpacerCommand;
constexpr int kCellSize = 16;
// A slider position is an index into this table, from 0 for 25 to 7 for 800.
constexpr int kZoomSteps[] = {25, 50, 75, 100, 150, 200, 400, 800};

// Returns -1 for a paint outside the table, which the pickers hand on as no cell.
int IndexOf(const Paint& paint) {
    const auto found = std::ranges::find(kMenuPaints, paint);
    return found == kMenuPaints.end() ? -1 : static_cast<int>(found - kMenuPaints.begin());
}

// A colour, or for no paint a white cell crossed out.
void PaintColorCell(CDC& dc, int index, const CRect& rect) {
    // The clamp keeps the lookup inside the table, so an index of -1 draws the first cell.
    const Paint& paint =
        kMenuPaints.at(static_cast<size_t>(std::clamp(index, 0, int{kMenuPaints.size()} - 1)));
    dc.FillSolidRect(rect, paint.value_or(kWhite));
    if (paint) return;
    // The pen is declared before the selection and so destroyed after it, which keeps it alive for
    // as long as it is in use.
    const UniquePen pen(CreatePen(PS_SOLID, 1, kRed));
    const ScopedSelect select(dc, pen);
    // LineTo leaves out its end point, so the line aims one pixel past the corner. In a 16 by 16
    // cell at the origin it runs from (0, 15) towards (16, -1), and the last pixel drawn is (15,
    // 0).
    MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
    LineTo(dc, rect.right, rect.top - 1);
}

class FillPicker : public WTBICellCombo {
public:
    FillPicker() {
        SetNumberOfCells(static_cast<int>(kMenuPaints.size()));
        SetColumns(3);
        // Leaves 4 pixels more than kCellSize each way, which makes cells of 20 by 20.
        SetCellSize(CSize(kCellSize + 4, kCellSize + 4));
        SetDefaultDimensions(30, 22, 30, 22);
    }

private:
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        Create(0, m_horzRect, bar, GetID());
        WTBICellCombo::CreateZorvaToolBarItem(bar, data);
    }

    void PaintCell(CDC& dc, int index, const CRect& rect) override { PaintColorCell(dc, index, rect); }

    void UpdateItem() override {
        // While the list is down, an update would overwrite the choice the user is about to make.
        if (const SketchDocument* document = ActiveDocument(); document && !GetDroppedState())
            SetCurSel(IndexOf(document->GetStyle().fill));
    }

    // Enter reaches every item of the bar, so only a new choice counts.
    void Ok() override {
        SketchDocument* document = ActiveDocument();
        // An index below 0 means that nothing is chosen. A fill outside the table counts as -1 and
        // so differs from every real cell, which lets the user replace it.
        if (document && GetCurSel() >= 0 && IndexOf(document->GetStyle().fill) != GetCurSel())
            document->SetFill(kMenuPaints.at(static_cast<size_t>(GetCurSel())));
    }

    void Cancel() override { UpdateItem(); }
    void GetItemName(CString& name) override { GetToolTipText(name, -1); }
};

class OutlinePalette : public WTBICellBarContainer {
public:
    // Lying flat, it has room for 5 by 2 cells of 16 pixels and one more pixel for the closing
    // border: 81 by 33.
    OutlinePalette() { SetDefaultDimensions(5 * kCellSize + 1, 2 * kCellSize + 1, 2 * kCellSize + 1, 80); }

private:
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        // The number and size of the cells and the grid's style are settled before the window is
        // created.
        SetNumberOfCells(static_cast<int>(kMenuPaints.size()));
        SetCellWidth(kCellSize, FALSE);
        SetCellHeight(kCellSize, FALSE);
        SetHotTrackDisplay(TRUE);
        InitializeGridPicker(kGridSharedBorders | kGridScrollBar);
        Create(0, m_horzRect, bar, GetID());
        WTBICellBarContainer::CreateZorvaToolBarItem(bar, data);
    }

    void PaintGridCell(CDC& dc, int index, const CRect& rect) override { PaintColorCell(dc, index, rect); }

    void UpdateItem() override {
        if (const SketchDocument* document = ActiveDocument())
            SetSelectedCell(IndexOf(document->GetStyle().outline));
    }

    void GPNSelEndOk() override {
        // A negative index means that the choice ended without a cell, and the outline stays.
        if (SketchDocument* document = ActiveDocument(); document && GetSelectedCellIndex() >= 0)
            document->SetOutline(kMenuPaints.at(static_cast<size_t>(GetSelectedCellIndex())));
    }

    void GetItemName(CString& name) override { GetToolTipText(name, -1); }
};

// Offers the four arrange commands with the images of their buttons.
class ArrangeMenu : public WTBICmdImageMenuButton {
public:
    ArrangeMenu() { SetDefaultDimensions(26, 22, 26, 22); }

private:
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        Create(0, m_horzRect, bar, GetID());
        // The entries outlive a single creation of the item, so they are added only to an empty
        // menu and do not double when this runs again.
        if (GetItemCount() == 0) {
            for (const UINT command :
                 {ID_ARRANGE_TO_FRONT, ID_ARRANGE_FORWARD, ID_ARRANGE_BACKWARD, ID_ARRANGE_TO_BACK}) {
                // An entry holds just its text and command. DrawItemImage finds the image later
                // through the command.
                CMBEntry entry{"", command};
                GetZrvUiData()->GetCmdStringParser().GetButtonText(command, entry.text);
                AddItem(entry);
            }
        }
        WTBICmdImageMenuButton::CreateZorvaToolBarItem(bar, data);
    }

    void DrawItemImage(CDC& dc, int entry, const CRect& rect, UINT state) override {
        const CMBEntry* item = GetEntry(entry);
        WTBBitmapManager* bitmaps = GetParentBar() ? GetParentBar()->GetBitmapManager() : nullptr;
        // The image indexes come from the item data of the command's own button, so the menu and
        // the button show the same picture.
        const ItemData* row =
            item ? WZorvaToolBar::FindItemData(GetParentBar()->GetTopLevelFrame(), item->command) : nullptr;
        // An entry whose command has no item data goes without an image.
        if (!bitmaps || !row) return;
        // The entry's state is translated into the look of a button: one that is both selected and
        // disabled is drawn flat, greyed and framed.
        const UINT look = kButtonFlat | ((state & kCMBItemDisabled) ? kButtonDisabled : 0U) |
                          ((state & kCMBItemSelected) ? kButtonFramed : 0U);
        bitmaps->DrawButton(dc, rect, row->firstBitmapIndex, row->secondBitmapIndex, look, 0, nullptr, FALSE);
    }

    void GetItemName(CString& name) override { GetToolTipText(name, -1); }
};

class ZoomSlider : public WTBICmnUISliderCtrl {
public:
    ZoomSlider() { SetDefaultDimensions(100, 22, 22, 100); }

private:
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        // The slider runs over positions in the table, not over percentages, so the uneven steps
        // lie at even distances.
        SetRange(0, static_cast<int>(std::size(kZoomSteps)) - 1);
        Create(kSliderTicksBoth, m_horzRect, bar, GetID());
        WTBICmnUISliderCtrl::CreateZorvaToolBarItem(bar, data);
    }

    // Finds the step closest to a zoom that may lie between two. 120 is 20 from 100 and 30 from
    // 150, so it gives position 3. On a tie the lower step wins, as for 125.
    static int StepOf(int zoom) {
        const auto* nearest =
            std::ranges::min_element(kZoomSteps, {}, [zoom](int step) { return std::abs(step - zoom); });
        return static_cast<int>(nearest - std::begin(kZoomSteps));
    }

    void UpdateItem() override {
        // Positions are compared, not zooms. A view at 120 rests at the position for 100, and the
        // slider neither moves again nor changes the view's zoom.
        if (const SketchView* view = ActiveView();
            view && !ItemHasFocus() && StepOf(view->GetZoom()) != GetPos())
            SetPos(StepOf(view->GetZoom()));
    }

    // Scroll messages from a slider go to its parent, and the framework reflects them back to the
    // control here. Both kinds are taken, since the slider can lie flat or stand upright.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override {
        if (message != WM_HSCROLL && message != WM_VSCROLL)
            return WTBICmnUISliderCtrl::OnChildNotify(message, wParam, lParam, result);
        const int zoom = kZoomSteps[std::clamp(GetPos(), 0, static_cast<int>(std::size(kZoomSteps)) - 1)];
        // A drag sends many messages within one step, and the comparison lets just the first of
        // them reach the view.
        if (SketchView* view = ActiveView(); view && view->GetZoom() != zoom) view->SetZoom(zoom);
        // UpdateItem holds still while the slider has the focus, so the focus returns to the frame
        // when the drag ends.
        if (LOWORD(wParam) == TB_ENDTRACK && GetParentBar()) GetParentBar()->GetTopLevelFrame()->SetFocus();
        return TRUE;
    }

    void GetItemName(CString& name) override { GetToolTipText(name, -1); }
};

class LineSpin : public WTBICmnUIPopUpSlider {
private:
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        Create(ES_AUTOHSCROLL, m_horzRect, bar, GetID());
        Initialize(1, ShapeStyle::kMaxLineWidth, 1);
        WTBICmnUIPopUpSlider::CreateZorvaToolBarItem(bar, data);
    }

    void UpdateItem() override {
        const SketchDocument* document = ActiveDocument();
        // Neither a number being typed nor a pop-up slider in use may be overwritten with the
        // document's width.
        if (document && !ItemHasFocus() && !IsSliderUp() && GetValue() != document->GetStyle().lineWidth)
            SetValue(document->GetStyle().lineWidth);
    }

    void OnSCNChanged() override {
        SketchDocument* document = ActiveDocument();
        // The spin holds a fraction, but the document compares and stores whole widths: 2.6
        // becomes 3.
        const int width = static_cast<int>(std::lround(GetValue()));
        if (document && document->GetStyle().lineWidth != width) document->SetLineWidth(width);
        WTBICmnUIPopUpSlider::OnSCNChanged();
    }

    // Enter reaches this item even when the user is typing in another, so the focus decides
    // whether it is meant here.
    void Ok() override {
        if (ItemHasFocus()) AcceptChanges();
    }

    void Cancel() override { CancelChanges(); }
    void GetItemName(CString& name) override { GetToolTipText(name, -1); }
};

class PickerStates : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    void OnUpdateNeedsDocument(CCmdUI* ui) { ui->Enable(ActiveDocument() != nullptr); }
    void OnUpdateArrange(CCmdUI* ui) { ui->Enable(ActiveDocument() && ActiveDocument()->GetSelection()); }
};

BEGIN_MESSAGE_MAP(PickerStates, CCmdTarget)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FIELD_FILL_CELL, ID_FIELD_LINE_SPIN, OnUpdateNeedsDocument)
    ON_UPDATE_COMMAND_UI(ID_FIELD_ARRANGE, OnUpdateArrange)
END_MESSAGE_MAP()

const BarTopic kTopic([](BarCatalog& catalog) {
    catalog.AddItem({ID_FIELD_FILL_CELL, ID_PICK_FILL, NewToolBarItem<FillPicker>});
    catalog.AddItem({ID_FIELD_OUTLINE_PALETTE, 0, NewToolBarItem<OutlinePalette>});
    catalog.AddItem({ID_FIELD_ARRANGE, 0, NewToolBarItem<ArrangeMenu>});
    catalog.AddItem({ID_FIELD_ZOOM_SLIDER, 0, NewToolBarItem<ZoomSlider>});
    catalog.AddItem({ID_FIELD_LINE_SPIN, ID_LINE_THICK, NewToolBarItem<LineSpin>});
    catalog.AddCommandTarget(std::make_unique<PickerStates>());
    catalog.AddBar({IDW_PICKERS_BAR,
                    kBarVisible | kBarSideBottom,
                    {ID_FIELD_FILL_CELL, kGap, ID_FIELD_OUTLINE_PALETTE, kGap, ID_FIELD_ARRANGE, kGap,
                     ID_FIELD_ZOOM_SLIDER, kGap, ID_FIELD_LINE_SPIN}});
});

}  // namespace
