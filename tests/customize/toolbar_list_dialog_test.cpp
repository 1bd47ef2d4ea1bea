#include "controls/messages.h"
#include "core/config/profile.h"
#include "tests/customize/bar_list_fixture.h"

namespace {

using testing::ElementsAre;

class ToolBarListDialog : public BarListTest {
protected:
    // Runs the dialog as the bars' context menu would, and the script once it shows.
    void RunDialog(const std::function<void(HWND dialog, HWND list)>& script) {
        RunScriptDuring([] { WZorvaToolBar::LaunchZorvaToolBarListDlg(); },
                        [&] {
                            const HWND dialog = WaitForDialog("Toolbars");
                            ASSERT_TRUE(dialog);
                            script(dialog, GetDlgItem(dialog, IDC_ZRVUI_BAR_LIST));
                        });
    }

    static void ClickControl(HWND dialog, int id) { Click(CenterOf(GetDlgItem(dialog, id))); }
};

TEST_F(ToolBarListDialog, OpensFromTheBarMenuAndKeepsADeletedBarUntilOk) {
    StartHost();
    ASSERT_TRUE(WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(500, 300, 0, 0), DockPosition::Floating));
    PumpMessages();
    const CPoint freePoint = FreePointOf(Bar(kStandard));

    for (const int key : {VK_ESCAPE, VK_RETURN}) {
        Manager().SetToolbarDirtyFlag(FALSE);
        RunScript([&] {
            RightClick(freePoint);
            PressKey('T');
            const HWND dialog = WaitForDialog("Toolbars");
            ASSERT_TRUE(dialog);
            const HWND list = GetDlgItem(dialog, IDC_ZRVUI_BAR_LIST);
            OnUiThread([&] {
                EXPECT_EQ(Entries(list), (std::vector<std::string>{"Standard+", "Drawing+", "Mine+"}));
                EXPECT_STREQ(reinterpret_cast<const char*>(SendMessage(dialog, kMsgGetTrackingName, 0, 0)),
                             "WDlgToolBars");
            });
            Click(TextOfEntry(list, 2));
            PressKey(VK_DELETE);
            OnUiThread([&] {
                EXPECT_EQ(Entries(list), (std::vector<std::string>{"Standard+", "Drawing+"}));
                EXPECT_EQ(Selected(list), 1);
                EXPECT_NE(WZorvaToolBar::FindToolbar("Mine"), nullptr);
            });
            PressKey(key);
        });
        PumpMessages();
        EXPECT_EQ(std::ranges::count(Frame().notifications, AppNotification::ToolBarListRequested),
                  key == VK_ESCAPE ? 1 : 2);
        const bool kept = key == VK_ESCAPE;
        EXPECT_EQ(WZorvaToolBar::FindToolbar("Mine") != nullptr, kept);
        // OK marks the bars as changed, so that they are saved.
        EXPECT_EQ(Manager().AreToolbarsDirty(), !kept);
    }
}

TEST_F(ToolBarListDialog, OkAppliesChecksNamesNewBarsAndTheStatusBarsBox) {
    StartHostWithStatusBar();
    const int step = GetSystemMetrics(SM_CYSMCAPTION);
    RunDialog([&](HWND dialog, HWND list) {
        OnUiThread([&] {
            EXPECT_EQ(Entries(list), (std::vector<std::string>{"Standard+", "Drawing+", "Status Bar+"}));
        });
        PressKey(VK_DOWN);
        PressKey(VK_SPACE);
        Click(CheckBoxOfEntry(list, 2));
        OnUiThread([&] {
            EXPECT_EQ(Entries(list), (std::vector<std::string>{"Standard+", "Drawing-", "Status Bar-"}));
            EXPECT_TRUE(m_statusBar->IsWindowVisible());
            EXPECT_TRUE(Bar(kDrawing).IsWindowVisible());
        });

        ClickControl(dialog, IDC_ZRVUI_NEW_BAR);
        ASSERT_TRUE(WaitForLabelEditor(list));
        TypeText("First");
        PressKey(VK_RETURN);
        ClickControl(dialog, IDC_ZRVUI_NEW_BAR);
        ASSERT_TRUE(WaitForLabelEditor(list));
        PressKey(VK_RETURN);
        OnUiThread([&] {
            EXPECT_EQ(Entries(list), (std::vector<std::string>{"Standard+", "Drawing-", "Status Bar-",
                                                               "First+", "Toolbar 1+"}));
            EXPECT_EQ(WZorvaToolBar::FindToolbar("First"), nullptr);
        });
        ClickControl(dialog, IDOK);
    });
    PumpMessages();

    EXPECT_FALSE(m_statusBar->IsWindowVisible());
    EXPECT_FALSE(Bar(kDrawing).IsWindowVisible());
    WZorvaToolBar& first = Bar("First");
    WZorvaToolBar& second = Bar("Toolbar 1");
    ASSERT_TRUE(first.IsFloating() && second.IsFloating());
    EXPECT_TRUE(first.IsWindowVisible() && second.IsWindowVisible());
    EXPECT_EQ(second.GetFloatingFrame()->GetWindowRect().TopLeft() -
                  first.GetFloatingFrame()->GetWindowRect().TopLeft(),
              CSize(step, step));
    EXPECT_TRUE(Manager().AreToolbarsDirty());
}

TEST_F(ToolBarListDialog, ResetsAtOnceRenamesOnOkAndRefusesTakenAndEmptyNames) {
    StartHostWithStatusBar();
    ASSERT_TRUE(WZorvaToolBar::CreateNewToolBar("Mine", 20, CRect(500, 300, 0, 0), DockPosition::Floating));
    WZorvaToolBar::RemoveItemFromToolbar(kStandard, 102, 0);
    Manager().SetToolbarDirtyFlag(FALSE);
    AnswerMessageBox(IDOK);
    AnswerMessageBox(IDYES);
    RunDialog([&](HWND dialog, HWND list) {
        // The first entry is selected, and is a default bar: it can be reset but not renamed.
        OnUiThread([&] {
            EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ZRVUI_DELETE_BAR)), "&Reset");
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_ZRVUI_DELETE_BAR)));
        });
        PressKey(VK_F2);
        PressKey(VK_DELETE);
        OnUiThread([&] {
            EXPECT_EQ(CommandsOf(Bar(kStandard)), (std::vector<UINT>{101, 102, 103}));
            EXPECT_TRUE(Manager().AreToolbarsDirty());
            EXPECT_EQ(Entries(list).size(), 4U);
        });

        Click(TextOfEntry(list, 2));
        OnUiThread([&] { EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ZRVUI_DELETE_BAR)), "D&elete"); });
        PressKey(VK_F2);
        ASSERT_TRUE(WaitForLabelEditor(list));
        TypeText("Drawing");
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitForLabelEditor(list));
        TypeText("   ");
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitForLabelEditor(list));
        TypeText("  Ours ");
        PressKey(VK_RETURN);
        OnUiThread([&] {
            EXPECT_EQ(Entries(list)[2], "Ours+");
            EXPECT_NE(WZorvaToolBar::FindToolbar("Mine"), nullptr);
        });
        PressKey(VK_ESCAPE);
    });
    EXPECT_THAT(
        MessageBoxTexts(),
        ElementsAre("This toolbar belongs to the application, and cannot be renamed.",
                    "Are you sure that you want to reset the 'Standard' toolbar to its original buttons?",
                    "There is already a toolbar named 'Drawing'. Please type another name.",
                    "A toolbar needs a name. Please type one."));
    // Cancel keeps the reset, and drops the new name.
    EXPECT_EQ(CommandsOf(Bar(kStandard)), (std::vector<UINT>{101, 102, 103}));
    EXPECT_NE(WZorvaToolBar::FindToolbar("Mine"), nullptr);

    RunDialog([&](HWND, HWND list) {
        Click(TextOfEntry(list, 2));
        PressKey(VK_F2);
        ASSERT_TRUE(WaitForLabelEditor(list));
        TypeText("Ours");
        PressKey(VK_RETURN);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(WZorvaToolBar::FindToolbar("Mine"), nullptr);
    EXPECT_NE(WZorvaToolBar::FindToolbar("Ours"), nullptr);
    EXPECT_EQ(Bar("Ours").GetFloatingFrame()->GetWindowText(), "Ours");
}

TEST_F(ToolBarListDialog, OpensCollapsedAtFirstAndRemembersTheChoice) {
    StartHost();
    CRect expandedRect;
    RunDialog([&](HWND dialog, HWND) {
        OnUiThread([&] {
            const HWND titles = GetDlgItem(dialog, IDC_ZRVUI_FLOATING_TITLES);
            CRect box;
            GetWindowRect(titles, &box);
            ScreenToClient(dialog, reinterpret_cast<POINT*>(&box));
            CRect client;
            GetClientRect(dialog, &client);
            EXPECT_EQ(client.right, box.left);
            for (const int id : {IDC_ZRVUI_FLOATING_TITLES, IDC_ZRVUI_SIZE_SLIDER, IDC_ZRVUI_BORDER_SLIDER})
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(dialog, id))) << id;
            EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ZRVUI_EXPAND_LIST)), "&Options >>");
            // OK, Cancel and Help moved into sight.
            CRect help;
            GetWindowRect(GetDlgItem(dialog, IDHELP), &help);
            CRect window;
            GetWindowRect(dialog, &window);
            EXPECT_LT(help.right, window.right);
        });
        ClickControl(dialog, IDC_ZRVUI_EXPAND_LIST);
        OnUiThread([&] {
            EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ZRVUI_EXPAND_LIST)), "&Options <<");
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(dialog, IDC_ZRVUI_SIZE_SLIDER)));
            EXPECT_EQ(GetUIProfileInt(kToolBarListSection, kToolBarListExpandedKey, 0), 1);
            GetWindowRect(dialog, &expandedRect);
        });
        PressKey(VK_ESCAPE);
    });

    RunDialog([&](HWND dialog, HWND) {
        OnUiThread([&] {
            CRect window;
            GetWindowRect(dialog, &window);
            EXPECT_EQ(window.Size(), expandedRect.Size());
            EXPECT_EQ(TextOf(GetDlgItem(dialog, IDC_ZRVUI_EXPAND_LIST)), "&Options <<");
        });
        // Customize applies what the dialog holds, and asks the frame for the sheet.
        ClickControl(dialog, IDC_ZRVUI_CUSTOMIZE_BUTTON);
    });
    PumpMessages();
    EXPECT_EQ(std::ranges::count(Frame().commands, MAKEWPARAM(ID_ZRVUI_CUSTOMIZE, 1)), 1);
    EXPECT_EQ(m_host.customizeCommands, 1);
    EXPECT_TRUE(Manager().AreToolbarsDirty());
}

TEST_F(ToolBarListDialog, WithoutCustomizingAllowedOnlyTheListAndTheOptionsAreThere) {
    ForbidCustomizing();
    StartHost();
    RunDialog([&](HWND dialog, HWND list) {
        OnUiThread([&] {
            for (const int id : {IDC_ZRVUI_NEW_BAR, IDC_ZRVUI_DELETE_BAR, IDC_ZRVUI_CUSTOMIZE_BUTTON})
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(dialog, id))) << id;
            EXPECT_EQ(Entries(list).size(), 2U);
        });
        PressKey(VK_DELETE);
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(CommandsOf(Bar(kStandard)), (std::vector<UINT>{101, 102, 103}));
    EXPECT_TRUE(MessageBoxTexts().empty());
}

TEST_F(ToolBarListDialog, WhatsThisShowsTheTopicOfTheControl) {
    StartHost();
    RunDialog([&](HWND dialog, HWND) {
        RightClick(CenterOf(GetDlgItem(dialog, IDC_ZRVUI_EXPAND_LIST)));
        PressKey('W');
        OnUiThread([&] { SetFocus(GetDlgItem(dialog, IDC_ZRVUI_NEW_BAR)); });
        PressKeys({VK_SHIFT, VK_F10});
        PressKey('W');
        ClickControl(dialog, IDHELP);
        PressKey(VK_ESCAPE);
    });
    EXPECT_THAT(m_host.topics, ElementsAre(std::pair<DWORD_PTR, UINT>(0xDB010410, HELP_CONTEXTPOPUP),
                                           std::pair<DWORD_PTR, UINT>(0xDB010408, HELP_CONTEXTPOPUP),
                                           std::pair<DWORD_PTR, UINT>(IDD_ZRVUI_TOOLBAR_LIST, HELP_CONTEXT)));
}

TEST_F(ToolBarListDialog, AppliesSizeAndLookOnOkEvenWhenCollapsed) {
    StartHostWithStatusBar();
    WZorvaToolBar::SetSystemStyle((WZorvaToolBar::GetSystemStyle() & ~kBarButtonTextMask) | kBarImageOnly);
    RunDialog([&](HWND dialog, HWND) {
        OnUiThread([&] {
            const HWND slider = GetDlgItem(dialog, IDC_ZRVUI_SIZE_SLIDER);
            SendMessage(slider, TBM_SETPOS, TRUE, 1);
            CheckRadioButton(dialog, IDC_ZRVUI_TEXT_ONLY, IDC_ZRVUI_TEXT_BELOW_IMAGE, IDC_ZRVUI_TEXT_ONLY);
        });
        PressKey(VK_RETURN);
    });
    const UINT style = WZorvaToolBar::GetSystemStyle();
    EXPECT_EQ(style & (kBarButtonSizeMask | kBarButtonTextMask), kBarLargeButtons | kBarTextOnly);
    EXPECT_TRUE(Bar(kStandard).IsTextOnlyButton());
    // As it will be at the next start.
    EXPECT_TRUE(m_statusBar->IsTextOnlyButton());
    int width = 0;
    int height = 0;
    Bar(kStandard).GetItemSizes(width, height);
    EXPECT_EQ(CSize(width, height), CSize(kLargeButtonSize));
}

}  // namespace
