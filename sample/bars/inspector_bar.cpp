// The items that have windows: combos, an edit, a slider, a progress bar and a text.
//
// Each makes its window when the bar creates it, and shows the drawing's value in UpdateItem, which the bar
// does not call while the user is typing. On the left and right sides a button takes the place of each.
#include <cstdlib>

#include "bars/bar_catalog.h"
#include "editor/sketch_view.h"
#include "res/bars/inspector.h"
#include "res/bars/property.h"
#include "res/resource.h"

namespace {

// Six fields show the view's zoom, the selection and the line width, and four of them also change
// what they show. Field holds what they share: it has the derived class make its window before the
// base class finishes the item, and it supplies the label, the size and the way back on Esc. Zoom,
// shape and text write their value in Ok, while the slider writes as its thumb moves. The fields
// for layer and size are for display alone.
constexpr UINT kGap = kSpacerCommand;
constexpr int kFieldHeight = 21;

// Null both without a document and without a selection, so callers need a single check.
const Shape* Selection() {
    return ActiveDocument() ? ActiveDocument()->GetSelection() : nullptr;
}

// Accepts null, so the result of Selection can be passed straight in.
bool IsText(const Shape* shape) {
    return shape && shape->kind == ShapeKind::Text;
}

// Kind is the toolbar item class that owns the window. Its members depend on the template
// parameter, which is why they are reached through this-> or Kind::.
template <class Kind>
class Field : public Kind {
protected:
    // A label of 0 leaves the field without one, as SizeField does.
    Field(UINT label, int width) {
        if (label) this->m_labels[Kind::kLabelBefore].text = LoadResourceString(label);
        this->SetDefaultDimensions(width, kFieldHeight, width, kFieldHeight);
    }

    virtual void CreateControl(const CRect& rect, CWnd* bar) = 0;

    // Setting the same text again would flicker in every idle pass.
    void ShowText(const CString& text) {
        if (this->GetWindowText() != text) this->SetWindowText(text);
    }

private:
    // The window comes first, in the style that the derived class chose, so that Kind's own step
    // finds it in place.
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        CreateControl(this->m_horzRect, bar);
        Kind::CreateZorvaToolBarItem(bar, data);
    }

    void GetItemName(CString& name) override { this->GetToolTipText(name, -1); }
    // Esc brings back the drawing's value.
    void Cancel() override { this->UpdateItem(); }
};

class ZoomField : public Field<WZorvaToolBarCombo> {
public:
    ZoomField() : Field(IDS_LABEL_ZOOM, 62) {}

private:
    static CString AsText(int zoom) { return FormatText("%d%%", zoom); }

    void CreateControl(const CRect& rect, CWnd* bar) override {
        // This style lets the user type a zoom that is not in the list, such as 120.
        Create(CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL, rect, bar, GetID());
        for (const int zoom : {25, 50, 75, 100, 150, 200, 400, 800}) AddString(AsText(zoom));
    }

    void UpdateItem() override { ShowText(ActiveView() ? AsText(ActiveView()->GetZoom()) : CString()); }

    // Enter reaches every item of the bar, so only a new value may count.
    void Ok() override {
        // The number ends at the first character that is not a digit, so "150%" gives 150. Text
        // without a number gives 0, which the test below turns away.
        const long zoom = std::strtol(GetWindowText(), nullptr, 10);
        if (SketchView* view = ActiveView(); view && zoom > 0 && zoom != view->GetZoom()) view->SetZoom(zoom);
        // Puts back the zoom that the view really has, which also replaces text that was refused.
        UpdateItem();
    }

    // The choice is announced before the edit box has its text.
    int OnCBNSelEndOK() override {
        // Ok reads the text of the window and not the choice in the list, so the text has to be
        // set before the base class goes on.
        if (GetCurSel() != CB_ERR) SetWindowText(GetLBText(GetCurSel()));
        Field::OnCBNSelEndOK();
        // With the focus back in the frame, the field counts as no longer being typed in and its
        // updates resume.
        GetParentBar()->GetTopLevelFrame()->SetFocus();
        return 1;
    }
};

class ShapeField : public Field<WTBHoverTimerCombo> {
public:
    ShapeField() : Field(IDS_LABEL_SHAPE, 80) {}

private:
    void CreateControl(const CRect& rect, CWnd* bar) override {
        Create(CBS_DROPDOWNLIST | WS_VSCROLL, rect, bar, GetID());
        const CString names = LoadResourceString(IDS_SHAPE_KINDS);
        // The index in the list doubles as the ShapeKind value. The names in the resource must
        // therefore follow the order of the enumeration, and Text must stay behind the kinds on
        // offer.
        for (int kind = 0; kind < static_cast<int>(ShapeKind::Text); ++kind) AddString(names.Line(kind));
    }

    void UpdateItem() override {
        const Shape* shape = Selection();
        // A text or an empty selection maps to CB_ERR, which clears the choice in the list.
        const int kind = shape && !IsText(shape) ? static_cast<int>(shape->kind) : CB_ERR;
        // A list that the pointer dropped has no focus to keep the updates away.
        if (kind != GetCurSel() && !GetDroppedState()) SendMessage(CB_SETCURSEL, kind);
    }

    void Ok() override {
        // For a selected text, UpdateItem has cleared the choice, so CB_ERR ends the call here and
        // the text keeps its kind.
        if (!Selection() || GetCurSel() == CB_ERR) return;
        ActiveDocument()->EditSelection(
            [this](Shape& shape) { shape.kind = static_cast<ShapeKind>(GetCurSel()); });
    }

    int OnCBNCloseUp() override {
        // A list dropped by the pointer may not have the focus, and then there is none to give
        // back.
        if (ItemHasFocus()) GetParentBar()->GetTopLevelFrame()->SetFocus();
        return Field::OnCBNCloseUp();
    }
};

class TextField : public Field<WZorvaToolBarEdit> {
public:
    TextField() : Field(IDS_LABEL_TEXT, 120) {}

private:
    void CreateControl(const CRect& rect, CWnd* bar) override { Create(ES_AUTOHSCROLL, rect, bar, GetID()); }
    void UpdateItem() override { ShowText(IsText(Selection()) ? Selection()->text : CString()); }

    void Ok() override {
        const CString text = GetWindowText();
        // An empty edit changes nothing, so a text shape cannot lose its text this way.
        if (IsText(Selection()) && !text.IsEmpty())
            ActiveDocument()->EditSelection([&](Shape& shape) { shape.text = text; });
    }
};

class LineWidthField : public Field<WZorvaToolBarSlider> {
public:
    LineWidthField() : Field(IDS_LABEL_LINE, 90) { m_hasEdit = TRUE; }

private:
    void CreateControl(const CRect& rect, CWnd* bar) override {
        Create(TBS_NOTICKS | TBS_BOTH, rect, bar, GetID());
        SetRange(1, ShapeStyle::kMaxLineWidth);
    }

    void UpdateItem() override {
        // Without a document the slider's own position is used, so the comparison below leaves it
        // where it is.
        const int width = ActiveDocument() ? ActiveDocument()->GetStyle().lineWidth : GetPos();
        if (width != GetPos()) SetPos(width);
    }

    // Replaces the version in Field: the edit goes back to the slider's position, without a look
    // at the document.
    void Cancel() override { UpdateSliderEdit(kCurrentPosition); }

    // This is also how a number typed into the edit arrives.
    int OnTBThumbPosition() override {
        SketchDocument* document = ActiveDocument();
        // The test for a real change matters because the end of a drag calls this method again
        // with the position already set.
        if (document && document->GetStyle().lineWidth != GetPos()) document->SetLineWidth(GetPos());
        return 1;
    }

    int OnTBEndTrack() override { return OnTBThumbPosition(); }
};

class LayerField : public Field<WZorvaToolBarProgress> {
public:
    LayerField() : Field(IDS_LABEL_LAYER, 64) {}

private:
    void CreateControl(const CRect& rect, CWnd* bar) override { Create(PBS_SMOOTH, rect, bar, GetID()); }

    void UpdateItem() override {
        constexpr std::size_t kFull = 100;
        const Drawing* drawing = ActiveDocument() ? &ActiveDocument()->GetDrawing() : nullptr;
        const bool hasSelection = drawing && drawing->selected;
        // The place counts from 1, so the lowest shape still shows some progress and the topmost
        // fills the bar. Index 1 of 4 shapes gives 2 * 100 / 4 = 50. A selection implies at least
        // one shape, so the divisor is not 0.
        SetPos(hasSelection ? static_cast<int>((*drawing->selected + 1) * kFull / drawing->shapes.size())
                            : 0);
    }
};

class SizeField : public Field<WZorvaToolBarStatic> {
public:
    SizeField() : Field(0, 90) {}

private:
    void CreateControl(const CRect& rect, CWnd* bar) override {
        Create("", SS_CENTER | SS_CENTERIMAGE, rect, bar, GetID());
    }

    void UpdateItem() override {
        // The selection's size comes first, then the number of shapes in the drawing, and with no
        // document the field is blank.
        if (const Shape* shape = Selection()) {
            ShowText(FormatResourceString(IDS_SHAPE_SIZE, shape->Bounds().Width(), shape->Bounds().Height()));
        } else if (const SketchDocument* document = ActiveDocument()) {
            ShowText(FormatResourceString(IDS_SHAPE_COUNT, document->GetDrawing().shapes.size()));
        } else {
            ShowText("");
        }
    }
};

class FieldStates : public CCmdTarget {
    DECLARE_MESSAGE_MAP();

    void OnUpdateNeedsDocument(CCmdUI* ui) { ui->Enable(ActiveDocument() != nullptr); }
    void OnUpdateLayer(CCmdUI* ui) { ui->Enable(Selection() != nullptr); }
    void OnUpdateShape(CCmdUI* ui) { ui->Enable(Selection() && !IsText(Selection())); }
    void OnUpdateText(CCmdUI* ui) { ui->Enable(IsText(Selection())); }
};

BEGIN_MESSAGE_MAP(FieldStates, CCmdTarget)
    ON_UPDATE_COMMAND_UI_RANGE(ID_FIELD_ZOOM, ID_FIELD_SIZE, OnUpdateNeedsDocument)
    ON_UPDATE_COMMAND_UI(ID_FIELD_LAYER, OnUpdateLayer)
    ON_UPDATE_COMMAND_UI(ID_FIELD_SHAPE, OnUpdateShape)
    ON_UPDATE_COMMAND_UI(ID_FIELD_TEXT, OnUpdateText)
END_MESSAGE_MAP()

const BarTopic kTopic([](BarCatalog& catalog) {
    // The second ID in each row is the button that stands in on the sides, such as ID_LINE_WIDER
    // for the line width.
    catalog.AddItem({ID_FIELD_ZOOM, ID_VIEW_ZOOM_FIT, NewToolBarItem<ZoomField>});
    catalog.AddItem({ID_FIELD_SHAPE, ID_TOOL_RECTANGLE, NewToolBarItem<ShapeField>});
    catalog.AddItem({ID_FIELD_TEXT, ID_EDIT_TEXT, NewToolBarItem<TextField>});
    catalog.AddItem({ID_FIELD_LINE_WIDTH, ID_LINE_WIDER, NewToolBarItem<LineWidthField>});
    catalog.AddItem({ID_FIELD_LAYER, ID_ARRANGE_FORWARD, NewToolBarItem<LayerField>});
    catalog.AddItem({ID_FIELD_SIZE, ID_TOOL_PICK, NewToolBarItem<SizeField>});
    catalog.AddCommandTarget(std::make_unique<FieldStates>());
    catalog.AddBar({IDW_INSPECTOR_BAR,
                    kBarVisible | kBarSideBottom,
                    {ID_FIELD_ZOOM, kGap, ID_FIELD_SHAPE, kGap, ID_FIELD_TEXT, kGap, ID_FIELD_LINE_WIDTH,
                     kGap, ID_FIELD_LAYER, kGap, ID_FIELD_SIZE}});
});

}  // namespace
