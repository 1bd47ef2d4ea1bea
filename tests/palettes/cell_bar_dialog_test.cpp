/*
 * Drives the palette settings through their two dialogs: the properties of a single bar, and a
 * property page that serves all bars of a manager. Each test opens the modal window on the UI
 * thread while a script finds it by title, changes controls and presses OK. Afterwards the bars
 * and the settings file are both compared with what was entered.
 */
#include "palette_fixture.h"
#include "zrvui/palettes/resources.h"

namespace {

class TestOSPMgr : public WZorvaOSPMgr {
protected:
    // The concrete bar type is chosen here, and the bar comes from the heap; the other two hooks
    // do nothing.
    WIOSPWnd* ConstructBar() override { return new WZorvaOSPCellBar; }
    void OnBarCreated(UINT /*id*/, CString& /*contentsId*/) override {}
    void OnBarRemoved(UINT /*id*/) override {}
};

class PalettePropertiesTest : public PaletteTest {
protected:
    PalettePropertiesTest() { StartHost(); }

    // The modal window that the thread shows, found by its title.
    static HWND Find(const char* title) {
        HWND found = nullptr;
        // A timeout fails the test but doesn't stop it: the caller then gets the last handle
        // found, which may be null.
        EXPECT_TRUE(WaitUntil([&] {
            found = FindWindow(nullptr, title);
            return found && IsWindowVisible(found);
        }));
        return found;
    }

    static CPoint ControlCenter(HWND dialog, int id) { return CenterOf(GetDlgItem(dialog, id)); }
};

TEST_F(PalettePropertiesTest, TheDialogAppliesWhatChangedAndKeepsLargeSwatchesForTheNextSave) {
    WZorvaCellBar& bar = MakeBar(60);
    const int cellWidth = bar.GetCellWidth();
    // OnEditProperties is modal and returns after the script has pressed OK, so the checks that
    // follow see the applied values.
    RunScriptDuring(
        [&] { bar.OnEditProperties(); },
        [&] {
            const HWND dialog = Find("Palette Properties of Colours");
            OnUiThread([&] {
                // The bar's section is empty: the values are the bar's own.
                EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_ZRVUI_PALETTE_PLAIN_LOOK), BST_CHECKED);
                EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_ZRVUI_PALETTE_LARGE_SWATCHES), BST_UNCHECKED);
                EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_ZRVUI_PALETTE_RIGHT_MENU), BST_CHECKED);
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, IDC_ZRVUI_PALETTE_RIGHT_PICKS_NOTE)));
                // The fraction is dropped: 3.9 becomes 3 rows, both in the bar and in the file.
                SetDlgItemText(dialog, IDC_ZRVUI_PALETTE_ROWS, "3.9");
            });
            Click(ControlCenter(dialog, IDC_ZRVUI_PALETTE_LARGE_SWATCHES));
            Click(ControlCenter(dialog, IDC_ZRVUI_PALETTE_RIGHT_PICKS));
            OnUiThread([&] {
                EXPECT_TRUE(IsWindowVisible(GetDlgItem(dialog, IDC_ZRVUI_PALETTE_RIGHT_PICKS_NOTE)));
            });
            Click(ControlCenter(dialog, IDOK));
        });
    EXPECT_EQ(bar.GetNbDockedRowsCols(), 3);
    EXPECT_EQ(bar.GetCellWidth(), 2 * cellWidth);
    EXPECT_TRUE(bar.GetLargeSwatch());
    EXPECT_TRUE(bar.GetRBSpecialBehavior());
    EXPECT_EQ(ReadIni("Bar1001", "RowsColsDocked"), "3");
    EXPECT_EQ(ReadIni("Bar1001", "Large Swatches"), "1");
    const UINT stored = GetPrivateProfileInt("Bar1001", "GridPickerStyle", 0, m_iniFile);
    // The mask leaves other style bits out of the comparison. The plain look stayed checked, so
    // kGridAlternateLook must be absent.
    EXPECT_EQ(stored & (kGridAlternateLook | kGridRBSpecialBehavior | kGridFixedCell),
              UINT{kGridRBSpecialBehavior | kGridFixedCell});
    EXPECT_FALSE(bar.GetGridStyle() & kGridAlternateLook);

    // Saving the bar itself must not overwrite the swatch setting that the dialog stored.
    bar.SaveZorvaCellBar();
    EXPECT_EQ(ReadIni("Bar1001", "Large Swatches"), "1");
}

TEST_F(PalettePropertiesTest, ThePageOfAManagerSetsEveryPaletteAndItsDefaults) {
    TestOSPMgr manager;
    ZRVUI_OSPMGR_INIT init{.frame = &Frame(),
                           .owner = &Frame(),
                           .sectionName = "Palettes",
                           .firstId = 10,
                           .lastId = 19,
                           .defaultDockedRowsCols = 1};
    manager.Initialize(init);
    // Two bars show that the page reaches more than one; both start from a default of one row.
    for (const char* contents : {"A", "B"}) {
        ZRVUI_OSPDATA state{.title = contents, .contentsId = contents, .dockPosition = kCellBarBottom};
        ASSERT_TRUE(manager.CreateNewBar(state));
    }

    WCellBarProp page(&manager);
    CPropertySheet sheet("Options", &Frame());
    sheet.AddPage(&page);
    RunScriptDuring([&] { sheet.DoModal(); },
                    [&] {
                        const HWND window = Find("Options");
                        OnUiThread([&] {
                            EXPECT_EQ(IsDlgButtonChecked(page, IDC_ZRVUI_PALETTE_PLAIN_LOOK), BST_CHECKED);
                            SetDlgItemText(page, IDC_ZRVUI_PALETTE_ROWS, "2");
                        });
                        Click(ControlCenter(page, IDC_ZRVUI_PALETTE_PLAIN_LOOK));
                        // OK belongs to the sheet and not to the page, so it is looked up in the
                        // sheet's window.
                        Click(ControlCenter(window, IDOK));
                    });
    for (const auto& [id, bar] : manager.GetBars()) {
        EXPECT_EQ(bar->_GetNbDockedRowsCols(), 2);
        // The box means the plain look, so clearing it sets the alternate look.
        EXPECT_TRUE(bar->_GetGridStyle() & kGridAlternateLook);
    }
    EXPECT_EQ(ReadIni("Palettes", "RowsColsDocked"), "2");
    EXPECT_EQ(GetPrivateProfileInt("Palettes", "GridPickerStyle", 0, m_iniFile), UINT{kGridAlternateLook});
    manager.DeleteBars(0);
}

}  // namespace
