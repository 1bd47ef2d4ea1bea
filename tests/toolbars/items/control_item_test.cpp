/*
 * Puts cell pickers, menu buttons and sliders in a toolbar and checks that they behave as its
 * items: size and direction on each docking side, picking and cancelling, accessible names, and
 * windows that go and come back with the bar. The classes at the top supply a name and a creation
 * step, which makes the control's own window and then hands over to the base class. The fixture
 * enters a factory for each of them in the item table, and a test starts a bar with the commands
 * it wants. Lists and menus are worked from a script, which asks the UI thread for what belongs to
 * its windows.
 */
#include "support/toolbar_fixture.h"
#include "utilities/platform_info.h"

#include <oleacc.h>

namespace {

constexpr UINT kCellCombo = 411;
constexpr UINT kPalette = 412;
constexpr UINT kCommandMenu = 413;
constexpr UINT kImageMenu = 414;
constexpr UINT kSlider = 415;
constexpr UINT kPopUpSlider = 416;
constexpr UINT kHoverCellCombo = 417;
constexpr UINT kBar = 1;
// The combos show this many cells in four columns, which makes three rows. The palette has twice
// as many, 24.
constexpr int kCells = 12;
constexpr int kCellSize = 16;
// The commands that the menu buttons offer.
constexpr UINT kFirstChoice = 105;
constexpr UINT kSecondChoice = 106;

// Replaces Ok and Cancel with a log, so that a test can tell how a control was ended and in which
// order. The base versions are not called. Each entry ends with a space, so a pick followed by Esc
// reads "ok cancel ".
template <class Kind>
class Hosted : public Kind {
public:
    void GetItemName(CString& name) override { name.Format("Item %u", this->GetID()); }
    void Ok() override { log += "ok "; }
    void Cancel() override { log += "cancel "; }

    std::string log;
};

template <class Kind>
class CellComboOf : public Hosted<Kind> {
public:
    CellComboOf() {
        this->SetNumberOfCells(kCells);
        this->SetColumns(4);
        this->SetCellSize(CSize(kCellSize, kCellSize));
    }

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        // The window has to exist before the base class takes over below. WS_VISIBLE is passed,
        // yet the window must come out hidden.
        this->Create(WS_VISIBLE, this->m_horzRect, bar, this->GetID());
        EXPECT_FALSE(this->GetStyle() & WS_VISIBLE);
        Kind::CreateZorvaToolBarItem(bar, data);
    }

    void PaintCell(CDC& dc, int index, const CRect& rect) override {
        // Each cell gets its own red, from 0 up to 20 * 11 = 220. An index of 13 would give 260,
        // which no longer fits a colour byte.
        dc.FillSolidRect(rect, RGB(20 * index, 0, 0));
    }
};

using CellCombo = CellComboOf<WTBICellCombo>;
using HoverCellCombo = CellComboOf<WTBIHoverTimerCellCombo>;

class Palette : public WTBICellBarContainer {
public:
    void GetItemName(CString& name) override { name.Format("Item %u", GetID()); }
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        // Count and cell size are set before Create, and again at each creation, as one object can
        // be given a window more than once.
        SetNumberOfCells(kCells * 2);
        SetCellWidth(kCellSize, FALSE);
        SetCellHeight(kCellSize, FALSE);
        Create(0, m_horzRect, bar, GetID());
        WTBICellBarContainer::CreateZorvaToolBarItem(bar, data);
    }
};

template <class Kind>
class CommandMenu : public Hosted<Kind> {
public:
    CommandMenu() { this->SetDefaultDimensions(40, 22, 40, 22); }

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        this->Create(0, this->m_horzRect, bar, this->GetID());
        // A bar that gave up its windows creates them again for the same objects. The guard keeps
        // the two commands from being added a second time.
        if (this->GetItemCount() == 0) {
            this->AddItem({"First", kFirstChoice});
            this->AddItem({"Second", kSecondChoice});
        }
        Kind::CreateZorvaToolBarItem(bar, data);
    }
};

class Slider : public WTBICmnUISliderCtrl {
public:
    void GetItemName(CString& name) override { name.Format("Item %u", GetID()); }
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        Create(kSliderTicksBoth, m_horzRect, bar, GetID());
        WTBICmnUISliderCtrl::CreateZorvaToolBarItem(bar, data);
    }
};

class PopUpSlider : public WTBICmnUIPopUpSlider {
public:
    void GetItemName(CString& name) override { name.Format("Item %u", GetID()); }
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        Create(WS_VISIBLE, m_horzRect, bar, GetID());
        EXPECT_FALSE(GetStyle() & WS_VISIBLE);
        // The range is 0 to 10 and the value 5, which is what Esc has to bring back in the last
        // test.
        Initialize(0, 10, 5);
        WTBICmnUIPopUpSlider::CreateZorvaToolBarItem(bar, data);
    }
};

class ControlItems : public ToolBarTest {
protected:
    ControlItems() {
        // Filled in the constructor, because the table must be complete before StartWith builds a
        // bar from it.
        m_itemTable.insert(m_itemTable.end(),
                           {{kCellCombo, 0, NewToolBarItem<CellCombo>},
                            {kPalette, 0, NewToolBarItem<Palette>},
                            {kCommandMenu, 0, NewToolBarItem<CommandMenu<WTBICommandMenuButton>>},
                            {kImageMenu, 0, NewToolBarItem<CommandMenu<WTBICmdImageMenuButton>>},
                            {kSlider, 0, NewToolBarItem<Slider>},
                            {kPopUpSlider, 0, NewToolBarItem<PopUpSlider>},
                            {kHoverCellCombo, 0, NewToolBarItem<HoverCellCombo>}});
    }

    void StartWith(const std::vector<UINT>& commands, UINT style = kBarVisible) {
        AddDefaultBar(kBar, "Controls", commands, style);
        Start();
    }

    template <class Kind>
    static Kind& The(UINT command) {
        return dynamic_cast<Kind&>(Item(command));
    }
    // Window rectangles come in screen coordinates and item rectangles in those of the bar; this
    // makes the two comparable.
    static CRect InBar(const CWnd& window) { return Bar(kBar).ScreenToClient(window.GetWindowRect()); }
    static CRect RectOf(UINT command) { return Item(command).GetRect(DockPosition::Current); }

    // Where a cell of the dropped-down grid is on the screen, once it is down.
    static CPoint CellOnScreen(WCellComboBox& combo, int index) {
        CPoint point;
        // The wait stays outside OnUiThread, since the UI thread must be free to drop the grid
        // down.
        EXPECT_TRUE(WaitUntil([&] { return combo.GetDroppedState() != FALSE; }));
        OnUiThread([&] {
            // FromHandlePermanent searches the handle map of the calling thread, so the grid's
            // object is found only on the UI thread.
            auto* grid = dynamic_cast<WGridPickerCtrl*>(
                CWnd::FromHandlePermanent(::GetWindow(combo.GetDroppedWindow(), GW_CHILD)));
            ASSERT_NE(grid, nullptr);
            point = grid->ClientToScreen(grid->GetCellRect(index).CenterPoint());
        });
        return point;
    }

    // The check marks of the menu that is up, by command.
    static std::map<UINT, bool> ChecksOfOpenMenu(std::initializer_list<UINT> commands) {
        std::map<UINT, bool> checks;
        // "#32768" is the window class that Windows uses for menus. Such a window hands out its
        // menu handle in answer to MN_GETHMENU.
        EXPECT_TRUE(WaitUntil([] { return FindWindow("#32768", nullptr) != nullptr; }));
        OnUiThread([&] {
            const auto menu =
                reinterpret_cast<HMENU>(SendMessage(FindWindow("#32768", nullptr), MN_GETHMENU, 0, 0));
            for (const UINT command : commands)
                checks[command] = (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
        });
        return checks;
    }
};

TEST_F(ControlItems, ACellComboPicksLikeEnterAndClosesLikeEscAndTurnsItsArrowOnASide) {
    StartWith({kCellCombo});
    auto& combo = The<CellCombo>(kCellCombo);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    EXPECT_FALSE(combo.GetCornerArrowStyle());
    EXPECT_EQ(InBar(combo).Size(), CSize(24, 22));

    RunScript([&] {
        Click(CenterOf(combo));
        Click(CellOnScreen(combo, 6));
    });
    EXPECT_EQ(combo.GetCurSel(), 6);
    EXPECT_FALSE(combo.GetDroppedState());
    RunScript([&] {
        Click(CenterOf(combo));
        // Pointing at cell 2 must not change the selection, which is still 6 after Esc.
        MoveMouse(CellOnScreen(combo, 2));
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(combo.GetCurSel(), 6);
    EXPECT_EQ(combo.log, "ok cancel ");

    WZorvaToolBar::DockToolBar(kBar, DockPosition::Left, -1, -1);
    EXPECT_TRUE(combo.GetCornerArrowStyle());
    EXPECT_EQ(InBar(combo).Size(), combo.GetRect(DockPosition::Left).Size());

    combo.SetHCornerArrowStyle(FALSE);
    combo.SetFixedSizeStyle(TRUE);
    combo.SetDefaultDimensions(24, 22, 24, 22);
    // Beside the face the arrow adds its width; in the corner it adds none. With an arrow of 17,
    // the widths are 24 + 17 = 41 on top and 24 on the left.
    EXPECT_EQ(combo.GetRect(DockPosition::Top).Width(), 24 + arrow);
    EXPECT_EQ(combo.GetRect(DockPosition::Left).Width(), 24);
    // The defaults come back as they were set, without the arrow that GetRect adds on top.
    int sizes[4] = {};
    combo.GetDefaultDimensions(sizes[0], sizes[1], sizes[2], sizes[3]);
    EXPECT_EQ(sizes[0], 24);
    EXPECT_EQ(sizes[2], 24);
}

TEST_F(ControlItems, AHoverCellComboIsDownWhileThePointerRestsOnIt) {
    StartWith({kHoverCellCombo});
    auto& combo = The<HoverCellCombo>(kHoverCellCombo);
    RunScript([&] {
        // No click is needed: the grid drops down while the pointer rests on the combo, and moving
        // off closes it as a cancel.
        MoveMouse(CenterOf(combo));
        EXPECT_TRUE(WaitUntil([&] { return combo.GetDroppedState() != FALSE; }));
        MoveMouse(CenterOf(Frame()));
        EXPECT_TRUE(WaitUntil([&] { return combo.GetDroppedState() == FALSE; }));
    });
    EXPECT_EQ(combo.log, "cancel ");
}

TEST_F(ControlItems, AScreenReaderHearsTheNameOfEachKind) {
    const std::vector<UINT> kinds = {kCellCombo, kPalette, kCommandMenu, kImageMenu, kSlider, kPopUpSlider};
    StartWith(kinds);
    std::vector<HWND> windows;
    // The items are looked up before the script starts, so the script works with plain window
    // handles.
    for (const UINT command : kinds) windows.push_back(dynamic_cast<CWnd&>(Item(command)).m_hWnd);
    std::vector<std::string> names;
    RunScript([&] {
        // The script has a thread of its own, which must initialise COM for itself. Each
        // accessible object is released inside the loop, before the guard uninitialises COM.
        CoInitializeEx(nullptr, COINIT_MULTITHREADED);
        const ScopeExit uninitialize(CoUninitialize);
        for (const HWND window : windows) {
            void* object = nullptr;
            ASSERT_EQ(AccessibleObjectFromWindow(window, OBJID_CLIENT, IID_IAccessible, &object), S_OK);
            const UniqueAccessible accessible(static_cast<IAccessible*>(object));
            VARIANT self{};
            self.vt = VT_I4;
            self.lVal = CHILDID_SELF;
            BSTR name = nullptr;
            accessible.Get()->get_accName(self, &name);
            // Each wide character is narrowed to a char, which is enough for these ASCII names. A
            // null name has length 0 and becomes an empty text, which the comparison then reports.
            names.emplace_back(name, name + SysStringLen(name));
            SysFreeString(name);
        }
    });
    std::vector<std::string> expected;
    for (const UINT command : kinds) expected.push_back("Item " + std::to_string(command));
    EXPECT_EQ(names, expected);
}

TEST_F(ControlItems, OnWindows95AHiddenBarGivesUpTheirWindows) {
    // Set before the bar starts, so that the controls are created under this system.
    GetPlatformOverrides().system = OperatingSystem::Windows95;
    const std::vector<UINT> kinds = {kCellCombo, kPalette, kCommandMenu, kImageMenu, kSlider, kPopUpSlider};
    StartWith(kinds);
    std::vector<CRect> rects;
    for (const UINT command : kinds) rects.push_back(RectOf(command));

    // A hidden bar must have no child windows left. Once shown again, each control must be visible
    // in the same place as before.
    WZorvaToolBar::ShowZorvaToolBar(kBar, FALSE);
    PumpMessages();
    EXPECT_EQ(Bar(kBar).GetWindow(GW_CHILD), nullptr);
    WZorvaToolBar::ShowZorvaToolBar(kBar, TRUE);
    PumpMessages();
    for (size_t index = 0; index < kinds.size(); ++index) {
        EXPECT_TRUE(dynamic_cast<CWnd&>(Item(kinds[index])).IsWindowVisible()) << kinds[index];
        EXPECT_EQ(RectOf(kinds[index]), rects[index]) << kinds[index];
    }
    // The new window has to work as well: End goes to 100, the top of the range when SetRange has
    // not been called.
    auto& slider = The<Slider>(kSlider);
    slider.SetFocus();
    PressKey(VK_END);
    EXPECT_EQ(slider.GetSliderValue(), 100);
}

TEST_F(ControlItems, APaletteOnASideIsAsLongAsItsCellsNeed) {
    StartWith({kPalette});
    auto& palette = The<Palette>(kPalette);
    WZorvaToolBar::DockToolBar(kBar, DockPosition::Left, -1, -1);
    // The strip is 2 * 16 + 4 = 36 wide, room for two columns, so the 24 cells need 12 rows, the
    // same number as kCells. The height of 10 is a start value that the call replaces.
    CRect strip(0, 0, 2 * kCellSize + 4, 10);
    palette.QueryItemLength(&strip);
    EXPECT_EQ(strip.Height(), palette.GetRequiredGridSize(2, kCells).cy);

    WZorvaToolBar::DockToolBar(kBar, DockPosition::Top, -1, -1);
    // Lying flat, a height of 3 * 16 + 4 = 52 has room for three rows, which makes 24 / 3 = 8
    // columns.
    CRect row(0, 0, 10, 3 * kCellSize + 4);
    palette.QueryItemLength(&row);
    EXPECT_EQ(row.Width(), palette.GetRequiredGridSize(8, 3).cx);
}

TEST_F(ControlItems, ACommandMenuButtonRunsItsCommandAndAChoiceEndsLikeEnter) {
    StartWith({kCommandMenu});
    auto& button = The<CommandMenu<WTBICommandMenuButton>>(kCommandMenu);
    EXPECT_EQ(InBar(button).Width(), 40 + button.DDBGetDropDownBtnWidth());
    const CRect window = button.GetWindowRect();
    // The button has two parts in one window: 8 pixels from the left is the face, which runs the
    // current command, and 3 from the right is the arrow, which opens the menu.
    const CPoint face(window.left + 8, window.CenterPoint().y);
    const CPoint arrow(window.right - 3, window.CenterPoint().y);

    Frame().commands.clear();
    Click(face);
    PumpMessages();
    EXPECT_EQ(Frame().commands, std::vector{ButtonCommand(kFirstChoice)});

    RunScript([&] {
        Click(arrow);
        EXPECT_TRUE(WaitUntil([] { return FindWindow("#32768", nullptr) != nullptr; }));
        // The first Down marks the first entry and the second Down the one below it, index 1.
        PressKey(VK_DOWN);
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
    });
    PumpMessages();
    EXPECT_EQ(button.GetCurSel(), 1);
    EXPECT_EQ(Frame().commands.back(), ButtonCommand(kSecondChoice));
    RunScript([&] {
        Click(arrow);
        EXPECT_TRUE(WaitUntil([] { return FindWindow("#32768", nullptr) != nullptr; }));
        PressKey(VK_ESCAPE);
    });
    // Enter logged the ok and Esc the cancel; the click on the face logged nothing.
    EXPECT_EQ(button.log, "ok cancel ");
    EXPECT_EQ(button.GetCurSel(), 1);
}

TEST_F(ControlItems, AnImageMenuButtonOffersTheAppearanceMenuOnlyWhileCustomizing) {
    StartWith({kImageMenu}, kBarVisible | kBarImageOnly);
    auto& button = The<CommandMenu<WTBICmdImageMenuButton>>(kImageMenu);
    // The button gets the image style, which is also the style of the bar. The menu then checks
    // the entry for the bar's style and not the one for the image alone.
    button.SetCMBStyle(kCMBImageOnButton);
    EXPECT_FALSE(button.OnTBContextMenu(CenterOf(button)));

    WZorvaToolBar::SetCustomizeMode(TRUE);
    std::map<UINT, bool> checks;
    RunScriptDuring([&] { EXPECT_TRUE(button.OnTBContextMenu(CenterOf(button))); },
                    [&] {
                        // The marks are read first, because 'T' makes a choice and closes the
                        // menu.
                        checks = ChecksOfOpenMenu({ID_ZRVUI_BUTTON_TEXT_ONLY, ID_ZRVUI_BUTTON_IMAGE_ONLY,
                                                   ID_ZRVUI_BUTTON_BAR_STYLE});
                        PressKey('T');
                    });
    WZorvaToolBar::SetCustomizeMode(FALSE);
    EXPECT_EQ(checks, (std::map<UINT, bool>{{ID_ZRVUI_BUTTON_TEXT_ONLY, false},
                                            {ID_ZRVUI_BUTTON_IMAGE_ONLY, false},
                                            {ID_ZRVUI_BUTTON_BAR_STYLE, true}}));
    EXPECT_EQ(button.GetCMBStyle(), DWORD{kCMBTextOnButton});
}

TEST_F(ControlItems, ASliderStandsUprightOnASideAndLiesFlatAgainOnTop) {
    StartWith({kSlider});
    auto& slider = The<Slider>(kSlider);
    // Reads the style afresh at each call, because docking changes it.
    const auto trackStyle = [&] { return slider.GetTrack().GetStyle(); };
    EXPECT_EQ(InBar(slider).Size(), CSize(75, 20));
    EXPECT_TRUE(trackStyle() & TBS_BOTH);

    WZorvaToolBar::DockToolBar(kBar, DockPosition::Left, -1, -1);
    // The ticks on both sides are dropped while the slider stands upright and must return when it
    // is back on top. Its size turns from 75 by 20 to 20 by 75.
    EXPECT_FALSE(slider.GetStyle() & kSliderTicksBoth);
    EXPECT_TRUE(slider.GetStyle() & kSliderUpright);
    EXPECT_TRUE(trackStyle() & TBS_VERT);
    EXPECT_EQ(InBar(slider), RectOf(kSlider));
    EXPECT_EQ(InBar(slider).Size(), CSize(20, 75));

    WZorvaToolBar::DockToolBar(kBar, DockPosition::Top, -1, -1);
    EXPECT_TRUE(slider.GetStyle() & kSliderTicksBoth);
    EXPECT_FALSE(trackStyle() & TBS_VERT);

    // Keys are tried after both moves, to show that the slider still follows them and takes a new
    // range.
    slider.SetRange(0, 10);
    slider.SetFocus();
    PressKey(VK_END);
    EXPECT_EQ(slider.GetSliderValue(), 10);
}

TEST_F(ControlItems, APopUpSliderDragsTheValueAndEscBringsItBack) {
    StartWith({kPopUpSlider});
    auto& spin = The<PopUpSlider>(kPopUpSlider);
    EXPECT_TRUE(spin.IsWindowVisible());
    spin.SetFocus();
    RunScript([&] {
        PressKeys({VK_MENU, VK_DOWN});
        EXPECT_TRUE(WaitUntil([&] { return spin.IsSliderUp() != FALSE; }));
        PressKey(VK_END);
        // The value follows the slider while it is still up. Esc then returns to the 5 it had
        // before.
        OnUiThread([&] { EXPECT_EQ(spin.GetValue(), 10); });
        PressKey(VK_ESCAPE);
    });
    EXPECT_EQ(spin.GetValue(), 5);
    RunScript([&] {
        // F4 opens the slider just as Alt+Down does. Home moves to 0, and Enter keeps that value.
        PressKey(VK_F4);
        EXPECT_TRUE(WaitUntil([&] { return spin.IsSliderUp() != FALSE; }));
        PressKey(VK_HOME);
        PressKey(VK_RETURN);
    });
    EXPECT_FALSE(spin.IsSliderUp());
    EXPECT_EQ(spin.GetValue(), 0);
}

}  // namespace
