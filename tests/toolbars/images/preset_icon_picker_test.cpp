/*
 * Checks a drop-down icon picker, from the order of its cells to the notification that a pick
 * sends. The fixture makes the picker a child of the test frame and hooks the frame's messages, so
 * a pick ends up as a copied record that the tests read afterwards. Tests of cells, selection and
 * painting call the picker directly. Tests that drop the list down run a script of mouse and
 * keyboard input and go back to the UI thread to look into the grid or the records.
 */
#include "zrvui/toolbars/preset_icon_picker.h"

#include "support/canvas.h"
#include "support/toolbar_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr UINT kPickerId = 77;
constexpr COLORREF kPresetBlue = RGB(0x4A, 0x7F, 0xD9);  // in the preset of strip 1022, index 1

struct Pick {
    UINT id;
    UINT code;
    WPARAM wParam;
    int stripId;
    int index;
    HBITMAP first;
    HBITMAP second;
};

class PresetIconPicker : public ToolBarTest {
protected:
    PresetIconPicker() {
        Start();
        // Only a WM_NOTIFY with the picker's id in the low word is taken; other messages give
        // nullopt. The full wParam is kept, because a test checks its high word too.
        Frame().intercept = [this](UINT message, WPARAM wParam, LPARAM lParam) -> std::optional<LRESULT> {
            if (message != WM_NOTIFY || LOWORD(wParam) != kPickerId) return std::nullopt;
            const auto& record = *reinterpret_cast<const TBPIP_NOTIFY*>(lParam);
            m_picks.push_back({static_cast<UINT>(record.hdr.idFrom), record.hdr.code, wParam, record.stripId,
                               record.index, record.firstBitmap, record.secondBitmap});
            return 0;
        };
        EXPECT_TRUE(m_picker.Create(WS_VISIBLE | WS_TABSTOP, CRect(10, 40, 50, 64), &Frame(), kPickerId));
        m_picker.Initialise();
    }
    ~PresetIconPicker() override {
        // The window goes while the hook is still in place. Then the hook goes, because it
        // captures `this` and would otherwise outlive the vector it appends to.
        m_picker.DestroyWindow();
        Frame().intercept = nullptr;
    }

    // Strip and index of every cell.
    std::vector<std::pair<int, int>> Cells() {
        std::vector<std::pair<int, int>> cells;
        for (int cell = 0; cell < m_picker.GetNumberOfCells(); ++cell) {
            const TBPIP_ICON_DATA icon = m_picker.GetIcon(cell);
            cells.emplace_back(icon.stripId, icon.index);
        }
        return cells;
    }

    // The grid that has dropped down.
    WGridPickerCtrl& Grid() const {
        // The grid is the popup's first child. FromHandlePermanent searches the handle map of the
        // calling thread, so this has to run on the UI thread; elsewhere it finds no object and
        // the exception follows.
        const HWND popup = m_picker.GetDroppedWindow();
        auto* grid = dynamic_cast<WGridPickerCtrl*>(CWnd::FromHandlePermanent(GetWindow(popup, GW_CHILD)));
        if (!grid) throw std::runtime_error("no grid");
        return *grid;
    }

    // The middle of a cell of the drop-down, on the screen.
    CPoint CellPoint(int cell) const {
        CPoint point;
        OnUiThread([&] { point = ScreenPoint(Grid().m_hWnd, Grid().GetCellRect(cell).CenterPoint()); });
        return point;
    }

    WZTBPresetIconPicker m_picker;
    std::vector<Pick> m_picks;
    // Made-up handle values, different from each other so that a swap of the two would show.
    HBITMAP m_first = reinterpret_cast<HBITMAP>(0x1234);
    HBITMAP m_second = reinterpret_cast<HBITMAP>(0x5678);
};

TEST_F(PresetIconPicker, HoldsThePresetsAfterTheCustomIcons) {
    std::vector<std::pair<int, int>> presets;
    // Four strips of ten make 40 presets, ordered by strip and then by index.
    for (int strip = 1022; strip <= 1025; ++strip) {
        for (int index = 0; index < 10; ++index) presets.emplace_back(strip, index);
    }
    EXPECT_EQ(Cells(), presets);

    // Both ranges include their ends: strips 5 to 6 with indexes 0 to 2 give 2 * 3 = 6 cells, and
    // 6 + 40 = 46. They go in front, so the first preset moves from cell 0 to cell 6.
    EXPECT_TRUE(m_picker.AddCustomIcons(5, 6, 0, 2, m_first, m_second));
    const std::vector<std::pair<int, int>> all = Cells();
    ASSERT_EQ(all.size(), 46U);
    EXPECT_THAT(std::vector(all.begin(), all.begin() + 7),
                ElementsAre(std::pair(5, 0), std::pair(5, 1), std::pair(5, 2), std::pair(6, 0),
                            std::pair(6, 1), std::pair(6, 2), std::pair(1022, 0)));
    const TBPIP_ICON_DATA custom = m_picker.GetIcon(4);
    EXPECT_EQ(std::pair(custom.firstBitmap, custom.secondBitmap), std::pair(m_first, m_second));
    const TBPIP_ICON_DATA preset = m_picker.GetIcon(6);
    EXPECT_EQ(std::pair(preset.firstBitmap, preset.secondBitmap), std::pair(HBITMAP{}, HBITMAP{}));
}

TEST_F(PresetIconPicker, SelectsADefaultIconOnlyWhenAllFourPartsMatch) {
    m_picker.AddCustomIcons(5, 5, 0, 1, m_first, m_second);
    // Two custom cells and the ten of strip 1022 come first, so strip 1023, index 4 is cell 2 + 10
    // + 4 = 16.
    EXPECT_TRUE(m_picker.SetDefaultIcon(1023, 4, nullptr, nullptr));
    EXPECT_EQ(m_picker.GetCurSel(), 2 + 14);
    // This preset exists, but its handles are null, so the search fails. The next one fails on the
    // second handle alone.
    EXPECT_FALSE(m_picker.SetDefaultIcon(1022, 3, m_first, m_second));
    EXPECT_FALSE(m_picker.SetDefaultIcon(5, 1, m_first, nullptr));
    EXPECT_EQ(m_picker.GetCurSel(), 16) << "a failed search leaves the selection";
    EXPECT_TRUE(m_picker.SetDefaultIcon(5, 1, m_first, m_second));
    EXPECT_EQ(m_picker.GetCurSel(), 1);
}

TEST_F(PresetIconPicker, PaintsEachCellWithTheBarsImages) {
    const ScopedButtonColors colors;
    Canvas canvas(CSize(24, 22));
    m_picker.PaintCell(canvas.DC(), 1, CRect(0, 0, 24, 22));
    const std::string second = canvas.Picture();
    const CRect blue = canvas.BoundsOf(kPresetBlue);
    // Checked first, because the containment test below says nothing about an image that was not
    // drawn.
    EXPECT_FALSE(blue.IsRectEmpty());
    // A 16 by 16 image centred in 24 by 22 starts at (24 - 16) / 2 = 4 and (22 - 16) / 2 = 3.
    EXPECT_TRUE((CRect(4, 3, 20, 19) & blue) == blue) << "a small image in the middle of the cell";
    EXPECT_EQ(canvas.At(0, 0), GetSysColor(COLOR_BTNFACE));

    m_picker.PaintCell(canvas.DC(), 0, CRect(0, 0, 24, 22));
    EXPECT_NE(canvas.Picture(), second) << "another preset";
}

TEST_F(PresetIconPicker, CustomIconsMakeTheDropDownScrollAndItOpensAtTheChosenCell) {
    // Two strips of ten before the 40 presets make 60 cells, so 59 is the last: strip 1025, index
    // 9. In five columns they need 12 rows, and the grid shows 8.
    m_picker.AddCustomIcons(5, 6, 0, 9, m_first, m_second);
    m_picker.SetCurSel(59);
    RunScript([&] {
        Click(CenterOf(m_picker.m_hWnd));
        ASSERT_TRUE(WaitUntil([&] { return m_picker.GetDroppedState(); }));
        OnUiThread([&] {
            EXPECT_EQ(CSize(Grid().GetNoOfColumns(), Grid().GetNoOfRows()), CSize(5, 8));
            EXPECT_TRUE(Grid().GetStyle() & WS_VSCROLL);
            EXPECT_TRUE(Grid().IsAtScrollEnd());
        });
        PressKey(VK_LEFT);
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return !m_picker.GetDroppedState(); }));
    });
    // An ASSERT in the script leaves only the script's lambda, so the count is checked here before
    // the first pick is read.
    ASSERT_EQ(m_picks.size(), 1U);
    EXPECT_EQ(std::pair(m_picks[0].stripId, m_picks[0].index), std::pair(1025, 8));
}

TEST_F(PresetIconPicker, APickSendsOneNotificationAndGivingUpNone) {
    RunScript([&] {
        Click(CenterOf(m_picker.m_hWnd));
        ASSERT_TRUE(WaitUntil([&] { return m_picker.GetDroppedState(); }));
        OnUiThread([&] {
            EXPECT_EQ(CSize(Grid().GetNoOfColumns(), Grid().GetNoOfRows()), CSize(5, 8));
            EXPECT_EQ(CSize(Grid().GetCellWidth(), Grid().GetCellHeight()), CSize(24, 22));
        });
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return !m_picker.GetDroppedState(); }));
        // One custom icon in front shifts each preset by one cell; the cell numbers below allow
        // for it.
        OnUiThread([&] { m_picker.AddCustomIcons(5, 5, 0, 0, m_first, m_second); });

        Click(CenterOf(m_picker.m_hWnd));
        ASSERT_TRUE(WaitUntil([&] { return m_picker.GetDroppedState(); }));
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return !m_picker.GetDroppedState(); }));

        Click(CenterOf(m_picker.m_hWnd));
        ASSERT_TRUE(WaitUntil([&] { return m_picker.GetDroppedState(); }));
        // A click in the frame, clear of the picker, also closes the list without a pick.
        Click(CenterOf(Frame().m_hWnd) + CSize(0, 100));
        ASSERT_TRUE(WaitUntil([&] { return !m_picker.GetDroppedState(); }));
        OnUiThread([&] { EXPECT_THAT(m_picks, IsEmpty()); });

        Click(CenterOf(m_picker.m_hWnd));
        ASSERT_TRUE(WaitUntil([&] { return m_picker.GetDroppedState(); }));
        // Cell 0 is the custom icon, so cell 3 is strip 1022, index 2.
        Click(CellPoint(3));
        ASSERT_TRUE(WaitUntil([&] { return !m_picker.GetDroppedState(); }));
        OnUiThread([&] { EXPECT_EQ(m_picker.GetCurSel(), 3); });

        // From the keyboard: Alt+Down drops the list, Right moves on, Enter picks.
        WithKeyHeld(VK_MENU, [] { PressKey(VK_DOWN); });
        ASSERT_TRUE(WaitUntil([&] { return m_picker.GetDroppedState(); }));
        // Three steps left lead from cell 3, picked above, to cell 0, the custom icon.
        PressKey(VK_LEFT);
        PressKey(VK_LEFT);
        PressKey(VK_LEFT);
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return !m_picker.GetDroppedState(); }));
    });
    ASSERT_EQ(m_picks.size(), 2U);
    EXPECT_EQ(m_picks[0].id, kPickerId);
    EXPECT_EQ(m_picks[0].code, kTBPIPIconPicked);
    EXPECT_EQ(m_picks[0].wParam, MAKEWPARAM(kPickerId, 1));
    EXPECT_EQ(std::pair(m_picks[0].stripId, m_picks[0].index), std::pair(1022, 2));
    EXPECT_EQ(m_picks[0].first, nullptr);
    EXPECT_EQ(std::pair(m_picks[1].stripId, m_picks[1].index), std::pair(5, 0));
    EXPECT_EQ(std::pair(m_picks[1].first, m_picks[1].second), std::pair(m_first, m_second));
}

}  // namespace
