// The palette properties: how many rows or columns a docked palette shows, large swatches, the plain or
// the alternate look, the fixed first cell, and whether the right button picks too. The dialog edits one
// cell bar; the page edits one cell bar or, given a palette manager, all of its palettes. Both start from
// the profile and write it back on OK. The templates are the host's (resources.h).
#pragma once

#include "controls/plug_in.h"
#include "controls/unit_spin.h"
#include "framework/property_sheet.h"
#include "zrvui/palettes/osp_manager.h"

// What the two edit, as the profile keeps it.
struct PaletteProperties {
    DWORD gridStyle = 0;  // The word stored, of which the three bits below are edited.
    BOOL alternateLookOff = FALSE;
    BOOL showFixedCell = FALSE;
    BOOL largeSwatches = FALSE;
    BOOL rbSpecialBehavior = TRUE;
    int dockedRowsCols = 1;
};

// The steps that the dialog and the page share. The palette is a cell bar, or else a manager's palettes.
class ZRVUI_API WCellBarPropertyEditor {
public:
    WCellBarPropertyEditor(WZorvaCellBar* bar, WZorvaOSPMgr* manager) : m_bar(bar), m_manager(manager) {}

    BOOL GetINIPaletteProperties();
    BOOL SetINIPaletteProperties();
    void SetPalPropertiesDisplay(CWnd& window, WSpinCtrl& spin, bool page);
    // Takes what the controls say, applies what changed, and writes the profile.
    void Apply(CWnd& window, WSpinCtrl& spin);
    // Shows or hides the note that goes with the right button's picking.
    static void ShowPickNotes(CWnd& window, BOOL show, bool page);

    const PaletteProperties& GetProperties() const { return m_properties; }

private:
    WZorvaCellBar* m_bar;
    WZorvaOSPMgr* m_manager;
    PaletteProperties m_properties;
};

class ZRVUI_API WCellBarDlg : public WPlugInWindow<CDialog> {
    DECLARE_DYNCREATE(WCellBarDlg);

public:
    WCellBarDlg();
    // The name, if any, goes into the title.
    WCellBarDlg(const CString& paletteName, WZorvaCellBar* bar);

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    // F1 brings the help on the dialog.
    void _AddPlugIns() override;

    void OnCuiSetoutclr() { WCellBarPropertyEditor::ShowPickNotes(*this, TRUE, false); }
    void OnCuiDispmenu() { WCellBarPropertyEditor::ShowPickNotes(*this, FALSE, false); }
    void OnMaxDockedRowsKillFocus() { m_spin.Validate(FALSE); }
    DECLARE_MESSAGE_MAP();

private:
    WCellBarPropertyEditor m_editor;
    WSpinCtrl m_spin;
    CString m_paletteName;
};

class ZRVUI_API WCellBarProp : public WPlugInWindow<CPropertyPage> {
    DECLARE_DYNCREATE(WCellBarProp);

public:
    WCellBarProp();
    explicit WCellBarProp(WZorvaOSPMgr* manager);
    WCellBarProp(const char* /*unused*/, WZorvaCellBar* bar);

    // Fills the controls afresh from the profile.
    void UpdatePage();

protected:
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void _AddPlugIns() override;

    void OnCuiSetoutclr() { WCellBarPropertyEditor::ShowPickNotes(*this, TRUE, true); }
    void OnCuiDispmenu() { WCellBarPropertyEditor::ShowPickNotes(*this, FALSE, true); }
    void OnMaxDockedRowsKillFocus() { m_spin.Validate(FALSE); }
    DECLARE_MESSAGE_MAP();

private:
    WCellBarPropertyEditor m_editor;
    WSpinCtrl m_spin;
};
