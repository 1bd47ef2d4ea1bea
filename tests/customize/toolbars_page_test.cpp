/*
 * Drives the toolbar page of the customize sheet with mouse and keyboard input, and checks the
 * bars, the page's list and the message boxes that follow. A test starts the host, then RunSheet
 * opens the sheet modally and hands the script the page and its list once the page is visible.
 * While the sheet is up, checks of the bars run inside OnUiThread blocks. The script must close
 * the sheet itself with Return or Escape, since RunSheet waits for DoModal to return. Checks made
 * after RunSheet show what outlives the sheet, such as sizes, visibility and the dirty flag.
 */
#include "controls/messages.h"
#include "customize/bar_list.h"
#include "tests/customize/bar_list_fixture.h"

namespace {

using testing::ElementsAre;

constexpr int kApplyButton = 0x3021;

// The button cell of a position of the size slider.
CSize CellOfPosition(int position) {
    // Position 0 is small and 1 is large, while any other value falls through to huge, so callers
    // must keep to 0 through 2.
    return ButtonSizeOfStyle(position == 0   ? kBarSmallButtons
                             : position == 1 ? kBarLargeButtons
                                             : kBarHugeButtons);
}

class ToolBarsPage : public BarListTest {
protected:
    // Runs the sheet with the page, and the script once it shows.
    INT_PTR RunSheet(const std::function<void(HWND page, HWND list)>& script) {
        // The sheet and its page live on this stack frame, so the script must not keep their
        // window handles beyond its own run.
        WCustomizeSheet sheet("Customize", &Frame());
        WUICustomizePage page;
        sheet.AddPage(&page);
        INT_PTR result = 0;
        RunScriptDuring([&] { result = sheet.DoModal(); },
                        [&] {
                            ASSERT_TRUE(WaitForDialog("Customize"));
                            // The script already waits while DoModal creates the windows, so the
                            // handle is tested before it is used. If either wait fails, the
                            // assertion leaves this lambda alone and the script does not run.
                            ASSERT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));
                            script(page.m_hWnd, GetDlgItem(page.m_hWnd, IDC_ZRVUI_BAR_LIST));
                        });
        return result;
    }

    static void ClickControl(HWND dialog, int id) { Click(CenterOf(GetDlgItem(dialog, id))); }

    static CSize CellOf(WZorvaToolBar& bar) {
        int width = 0;
        int height = 0;
        bar.GetItemSizes(width, height);
        return {width, height};
    }
};

TEST(ToolBarsPageSizes, ATallFontLeavesOutTheSmallButtonsAndThenAnyChoice) {
    // The heights sit on both sides of each limit: 21 still starts at position 0 and 22 starts at
    // 1, which leaves out the small buttons, while 29 still has a choice and 30 has none. Without
    // a choice the position is 0 again.
    for (const auto& [height, choice] : {std::pair{13, SizeSliderChoice{0, true}},
                                         {21, {0, true}},
                                         {22, {1, true}},
                                         {29, {1, true}},
                                         {30, {0, false}},
                                         {45, {0, false}}}) {
        EXPECT_EQ(ChooseSizeSlider(height), choice) << height;
    }
}

TEST_F(ToolBarsPage, NewMakesAFloatingBarWithTheNextFreeNameWhichSurvivesARestart) {
    StartHost();
    // Takes the name "Toolbar 1", so that the New button has to move on to "Toolbar 2".
    ASSERT_TRUE(
        WZorvaToolBar::CreateNewToolBar("Toolbar 1", 20, CRect(500, 300, 0, 0), DockPosition::Floating));
    // Clears what the setup may have left in the flag before the New button is tried.
    Manager().SetToolbarDirtyFlag(FALSE);
    // Set inside the script and compared again after the restart, so it has to outlive the sheet.
    CSize cell;
    const INT_PTR result = RunSheet([&](HWND page, HWND list) {
        ClickControl(page, IDC_ZRVUI_NEW_BAR);
        // The label editor opens on the new entry when the bar already exists under its first
        // name, which the next block checks before anything is typed.
        ASSERT_TRUE(WaitForLabelEditor(list));
        OnUiThread([&] {
            const WZorvaToolBar* bar = WZorvaToolBar::FindToolbar("Toolbar 2");
            ASSERT_NE(bar, nullptr);
            EXPECT_TRUE(bar->IsFloating());
            EXPECT_TRUE(bar->IsWindowVisible());
            EXPECT_TRUE(WUICustomizePage::HasToolbarsChanged());
            EXPECT_EQ(Entries(list).back(), "Toolbar 2+");
        });
        // A name in use is refused with a message box and the editor opens again. Waiting for it
        // keeps the next text from being typed too early.
        TypeText("Standard");
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitForLabelEditor(list));
        TypeText("Mine");
        PressKey(VK_RETURN);
        OnUiThread([&] {
            EXPECT_EQ(Entries(list).back(), "Mine+");
            EXPECT_EQ(WZorvaToolBar::FindToolbar("Toolbar 2"), nullptr);
        });

        // One step of the size slider, from the keyboard.
        const HWND slider = GetDlgItem(page, IDC_ZRVUI_SIZE_SLIDER);
        // At position 2 a key to the right would change nothing, so the step goes left there. From
        // 2 the expected cell is that of position 1, from 0 also that of 1, and from 1 that of 2.
        int step = VK_RIGHT;
        OnUiThread([&] {
            const auto position = static_cast<int>(SendMessage(slider, TBM_GETPOS, 0, 0));
            if (position == 2) step = VK_LEFT;
            cell = CellOfPosition(position + (step == VK_RIGHT ? 1 : -1));
            SetFocus(slider);
        });
        PressKey(step);
        OnUiThread([&] {
            EXPECT_EQ(CellOf(Bar(kStandard)), cell);
            EXPECT_EQ(CellOf(Bar("Mine")), cell);
        });
        // No label editor is open any more, so Return reaches the sheet and ends it with IDOK.
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_THAT(MessageBoxTexts(),
                ElementsAre("There is already a toolbar named 'Standard'. Please type another name."));

    Restart();
    // The bar must be found under the name typed last, so the rename, the floating state and the
    // cell size all have to come through the restart.
    WZorvaToolBar* mine = WZorvaToolBar::FindToolbar("Mine");
    ASSERT_NE(mine, nullptr);
    EXPECT_TRUE(mine->IsFloating());
    EXPECT_TRUE(mine->IsWindowVisible());
    EXPECT_EQ(CellOf(*mine), cell);
    EXPECT_EQ(CellOf(Bar(kStandard)), cell);
    EXPECT_EQ(CSize(ButtonSizeOfStyle(WZorvaToolBar::GetSystemStyle())), cell);
}

TEST_F(ToolBarsPage, ChangesTheBarsAtOnceAndCancelTakesNothingBack) {
    StartHostWithStatusBar();
    ASSERT_TRUE(WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(500, 300, 0, 0), DockPosition::Floating));
    // Takes one item from each of the two bars, so the resets have something to bring back:
    // command 102 has to return between 101 and 103, and item 121 to the status bar.
    WZorvaToolBar::RemoveItemFromToolbar(kStandard, 102, 0);
    ASSERT_TRUE(m_statusBar->RemoveItemFromStatusBar(121, 0));
    // The answers are used up in the order of the boxes: OK for the refused rename of the status
    // bar, Yes for its reset and Yes for the reset of Standard. The later box about the blank name
    // has no answer prepared here.
    AnswerMessageBox(IDOK);
    AnswerMessageBox(IDYES);
    AnswerMessageBox(IDYES);
    const INT_PTR result = RunSheet([&](HWND page, HWND list) {
        OnUiThread([&] {
            // An entry reads as the bar's name followed by + when the bar is shown and - when it
            // is hidden.
            EXPECT_EQ(Entries(list),
                      (std::vector<std::string>{"Standard+", "Drawing+", "Mine+", "Status Bar+"}));
            EXPECT_EQ(Selected(list), 0);
            EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, IDC_ZRVUI_CUSTOMIZE_BUTTON)));
        });
        Click(CheckBoxOfEntry(list, 1));
        OnUiThread([&] {
            EXPECT_EQ(Entries(list)[1], "Drawing-");
            EXPECT_FALSE(Bar(kDrawing).IsWindowVisible());
        });

        // The status bar can be hidden and reset, but not renamed or deleted.
        Click(TextOfEntry(list, 3));
        OnUiThread([&] { EXPECT_EQ(TextOf(GetDlgItem(page, IDC_ZRVUI_DELETE_BAR)), "&Reset"); });
        // Space flips the check box of the selected entry, so the click on the status bar's text
        // has to come first.
        PressKey(VK_SPACE);
        OnUiThread([&] { EXPECT_FALSE(m_statusBar->IsWindowVisible()); });
        PressKey(VK_F2);
        OnUiThread([&] { EXPECT_FALSE(SendMessage(list, LVM_GETEDITCONTROL, 0, 0)); });
        PressKey(VK_DELETE);
        OnUiThread([&] {
            // The reset puts the items back but leaves the bar hidden, as Space left it.
            EXPECT_EQ(Entries(list)[3], "Status Bar-");
            EXPECT_FALSE(m_statusBar->IsWindowVisible());
        });

        Click(TextOfEntry(list, 0));
        PressKey(VK_DELETE);
        OnUiThread([&] { EXPECT_EQ(CommandsOf(Bar(kStandard)), (std::vector<UINT>{101, 102, 103})); });

        // Renaming to blanks is refused; a user bar is deleted at once, and the entry after it is selected.
        Click(TextOfEntry(list, 2));
        PressKey(VK_F2);
        ASSERT_TRUE(WaitForLabelEditor(list));
        TypeText("  ");
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitForLabelEditor(list));
        // This Escape ends the label editor and not the sheet, whose page the steps below still
        // need.
        PressKey(VK_ESCAPE);
        OnUiThread([&] { EXPECT_EQ(TextOf(GetDlgItem(page, IDC_ZRVUI_DELETE_BAR)), "D&elete"); });
        PressKey(VK_DELETE);
        OnUiThread([&] {
            EXPECT_EQ(WZorvaToolBar::FindToolbar("Mine"), nullptr);
            EXPECT_EQ(Entries(list), (std::vector<std::string>{"Standard+", "Drawing-", "Status Bar-"}));
            // Mine was at index 2 of four entries. With it gone, the status bar moves up to index
            // 2 and takes the selection.
            EXPECT_EQ(Selected(list), 2);
        });
        PressKey(VK_ESCAPE);
    });
    // Escape gives IDCANCEL, yet the hidden bars, the status bar's reset and the deletion are all
    // still in force below.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_THAT(MessageBoxTexts(),
                ElementsAre("This toolbar belongs to the application, and cannot be renamed.",
                            "Are you sure that you want to reset 'Status Bar' to its original state?",
                            "Are you sure that you want to reset 'Standard' to its original state?",
                            "A toolbar needs a name. Please type one."));
    EXPECT_FALSE(Bar(kDrawing).IsWindowVisible());
    EXPECT_FALSE(m_statusBar->IsWindowVisible());
    // The reset brought back the status bar's item.
    EXPECT_TRUE(m_statusBar->RemoveItemFromStatusBar(121, 0));
    EXPECT_EQ(WZorvaToolBar::FindToolbar("Mine"), nullptr);
    EXPECT_TRUE(Manager().AreToolbarsDirty());
}

TEST_F(ToolBarsPage, WithCustomizingSwitchedOffTheBarsCanOnlyBeShownAndHidden) {
    StartHost();
    ASSERT_TRUE(WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(500, 300, 0, 0), DockPosition::Floating));
    WZorvaToolBar::EnableZorvaToolBarCustomizing(FALSE);
    RunSheet([&](HWND page, HWND list) {
        // Without a status bar the list is Standard, Drawing, Mine, so index 2 is the user's bar,
        // which Delete and F2 could otherwise remove and rename.
        Click(TextOfEntry(list, 2));
        PressKey(VK_DELETE);
        PressKey(VK_F2);
        PressKey(VK_SPACE);
        OnUiThread([&] {
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_ZRVUI_NEW_BAR)));
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_ZRVUI_DELETE_BAR)));
            EXPECT_FALSE(SendMessage(list, LVM_GETEDITCONTROL, 0, 0));
            // Guards the next line, which needs the bar. A failure leaves only this lambda, so the
            // Escape after it still closes the sheet.
            ASSERT_NE(WZorvaToolBar::FindToolbar("Mine"), nullptr);
            EXPECT_FALSE(Bar("Mine").IsWindowVisible());
        });
        PressKey(VK_ESCAPE);
    });
}

TEST_F(ToolBarsPage, WithoutCustomizingAllowedNewAndDeleteAreOutOfSight) {
    // Called before StartHost, so that the host starts with customizing already forbidden.
    ForbidCustomizing();
    StartHost();
    RunSheet([&](HWND page, HWND) {
        OnUiThread([&] {
            CRect pageRect;
            GetWindowRect(page, &pageRect);
            for (const int id : {IDC_ZRVUI_NEW_BAR, IDC_ZRVUI_DELETE_BAR}) {
                CRect rect;
                GetWindowRect(GetDlgItem(page, id), &rect);
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(page, id))) << id;
                CRect overlap;
                // Both rectangles are in screen coordinates, and IntersectRect returns zero when
                // they share no area. The buttons must therefore lie wholly outside the page as
                // well as being hidden.
                EXPECT_FALSE(overlap.IntersectRect(pageRect, rect)) << id;
            }
        });
        PressKey(VK_ESCAPE);
    });
}

TEST_F(ToolBarsPage, TheListMenuOffersWhatTheEntryAllows) {
    StartHost();
    ASSERT_TRUE(WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(500, 300, 0, 0), DockPosition::Floating));
    RunSheet([&](HWND, HWND list) {
        // A default bar offers only the reset, which asks first.
        AnswerMessageBox(IDNO);
        RightClick(TextOfEntry(list, 0));
        PressKey('R');
        Click(TextOfEntry(list, 2));
        // The Apps key opens the menu for the selected entry, so it needs the click before it. A
        // right click brings its own target.
        PressKey(VK_APPS);
        PressKey('N');
        ASSERT_TRUE(WaitForLabelEditor(list));
        TypeText("Ours");
        PressKey(VK_RETURN);
        RightClick(TextOfEntry(list, 2));
        // A user bar goes without a question, which the message list at the end confirms by
        // holding the reset of Standard alone. Standard and Drawing are the two entries left.
        PressKey('D');
        OnUiThread([&] {
            EXPECT_EQ(WZorvaToolBar::FindToolbar("Ours"), nullptr);
            EXPECT_EQ(Entries(list).size(), 2U);
        });
        PressKey(VK_ESCAPE);
    });
    EXPECT_THAT(MessageBoxTexts(),
                ElementsAre("Are you sure that you want to reset 'Standard' to its original state?"));
}

TEST_F(ToolBarsPage, TheLookAndTheCaptionsReachEveryBar) {
    StartHostWithStatusBar();
    ASSERT_TRUE(WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(500, 300, 0, 0), DockPosition::Floating));
    RunSheet([&](HWND page, HWND) {
        // Text only comes first, so text below the image has to replace a choice already made. The
        // mask check further down would catch a leftover style.
        ClickControl(page, IDC_ZRVUI_TEXT_ONLY);
        OnUiThread([&] {
            EXPECT_TRUE(Bar(kStandard).IsTextOnlyButton());
            EXPECT_TRUE(Bar("Mine").IsTextOnlyButton());
        });
        ClickControl(page, IDC_ZRVUI_TEXT_BELOW_IMAGE);
        ClickControl(page, IDC_ZRVUI_FLOATING_TITLES);
        OnUiThread([&] {
            EXPECT_TRUE(Bar(kDrawing).IsBmpTextBtnVert());
            EXPECT_TRUE(m_statusBar->IsBmpTextBtnVert());
            EXPECT_EQ(WZorvaToolBar::GetSystemStyle() & kBarButtonTextMask, kBarTextBelowImage);
            // The click flips the box from whatever state it had, so the expected value is read
            // from the box and not assumed.
            const bool captions = IsDlgButtonChecked(page, IDC_ZRVUI_FLOATING_TITLES) == BST_CHECKED;
            EXPECT_EQ(WZorvaToolBar::AreCaptionsOn() != FALSE, captions);
            // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME. A frame with only a border would
            // pass a plain non-zero test, so the whole mask is compared.
            EXPECT_EQ((Bar("Mine").GetFloatingFrame()->GetStyle() & WS_CAPTION) == WS_CAPTION, captions);
            // Cleared after the look and caption changes, so that the later check of the flag
            // speaks for the border slider.
            Manager().SetToolbarDirtyFlag(FALSE);
            SetFocus(GetDlgItem(page, IDC_ZRVUI_BORDER_SLIDER));
        });
        int border = 0;
        int step = VK_RIGHT;
        OnUiThread([&] {
            border = WZorvaToolBar::GetBorderSize();
            // At the top of the range the right key would do nothing, so the step goes down there.
            // If the maximum were 5, both 5 and 3 would end at 4, a difference of 1 either way.
            if (border == SendDlgItemMessage(page, IDC_ZRVUI_BORDER_SLIDER, TBM_GETRANGEMAX, 0, 0))
                step = VK_LEFT;
        });
        PressKey(step);
        OnUiThread([&] {
            EXPECT_EQ(std::abs(WZorvaToolBar::GetBorderSize() - border), 1);
            EXPECT_EQ(SendDlgItemMessage(page, IDC_ZRVUI_BORDER_SLIDER, TBM_GETPOS, 0, 0),
                      WZorvaToolBar::GetBorderSize());
            EXPECT_TRUE(Manager().AreToolbarsDirty());
        });
        PressKey(VK_RETURN);
    });
    EXPECT_TRUE(Manager().AreToolbarsDirty());
}

TEST_F(ToolBarsPage, WhatsThisAndF1ShowTheTopicOfTheControl) {
    StartHost();
    RunSheet([&](HWND page, HWND) {
        // Within the group box, the slider is the control.
        RightClick(CenterOf(GetDlgItem(page, IDC_ZRVUI_SIZE_SLIDER)));
        PressKey('W');
        RightClick(CenterOf(GetDlgItem(page, IDC_ZRVUI_NEW_BAR)));
        // Closes the menu without a choice, so the second topic can only come from F1. ElementsAre
        // holds the list to two topics in this order.
        PressKey(VK_ESCAPE);
        PressKey(VK_F1);
        PressKey(VK_ESCAPE);
    });
    EXPECT_THAT(m_host.topics, ElementsAre(std::pair<DWORD_PTR, UINT>(0xDB010418, HELP_CONTEXTPOPUP),
                                           std::pair<DWORD_PTR, UINT>(0xDB010404, HELP_CONTEXTPOPUP)));
}

TEST_F(ToolBarsPage, TheSheetHasNoApplyButtonAndAnswersItsName) {
    StartHost();
    for (const bool fromString : {false, true}) {
        auto sheet = fromString ? std::make_unique<WCustomizeSheet>(IDS_ZRVUI_ALL_TOOLBARS, &Frame())
                                : std::make_unique<WCustomizeSheet>("Customize", &Frame());
        WUICustomizePage page;
        page.ShowCustomizeButton(TRUE);
        sheet->AddPage(&page);
        // Reset in each round, or the count from the first sheet would satisfy the check for the
        // second.
        m_host.idlesBeforeDialogShows = 0;
        RunScriptDuring(
            [&] { sheet->DoModal(); },
            [&] {
                // Waits for the page and not for a title as RunSheet does, so the step works for
                // either constructor.
                ASSERT_TRUE(WaitUntil([&] { return page.m_hWnd && page.IsWindowVisible(); }));
                OnUiThread([&] {
                    const HWND window = sheet->m_hWnd;
                    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, kApplyButton)));
                    // Starts at 7, so the 0 expected below proves that the handler wrote through
                    // the pointer.
                    int answered = 7;
                    const auto* name = reinterpret_cast<const char*>(
                        SendMessage(window, kMsgGetTrackingName, reinterpret_cast<WPARAM>(&answered), 0));
                    EXPECT_STREQ(name, "WCustomizeSheet");
                    EXPECT_EQ(answered, 0);
                    // A null pointer must be accepted too, and the name still comes back.
                    EXPECT_STREQ(
                        reinterpret_cast<const char*>(SendMessage(window, kMsgGetTrackingName, 0, 0)),
                        "WCustomizeSheet");
                    EXPECT_TRUE(IsWindowVisible(GetDlgItem(page.m_hWnd, IDC_ZRVUI_CUSTOMIZE_BUTTON)));
                });
                PressKey(VK_ESCAPE);
            });
        // The sheet brings the host's states up to date before it shows.
        EXPECT_GT(m_host.idlesBeforeDialogShows, 0);
    }
}

}  // namespace
