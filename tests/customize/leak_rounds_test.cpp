// A long working session in one process: the frame is loaded from the files, bars and dockers are floated,
// every page of the customise sheet changes something, and all is saved and torn down, many times over.
// Whatever one round leaves behind shows as a count that grows.
#include <functional>
#include <string>
#include <vector>

#include "framework/handle.h"
#include "support/menu_notation.h"
#include "support/script.h"
#include "support/shortcut_table.h"
#include "tests/customize/bar_list_fixture.h"
#include "tests/customize/commands_page_resources.h"
#include "tests/customize/shortcut_page_resources.h"
#include "zrvui/customize/commands_page_ids.h"
#include "zrvui/customize/menus_page_ids.h"
#include "zrvui/customize/shortcut_page_ids.h"
#include "zrvui/docking.h"
#include "zrvui/palettes.h"

namespace {

constexpr int kRounds = 200;
// The first rounds fill the caches: the first has no files yet, the second reads those of the first.
constexpr int kSettlingRounds = 3;
constexpr int kRoundsBetweenCounts = 50;

constexpr CPoint kNowhere{100, 560};  // Outside the frame and the sheet.
constexpr UINT kFirstPalette = 0xB000;
constexpr int kFloatedDocker = 1;
constexpr int kDockedDocker = 2;

class RoundDocker : public WZorvaDockDialog {
    DECLARE_DYNCREATE(RoundDocker);
};
IMPLEMENT_DYNCREATE(RoundDocker, WZorvaDockDialog);

class RoundPalettes : public WZorvaOSPMgr {
protected:
    WIOSPWnd* ConstructBar() override { return new WZorvaOSPCellBar; }
    void OnBarCreated(UINT id, CString& /*contentsId*/) override {
        if (auto* bar = dynamic_cast<WZorvaOSPCellBar*>(GetBars().at(id)))
            bar->GetGridPicker()->SetNumberOfCells(24);
    }
    void OnBarRemoved(UINT /*id*/) override {}
};

// What the process holds: its windows, its menus and GDI objects that the project's code made, and every GDI
// object of the process, Wine's own included.
struct Counts {
    int windows = 0;
    int menus = 0;
    int madeGdiObjects = 0;
    int allGdiObjects = 0;

    bool operator==(const Counts&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Counts& counts) {
    return stream << counts.windows << " windows, " << counts.menus << " menus, " << counts.madeGdiObjects
                  << " GDI objects made by the project and " << counts.allGdiObjects << " in all";
}

BOOL CALLBACK CountWindow(HWND /*window*/, LPARAM count) {
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountWindowAndChildren(HWND window, LPARAM count) {
    CountWindow(window, count);
    EnumChildWindows(window, CountWindow, count);
    return TRUE;
}

int CountWindowsOfThread() {
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountWindowAndChildren, reinterpret_cast<LPARAM>(&count));
    for (HWND window = nullptr; (window = FindWindowEx(HWND_MESSAGE, window, nullptr, nullptr));) {
        if (GetWindowThreadProcessId(window, nullptr) == GetCurrentThreadId())
            CountWindowAndChildren(window, reinterpret_cast<LPARAM>(&count));
    }
    return count;
}

// GetGuiResources answers nothing under Wine.
int CountGdiObjects() {
    int count = 0;
    for (UINT_PTR handle = 1; handle <= 0xFFFF; ++handle)
        count += GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0;
    return count;
}

HTREEITEM FindTreeItem(HWND tree, HTREEITEM item, const char* text) {
    for (; item; item = TreeView_GetNextSibling(tree, item)) {
        char found[64] = {};
        TVITEM data{.mask = TVIF_TEXT, .hItem = item, .pszText = found, .cchTextMax = sizeof found};
        TreeView_GetItem(tree, &data);
        if (std::string_view(found) == text) return item;
        if (const HTREEITEM child = FindTreeItem(tree, TreeView_GetChild(tree, item), text)) return child;
    }
    return nullptr;
}

class LeakRounds : public BarListTest {
protected:
    LeakRounds() {
        m_customizeMgr.Initialize(IDR_CMD_PAGE_MASTER);
        m_customizeMgr.RegisterShortcutKeys(0, IDR_SCK_PAGE_MAIN_KEYS, static_cast<TSCKTableData*>(nullptr),
                                            0);
    }
    ~LeakRounds() override { WZorvaToolBar::SetCustomizeMode(FALSE); }

    // Everything comes from the files that the last round saved, or from the defaults in the first.
    void Load() {
        StartHost();
        m_mainMenu = MakeMenu("&Edit{Cu&t=101, &Copy=102}");
        m_customizeMgr.SetMainMenu(m_mainMenu);
        SetMenu(Frame(), m_mainMenu);

        static constexpr UINT kStatusItems[] = {120, kNextModeMarker, 121};
        m_statusBar = std::make_unique<WZorvaStatusBar>();
        ASSERT_TRUE(m_statusBar->Create(&Frame()));
        m_statusBar->LoadZorvaStatusBar(kStatusItems, std::size(kStatusItems), TRUE, kStatusOneLine);

        m_docking = std::make_unique<WZorvaDockingManager>();
        ASSERT_TRUE(m_docking->InitializeDockingManager(&Frame()));
        if (!m_docking->LoadDockingConfiguration()) {
            m_docking->CreateDockingObject(RUNTIME_CLASS(RoundDocker), kDockBarLeft, {-1, -1},
                                           kFloatedDocker);
            m_docking->CreateDockingObject(RUNTIME_CLASS(RoundDocker), kDockBarRight, {-1, -1},
                                           kDockedDocker);
        }

        m_palettes = std::make_unique<RoundPalettes>();
        ZRVUI_OSPMGR_INIT init{.frame = &Frame(),
                               .owner = &Frame(),
                               .sectionName = "Palettes",
                               .firstId = kFirstPalette,
                               .lastId = kFirstPalette + 7,
                               .defaultDockedRowsCols = 1};
        ASSERT_TRUE(m_palettes->Initialize(init));
        m_palettes->AddDefaultBar(
            {.title = "Docked", .contentsId = "Docked", .dockPosition = kCellBarBottom});
        m_palettes->AddDefaultBar({.title = "Floating",
                                   .contentsId = "Floating",
                                   .dockPosition = kCellBarFloating,
                                   .floatX = 500,
                                   .floatY = 300,
                                   .floatColumns = 6,
                                   .floatRows = 4});
        ASSERT_TRUE(m_palettes->LoadBars());
        m_palettes->InitialUpdate(0);
        Frame().RecalcLayout();
        PumpMessages();
    }

    // The bar by its API; the docker by a double click on its caption, and back by a drag to the frame's
    // left edge. A gesture on the caption of a docker's float frame is now and then lost under Wine, about
    // once in a hundred, so each has a second try; the rounds are about what is left behind.
    void Float() {
        ASSERT_TRUE(WZorvaToolBar::FloatToolBar(kDrawing, CPoint(300 + m_round % 40, 420), -1, &Frame()));
        // The frame's layout follows.
        PumpMessages();
        WZorvaDockObj* docker = WZorvaDockObj::FromWindow(m_docking->GetWindowFromID(kFloatedDocker));
        ASSERT_TRUE(docker);
        const DockBarPos before = docker->GetDockPos();
        for (int attempt = 0; attempt < 2 && docker->GetDockPos() == before; ++attempt) {
            const CRect rect = docker->GetDockWindow()->GetWindowRect();
            const CPoint caption(rect.left + 40, rect.top - 8);
            if (before == kDockBarFloating) {
                Drag(caption, ScreenPoint(Frame(), {3, Frame().GetClientRect().CenterPoint().y}));
            } else {
                DoubleClick(caption);
            }
        }
        EXPECT_NE(docker->GetDockPos(), before) << "round " << m_round;
    }

    // The pages are changed by their own controls' messages, and the new bar made by a drag.
    void Customize() {
        const int bars = WZorvaToolBar::GetNumToolBars();
        WCustomizeSheet sheet("Customize", &Frame());
        WUICustomizePage toolbars(&Frame());
        WToolPage commands;
        WMenuPage menus;
        WShortcutKeyPage shortcuts;
        for (CPropertyPage* page :
             std::initializer_list<CPropertyPage*>{&toolbars, &commands, &menus, &shortcuts})
            sheet.AddPage(page);
        // The shortcut page asks before it resets its keys.
        const bool resetsKeys = m_round % 2 == 0;
        if (resetsKeys) AnswerMessageBox(IDYES);
        const std::size_t boxes = MessageBoxes().size();
        RunScriptDuring([&] { sheet.DoModal(); },
                        [&] {
                            // A move straight to the end is drag enough.
                            MouseDown(CommandOnCommandsPage(sheet, commands));
                            MoveMouse(kNowhere);
                            MouseUp();
                            OnUiThread([&] {
                                EXPECT_EQ(WZorvaToolBar::GetNumToolBars(), bars + 1);
                                DeleteLastBarOnToolbarsPage(sheet, toolbars);
                                AddPopupOnMenusPage(sheet, menus);
                                SelectCutOnShortcutPage(sheet, shortcuts);
                                if (resetsKeys) {
                                    Press(shortcuts, IDC_SCK_RESET);
                                    PropSheet_PressButton(sheet.m_hWnd, PSBTN_OK);
                                }
                            });
                            if (resetsKeys) return;
                            PressKey(VK_F7);
                            OnUiThread([&] {
                                Press(shortcuts, IDC_SCK_ASSIGN);
                                PropSheet_PressButton(sheet.m_hWnd, PSBTN_OK);
                            });
                        });
        EXPECT_EQ(WZorvaToolBar::GetNumToolBars(), bars) << "round " << m_round;
        EXPECT_EQ(GetMenuItemCount(m_mainMenu), 2) << "round " << m_round;
        EXPECT_EQ(MessageBoxes().size(), boxes + (resetsKeys ? 1 : 0)) << "round " << m_round;
        EXPECT_EQ(ShortcutTableText(IDR_SCK_PAGE_MAIN_KEYS).find("F7=101") != std::string::npos, !resetsKeys)
            << "round " << m_round;
    }

    void SaveAndClose() {
        ASSERT_TRUE(WZorvaToolBar::SaveZorvaToolBars(&Frame()));
        ASSERT_TRUE(m_statusBar->SaveZorvaStatusBar(&Frame()));
        m_docking->SaveDockingConfiguration();
        ASSERT_TRUE(m_palettes->SaveBars());
        m_statusBar.reset();
        m_docking.reset();
        WZorvaToolBar::DeleteZorvaToolBars(&Frame());
        m_palettes.reset();
        SetMenu(Frame(), nullptr);
        m_customizeMgr.SetMainMenu(nullptr);
        m_mainMenu.Reset();
        DestroyFrames();
        PumpMessages();
    }

    Counts Count() const {
        Counts counts{.windows = CountWindowsOfThread(), .allGdiObjects = CountGdiObjects()};
        for (const std::string& leak : FindLeaks()) {
            counts.menus += leak.starts_with("a menu");
            counts.madeGdiObjects += leak.starts_with("a GDI object");
        }
        return counts;
    }

    int m_round = 0;

private:
    static void Press(const CWnd& page, int button) {
        page.SendMessage(WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                         reinterpret_cast<LPARAM>(::GetDlgItem(page.m_hWnd, button)));
    }

    static void SelectTreeItem(const CWnd& page, int tree, const char* text) {
        const HWND window = ::GetDlgItem(page.m_hWnd, tree);
        const HTREEITEM item = FindTreeItem(window, TreeView_GetRoot(window), text);
        ASSERT_TRUE(item) << text;
        TreeView_SelectItem(window, item);
    }

    // On the screen: a command of the page's bar, which makes a floating bar of its own when it is let go
    // over nothing.
    static CPoint CommandOnCommandsPage(CPropertySheet& sheet, WToolPage& page) {
        CPoint point;
        OnUiThread([&] {
            PropSheet_SetCurSel(sheet.m_hWnd, nullptr, 1);
            SelectTreeItem(page, IDC_ZRVUI_CMD_TREE, "Edit");
            WZorvaDialogToolBar& bar = page.GetDialogToolBar();
            ASSERT_GT(bar.GetItemArray()->GetSize(), 0);
            point = bar.ClientToScreen(
                bar.GetItemArray()->GetAt(0)->GetRect(DockPosition::Current).CenterPoint());
        });
        return point;
    }

    static void DeleteLastBarOnToolbarsPage(CPropertySheet& sheet, WUICustomizePage& page) {
        PropSheet_SetCurSel(sheet.m_hWnd, nullptr, 0);
        const HWND list = ::GetDlgItem(page.m_hWnd, IDC_ZRVUI_BAR_LIST);
        CString name;
        WZorvaToolBar::GetToolBarArray()->back()->GetBarName(name);
        const std::vector<std::string> entries = Entries(list);
        const auto last = std::ranges::find_if(entries, [&](const std::string& entry) {
            return entry.substr(0, entry.size() - 1) == name.Str();
        });
        ASSERT_NE(last, entries.end()) << name.Str();
        const auto index = static_cast<int>(last - entries.begin());
        ListView_SetItemState(list, index, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        Press(page, IDC_ZRVUI_DELETE_BAR);
    }

    // A new popup after the first, with the name that it comes with.
    static void AddPopupOnMenusPage(CPropertySheet& sheet, WMenuPage& page) {
        PropSheet_SetCurSel(sheet.m_hWnd, nullptr, 2);
        const HWND tree = ::GetDlgItem(page.m_hWnd, IDC_MNU_MENU_TREE);
        ::SetFocus(tree);
        TreeView_SelectItem(tree, TreeView_GetRoot(tree));
        Press(page, IDC_MNU_ADD_MENU);
        TreeView_EndEditLabelNow(tree, FALSE);
    }

    // With the focus in the field of its keys. In turn, Cut gets F7 or the keys are reset to the host's.
    static void SelectCutOnShortcutPage(CPropertySheet& sheet, WShortcutKeyPage& page) {
        PropSheet_SetCurSel(sheet.m_hWnd, nullptr, 3);
        SelectTreeItem(page, IDC_SCK_COMMAND_TREE, "Cut");
        ::SetFocus(::GetDlgItem(page.m_hWnd, IDC_SCK_KEY_EDIT));
    }

    UniqueMenu m_mainMenu;
    std::unique_ptr<WZorvaDockingManager> m_docking;
    std::unique_ptr<RoundPalettes> m_palettes;
};

TEST_F(LeakRounds, ManyRoundsOfLoadingFloatingCustomizingAndTearingDownLeaveTheCountsFlat) {
    Counts settled;
    for (m_round = 1; m_round <= kRounds; ++m_round) {
        Load();
        Float();
        Customize();
        SaveAndClose();
        if (HasFailure()) return;
        if (m_round == kSettlingRounds) settled = Count();
        if (m_round > kSettlingRounds && m_round % kRoundsBetweenCounts == 0) {
            const Counts now = Count();
            ASSERT_EQ(now, settled) << "after round " << m_round << ":\n"
                                    << testing::PrintToString(FindLeaks());
        }
    }
}

}  // namespace
