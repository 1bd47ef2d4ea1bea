// The palette properties dialog and page.
#include "zrvui/palettes/cell_bar_dialog.h"

#include "controls/help_plug_in.h"
#include "core/config/profile.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/palettes/resources.h"

namespace {

// The spin is given the range 1 to 7. Zero has to stay outside it, because GetINIPaletteProperties
// takes a stored count of 0 to mean that no settings were saved.
constexpr double kLeastDockedLines = 1;
constexpr double kMostDockedLines = 7;

BOOL IsChecked(const CWnd& window, int id) {
    return IsDlgButtonChecked(window, id) == BST_CHECKED;
}

void Check(const CWnd& window, int id, BOOL checked) {
    CheckDlgButton(window, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

// Runs in the initialiser lists of the page constructors, so the UI data must exist before a page
// is constructed.
UINT PageTemplate() {
    return GetZrvUiData()->GetWSManager() ? IDD_ZRVUI_PALETTE_WORKSPACE_PAGE : IDD_ZRVUI_PALETTE_PAGE;
}

}  // namespace

// The shared steps

BOOL WCellBarPropertyEditor::GetINIPaletteProperties() {
    // Loads m_properties from the first source that applies: the bar's saved section, the live
    // bar, or the manager's general data. With neither bar nor manager the style stays 0, which
    // reads as plain look, no fixed cell and the right-button menu, while the count and swatch
    // size keep their values.
    PaletteProperties& p = m_properties;
    DWORD style = 0;
    if (m_bar) {
        const CString& section = m_bar->GetName();
        const CString& file = GetZrvUiData()->GetUiIniFile();
        // A missing key gives the default 0, which serves as the test for saved settings. The
        // other two keys are read only after this one proves nonzero.
        p.dockedRowsCols = GetUIProfileInt(section, "RowsColsDocked", 0, file);
        if (p.dockedRowsCols != 0) {
            p.largeSwatches = GetUIProfileInt(section, "Large Swatches", 0, file);
            style = static_cast<DWORD>(GetUIProfileInt(section, "GridPickerStyle", 0, file));
        } else {
            p.dockedRowsCols = m_bar->GetNbDockedRowsCols();
            p.largeSwatches = FALSE;
            style = m_bar->GetGridStyle();
        }
    } else if (m_manager) {
        // SetINIPaletteProperties hands back the same seven members in the same order. The first
        // four are -1 both times, as this editor has no controls for them.
        ZRVUI_OSPGENERALDATA general{-1, -1, -1, -1, -1, FALSE, 0};
        m_manager->GetGeneralStatusInfo(general);
        p.dockedRowsCols = general.dockedRowsCols;
        p.largeSwatches = general.largeSwatches;
        style = general.gridStyle;
    }
    // The whole style is kept beside the three flags taken from it, so that bits without a control
    // survive the next save.
    p.gridStyle = style;
    // This flag is the inverse of its bit: a set bit leaves the plain look box unchecked.
    p.alternateLookOff = !(style & kGridAlternateLook);
    p.rbSpecialBehavior = (style & kGridRBSpecialBehavior) != 0;
    p.showFixedCell = (style & kGridFixedCell) != 0;
    return 1;
}

BOOL WCellBarPropertyEditor::SetINIPaletteProperties() {
    PaletteProperties& p = m_properties;
    // Rewrites one bit and leaves the others. With gridStyle 5 and bit 4, off gives 1; with
    // gridStyle 1 and bit 4, on gives 5.
    const auto set = [&](DWORD bit, bool on) { p.gridStyle = on ? p.gridStyle | bit : p.gridStyle & ~bit; };
    set(kGridAlternateLook, !p.alternateLookOff);
    set(kGridFixedCell, p.showFixedCell);
    set(kGridRBSpecialBehavior, p.rbSpecialBehavior);

    if (m_bar) {
        const CString& section = m_bar->GetName();
        const CString& file = GetZrvUiData()->GetUiIniFile();
        WriteUIProfileInt(section, "RowsColsDocked", p.dockedRowsCols, file);
        WriteUIProfileInt(section, "Large Swatches", p.largeSwatches ? 1 : 0, file);
        WriteUIProfileInt(section, "GridPickerStyle", static_cast<int>(p.gridStyle), file);
    } else if (m_manager) {
        ZRVUI_OSPGENERALDATA general{-1, -1, -1, -1, p.dockedRowsCols, p.largeSwatches, p.gridStyle};
        m_manager->SaveGeneralStatusInfo(&general);
    }
    return 1;
}

void WCellBarPropertyEditor::ShowPickNotes(CWnd& window, BOOL show, bool page) {
    for (const int id : {IDC_ZRVUI_PALETTE_RIGHT_PICKS_NOTE, IDC_ZRVUI_PALETTE_RIGHT_PICKS_PAGE_NOTE}) {
        // The dialog passes page as false and so never touches the second note.
        if (id == IDC_ZRVUI_PALETTE_RIGHT_PICKS_PAGE_NOTE && !page) continue;
        if (const HWND note = GetDlgItem(window, id)) ::ShowWindow(note, show ? SW_SHOW : SW_HIDE);
    }
}

void WCellBarPropertyEditor::SetPalPropertiesDisplay(CWnd& window, WSpinCtrl& spin, bool page) {
    const PaletteProperties& p = m_properties;
    Check(window, IDC_ZRVUI_PALETTE_PLAIN_LOOK, p.alternateLookOff);
    Check(window, IDC_ZRVUI_PALETTE_FIXED_CELL, p.showFixedCell);
    Check(window, IDC_ZRVUI_PALETTE_LARGE_SWATCHES, p.largeSwatches);
    spin.Initialize(kLeastDockedLines, kMostDockedLines, p.dockedRowsCols);
    CheckRadioButton(window, IDC_ZRVUI_PALETTE_RIGHT_MENU, IDC_ZRVUI_PALETTE_RIGHT_PICKS,
                     p.rbSpecialBehavior ? IDC_ZRVUI_PALETTE_RIGHT_PICKS : IDC_ZRVUI_PALETTE_RIGHT_MENU);
    if (!p.rbSpecialBehavior) ShowPickNotes(window, FALSE, page);
}

// Reads the controls first, passes on the settings that differ from m_properties, then saves. The
// comparison relies on m_properties still holding what was loaded for this bar or manager.
void WCellBarPropertyEditor::Apply(CWnd& window, WSpinCtrl& spin) {
    PaletteProperties& p = m_properties;
    const BOOL fixedCell = IsChecked(window, IDC_ZRVUI_PALETTE_FIXED_CELL);
    const BOOL alternateLookOff = IsChecked(window, IDC_ZRVUI_PALETTE_PLAIN_LOOK);
    const BOOL large = IsChecked(window, IDC_ZRVUI_PALETTE_LARGE_SWATCHES);
    spin.Validate(FALSE);
    const int rows = static_cast<int>(spin.GetValue(kCurrentUnit));
    const BOOL rbSpecial = !IsChecked(window, IDC_ZRVUI_PALETTE_RIGHT_MENU);

    // A changed setting goes to the one bar, or else to every palette of the manager.
    const auto change = [this](auto& kept, auto wanted, auto onBar, auto onManager) {
        // An equal value stops here, so OK without edits calls no setter. If the kept count is 2
        // and the wanted one 3, the kept count becomes 3 and SetNbDockedRowsCols(3) runs on the
        // bar, or its counterpart on the manager.
        if (wanted == kept) return;
        kept = wanted;
        if (m_bar) {
            onBar(*m_bar);
        } else if (m_manager) {
            onManager(*m_manager);
        }
    };
    change(
        p.alternateLookOff, alternateLookOff,
        [&](WZorvaCellBar& bar) { bar.SetAlternateLook(!alternateLookOff); },
        [&](WZorvaOSPMgr& manager) { manager._SetAlternateLook(!alternateLookOff); });
    change(
        p.showFixedCell, fixedCell, [&](WZorvaCellBar& bar) { bar.ShowFixedCell(fixedCell); },
        [&](WZorvaOSPMgr& manager) { manager._ShowFixedCell(fixedCell); });
    change(
        p.rbSpecialBehavior, rbSpecial, [&](WZorvaCellBar& bar) { bar.SetRBSpecialBehavior(rbSpecial); },
        [&](WZorvaOSPMgr& manager) { manager._SetRBSpecialBehavior(rbSpecial); });
    // The bar's own flag follows, so that its next save keeps the choice.
    change(
        p.largeSwatches, large, [&](WZorvaCellBar& bar) { bar.SetLargeSwatch(large, TRUE); },
        [&](WZorvaOSPMgr& manager) { manager._SetLargeSwatch(large, TRUE); });
    change(
        p.dockedRowsCols, rows, [&](WZorvaCellBar& bar) { bar.SetNbDockedRowsCols(rows); },
        [&](WZorvaOSPMgr& manager) { manager._SetNbDockedRowsCols(rows); });
    // Comes last because it writes from m_properties, where the changes above have just been
    // stored. It also runs when nothing changed.
    SetINIPaletteProperties();
}

// The dialog

IMPLEMENT_DYNCREATE(WCellBarDlg, CDialog);

BEGIN_MESSAGE_MAP(WCellBarDlg, CDialog)
    ON_BN_CLICKED(IDC_ZRVUI_PALETTE_RIGHT_PICKS, OnCuiSetoutclr)
    ON_BN_CLICKED(IDC_ZRVUI_PALETTE_RIGHT_MENU, OnCuiDispmenu)
    ON_CONTROL(EN_KILLFOCUS, IDC_ZRVUI_PALETTE_ROWS, OnMaxDockedRowsKillFocus)
END_MESSAGE_MAP()

WCellBarDlg::WCellBarDlg() : WCellBarDlg(CString(), nullptr) {}

// The editor gets a bar and no manager, so changes reach this one bar. A null bar, as from the
// default constructor, leaves the editor without a target.
WCellBarDlg::WCellBarDlg(const CString& paletteName, WZorvaCellBar* bar)
    : WPlugInWindow(IDD_ZRVUI_PALETTE_DIALOG), m_editor(bar, nullptr), m_paletteName(paletteName) {}

void WCellBarDlg::_AddPlugIns() {
    AddPlugIn(std::make_unique<WPlugInHelp>(m_nIDHelp));
}

void WCellBarDlg::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_ZRVUI_PALETTE_ROWS, m_spin);
}

BOOL WCellBarDlg::OnInitDialog() {
    // The base class runs the data exchange that attaches m_spin to its control, so it must come
    // before the editor fills the spin.
    CDialog::OnInitDialog();
    m_editor.GetINIPaletteProperties();
    m_editor.SetPalPropertiesDisplay(*this, m_spin, false);
    // An empty name leaves the title as the template has it.
    if (!m_paletteName.IsEmpty()) SetWindowText(GetWindowText() + " of " + m_paletteName);
    return TRUE;
}

void WCellBarDlg::OnOK() {
    // Apply reads the controls, so it runs before the base class ends the dialog.
    m_editor.Apply(*this, m_spin);
    CDialog::OnOK();
}

// The page

IMPLEMENT_DYNCREATE(WCellBarProp, CPropertyPage);

BEGIN_MESSAGE_MAP(WCellBarProp, CPropertyPage)
    ON_BN_CLICKED(IDC_ZRVUI_PALETTE_RIGHT_PICKS, OnCuiSetoutclr)
    ON_BN_CLICKED(IDC_ZRVUI_PALETTE_RIGHT_MENU, OnCuiDispmenu)
    ON_CONTROL(EN_KILLFOCUS, IDC_ZRVUI_PALETTE_ROWS, OnMaxDockedRowsKillFocus)
END_MESSAGE_MAP()

WCellBarProp::WCellBarProp() : WPlugInWindow(PageTemplate()), m_editor(nullptr, nullptr) {}

// With a manager and no bar, each changed setting goes to the manager's setters and is saved as
// general data.
WCellBarProp::WCellBarProp(WZorvaOSPMgr* manager)
    : WPlugInWindow(PageTemplate()), m_editor(nullptr, manager) {}

WCellBarProp::WCellBarProp(const char* /*unused*/, WZorvaCellBar* bar)
    : WPlugInWindow(PageTemplate()), m_editor(bar, nullptr) {}

void WCellBarProp::_AddPlugIns() {
    AddPlugIn(std::make_unique<WPlugInHelp>(m_nIDHelp));
}

void WCellBarProp::DoDataExchange(CDataExchange* exchange) {
    DDX_Control(exchange, IDC_ZRVUI_PALETTE_ROWS, m_spin);
}

BOOL WCellBarProp::OnInitDialog() {
    CPropertyPage::OnInitDialog();
    UpdatePage();
    return TRUE;
}

void WCellBarProp::UpdatePage() {
    // A property sheet may create a page's window late. Until then there are no controls to fill,
    // and OnInitDialog calls this again once they exist.
    if (!m_hWnd) return;
    m_editor.GetINIPaletteProperties();
    m_editor.SetPalPropertiesDisplay(*this, m_spin, true);
}

void WCellBarProp::OnOK() {
    // A sheet can apply more than once while it stays open. Apply keeps the new values in
    // m_properties, so a second run without edits only saves again.
    m_editor.Apply(*this, m_spin);
}

// The cell bar opens the dialog itself.
void WZorvaCellBar::OnEditProperties() {
    // The modal dialog dispatches messages, timers among them, so the bar's scrolling and cursor
    // timers are stopped before it opens.
    for (const UINT_PTR timer : {kCellBarScrollDelayTimer, kCellBarScrollRepeatTimer, kCellBarCursorTimer})
        KillTimer(timer);
    // The flag has to follow the killed cursor timer, or the bar would still count it as running.
    m_cursorTimerRunning = FALSE;
    WCellBarDlg dialog(GetWindowText(), this);
    dialog.DoModal();
}
