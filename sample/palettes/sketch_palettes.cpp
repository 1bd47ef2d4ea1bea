/*
 * Runs the dockable colour palettes and applies their picks to the active drawing. The manager
 * makes a SketchPalette for a bar, which in turn makes a ColourGrid and fills it with the colours
 * for its contents ID. A pick comes back as a notification with the palette's ID; OnPick() finds
 * the palette by it and asks the grid for the colour, so painting and picking read the same list.
 * Load() has to come first, as the other calls do nothing without a manager.
 */
#include "palettes/sketch_palettes.h"

#include <vector>

#include "editor/sketch_document.h"
#include "palettes/palette_colors.h"

namespace {

// Paints each cell in its colour; "no colour" is white, struck through.
class ColourGrid : public WGPFixedCell {
public:
    // The leading colons skip any member called Paint in the class or its bases. The number of
    // cells must follow the list, or cells and colours would no longer match.
    void SetColours(std::vector<::Paint> colours) {
        m_colours = std::move(colours);
        SetNumberOfCells(static_cast<int>(m_colours.size()));
    }
    ::Paint ColourOf(int index) const {
        // An index outside the list, such as -1, reads as "no colour".
        return index >= 0 && index < static_cast<int>(m_colours.size()) ? m_colours[index] : ::Paint();
    }

    void PaintGridCell(CDC& dc, int index, const CRect& rect) override {
        const ::Paint colour = ColourOf(index);
        dc.FillSolidRect(rect, colour.value_or(RGB(255, 255, 255)));
        if (colour) return;
        const UniquePen pen(CreatePen(PS_SOLID, 1, RGB(217, 79, 69)));
        // Declared after the pen and so destroyed before it, because a pen must not be deleted
        // while a device context still has it selected.
        const ScopedSelect selected(dc, pen.Get());
        // LineTo() leaves out its end point, so in a square cell the last pixel drawn is the top
        // right one.
        MoveToEx(dc, rect.left, rect.bottom - 1, nullptr);
        LineTo(dc, rect.right, rect.top - 1);
    }

private:
    std::vector<::Paint> m_colours;
};

class SketchPalette : public WZorvaOSPCellBar {
public:
    BOOL CreateBar(WZorvaOSPMgr* manager, CString name, const char* title, const char* contentsId,
                   DWORD style, CFrameWnd* frame, UINT id, CFrameWnd* owner,
                   DWORD_PTR creationValue) override {
        if (!WZorvaOSPCellBar::CreateBar(manager, name, title, contentsId, style, frame, id, owner,
                                         creationValue))
            return FALSE;
        Grid().SetColours(PaletteColours(contentsId));
        // The thousand colours come in smaller cells.
        if (Grid().GetNumberOfCells() > 100) {
            SetCellWidth(11, FALSE);
            SetCellHeight(11, TRUE);
        }
        return TRUE;
    }

    // The cast is unchecked and relies on NewGridPicker() making a ColourGrid.
    ColourGrid& Grid() const { return static_cast<ColourGrid&>(*GetGridPicker()); }

protected:
    std::unique_ptr<WGPFixedCell> NewGridPicker() override { return std::make_unique<ColourGrid>(); }
};

class SketchPaletteMgr : public WZorvaOSPMgr {
public:
    SketchPalette* Find(UINT id) const {
        const auto found = GetBars().find(id);
        // A bar of another class also gives null, so callers have one case to handle.
        return found == GetBars().end() ? nullptr : dynamic_cast<SketchPalette*>(found->second);
    }

protected:
    WIOSPWnd* ConstructBar() override { return new SketchPalette; }
    void OnBarCreated(UINT /*id*/, CString& /*contentsId*/) override {}
    void OnBarRemoved(UINT /*id*/) override {}
};

// The name is also the contents ID, so it must be one that PaletteColours() knows, or the palette
// has no cells.
ZRVUI_OSPDATA FirstPalette(const char* name, UINT scrollButtons, int position) {
    return {.title = name,
            .contentsId = name,
            .cellBarStyle = kCellBarDestroyOnClose | scrollButtons,
            .dockPosition = position};
}

}  // namespace

// One handler serves the whole range and tells the palettes apart by the ID in the notification.
BEGIN_MESSAGE_MAP(SketchPalettes, CCmdTarget)
    ON_NOTIFY_RANGE(kGPNSelEndOk, kFirstPaletteId, kLastPaletteId, OnPick)
END_MESSAGE_MAP()

SketchPalettes::SketchPalettes() = default;
SketchPalettes::~SketchPalettes() = default;

void SketchPalettes::Load(CFrameWnd& frame) {
    m_manager = std::make_unique<SketchPaletteMgr>();
    // The IDs given here must be those of the message map, or picks would not reach OnPick().
    ZRVUI_OSPMGR_INIT init{.frame = &frame,
                           .owner = &frame,
                           .sectionName = "SketchPalettes",
                           .firstId = kFirstPaletteId,
                           .lastId = kLastPaletteId,
                           .defaultDockedRowsCols = 1,
                           .showFixedCell = TRUE,
                           .rbSpecialBehavior = TRUE};
    m_manager->Initialize(init);
    const CRect place = frame.GetWindowRect();
    // Each shows another placement of the scroll buttons once its cells do not all fit.
    m_manager->AddDefaultBar(FirstPalette("Spectrum", kScrollButtonsApart, kCellBarBottom));
    m_manager->AddDefaultBar(FirstPalette("Greys", kScrollButtonsFinish, kCellBarTop));
    m_manager->AddDefaultBar(FirstPalette("Warm", kScrollButtonsStart, kCellBarRight));
    // The few basic colours float in one row over the drawing.
    ZRVUI_OSPDATA basic = FirstPalette("Basic", kScrollButtonsNone, kCellBarFloating);
    basic.floatX = place.left + place.Width() / 2;
    basic.floatY = place.top + 160;
    // One column for each colour, "no colour" included, puts them all in the single row.
    basic.floatColumns = static_cast<int>(PaletteColours("Basic").size());
    basic.floatRows = 1;
    basic.floatScrollBar = FALSE;
    m_manager->AddDefaultBar(basic);
    // Comes after the defaults, which have to be known by the time a first run needs them.
    m_manager->LoadBars();
}

void SketchPalettes::Show() {
    if (m_manager) m_manager->InitialUpdate(0);
}

void SketchPalettes::Save() {
    if (m_manager) m_manager->SaveBars();
}

void SketchPalettes::Close() {
    // From here on Show(), Save() and EditProperties() return at once, and a late pick finds no
    // palette.
    m_manager.reset();
}

void SketchPalettes::EditProperties(CFrameWnd& frame) {
    if (!m_manager) return;
    // Page and sheet can live on the stack because DoModal() returns only after the sheet has
    // closed.
    WCellBarProp page(m_manager.get());
    CPropertySheet sheet("Palettes", &frame);
    sheet.AddPage(&page);
    sheet.DoModal();
}

void SketchPalettes::OnPick(NMHDR* notification, LRESULT* /*result*/) {
    const auto& pick = *reinterpret_cast<const NMGRIDPICKER*>(notification);
    // Holds because Load() alone sets the manager, and makes it a SketchPaletteMgr.
    const auto* manager = static_cast<const SketchPaletteMgr*>(m_manager.get());
    const SketchPalette* palette =
        manager ? manager->Find(manager->GetBarIDFromNotification(notification)) : nullptr;
    SketchDocument* document = ActiveDocument();
    if (!palette || !document) return;
    const Paint colour = palette->Grid().ColourOf(pick.index);
    if (pick.button == MK_RBUTTON) {
        document->SetOutline(colour);
    } else {
        document->SetFill(colour);
    }
}
