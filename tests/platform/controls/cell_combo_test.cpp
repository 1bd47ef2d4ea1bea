#include "controls/cell_combo.h"

#include "controls/grid_picker.h"
#include "support/ui_test.h"

namespace {

constexpr UINT kComboId = 12;

// Records the commands that its child sends.
class Owner : public CWnd {
public:
    Owner() {
        CreateEx(0, nullptr, "", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(100, 100, 400, 300), nullptr, 0);
    }

    std::vector<WPARAM> commands;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
        if (LOWORD(wParam) != kComboId) return CWnd::OnCommand(wParam, lParam);
        commands.push_back(wParam);
        return TRUE;
    }
};

class Combo : public WCellComboBox {
public:
    std::vector<std::string> events;

protected:
    void OnCCBNDropDown() override { events.emplace_back("down"); }
    void OnCCBNCloseUp() override { events.emplace_back("up"); }
    void OnCCBNSelEndOk(DWORD cell) override {
        events.push_back("ok " + std::to_string(cell));
        WCellComboBox::OnCCBNSelEndOk(cell);
    }
    void OnCCBNSelEndCancel(DWORD cell) override {
        events.push_back("cancel " + std::to_string(static_cast<int>(cell)));
        WCellComboBox::OnCCBNSelEndCancel(cell);
    }
};

class CellCombo : public UiTest {
protected:
    CellCombo() {
        EXPECT_TRUE(m_combo.Create(WS_VISIBLE, CRect(10, 10, 50, 34), &m_owner, kComboId));
        for (DWORD data = 100; data < 106; ++data) m_combo.InsertCell(-1, data);
        m_combo.SetDropDownSize(3, 2);
        ActivateAndWait();
    }
    ~CellCombo() override { m_owner.DestroyWindow(); }

    void ActivateAndWait() {
        SetForegroundWindow(m_owner.m_hWnd);
        EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == m_owner.m_hWnd; }));
    }

    Owner m_owner;
    Combo m_combo;
};

TEST_F(CellCombo, KeepsItsCellsAndTheSelectionInStep) {
    EXPECT_EQ(m_combo.InsertCell(1, 7), 1);
    m_combo.SetCurSel(4);
    EXPECT_EQ(m_combo.InsertCell(0, 8), 0);
    EXPECT_EQ(m_combo.GetCurSel(), 5) << "the selected cell moved along";
    EXPECT_EQ(m_combo.GetCellData(5), 103U);
    EXPECT_EQ(m_combo.InsertCell(99, 9), 8);
    EXPECT_EQ(m_combo.GetCellData(99), 0U);
    m_combo.SetCurSel(42);
    EXPECT_EQ(m_combo.GetCurSel(), -1);
    m_combo.RemoveAllCells();
    EXPECT_EQ(m_combo.GetCellCount(), 0);
    EXPECT_FALSE(m_combo.ShowDropDown()) << "nothing to choose from";
}

TEST_F(CellCombo, TellsItsOwnerHowTheDropDownEnded) {
    RunScript([&] {
        Click(CenterOf(m_combo.m_hWnd));
        ASSERT_TRUE(WaitUntil([&] { return m_combo.IsDroppedDown(); }));
        OnUiThread([&] {
            const CRect list = m_combo.GetDropDownWindow()->GetWindowRect();
            EXPECT_EQ(list.TopLeft(), CPoint(m_combo.GetWindowRect().left, m_combo.GetWindowRect().bottom));
            EXPECT_EQ(GetForegroundWindow(), m_owner.m_hWnd) << "the list takes no activation";
            const auto* grid = dynamic_cast<WGridPickerCtrl*>(m_combo.GetDropDownWindow());
            ASSERT_NE(grid, nullptr);
            EXPECT_EQ(CSize(grid->GetNoOfColumns(), grid->GetNoOfRows()), CSize(3, 2));
        });
        PressKey(VK_RIGHT);  // the first cell, since none was selected
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
        ASSERT_TRUE(WaitUntil([&] { return !m_combo.IsDroppedDown(); }));

        PressKey(VK_F4);
        ASSERT_TRUE(WaitUntil([&] { return m_combo.IsDroppedDown(); }));
        Click(CenterOf(m_combo.m_hWnd));
        ASSERT_TRUE(WaitUntil([&] { return !m_combo.IsDroppedDown(); }));
    });
    EXPECT_THAT(m_combo.events, testing::ElementsAre("down", "up", "ok 3", "down", "up", "cancel 3"));
    EXPECT_THAT(m_owner.commands, testing::ElementsAre(MAKEWPARAM(kComboId, CBN_SELENDOK),
                                                       MAKEWPARAM(kComboId, CBN_SELENDCANCEL)));
    EXPECT_EQ(m_combo.GetCurSel(), 3);
}

TEST_F(CellCombo, ATemplateMayNameItsClassOnceAnObjectExists) {
    Combo attached;
    const HWND window =
        CreateWindow(WCellComboBox::kClassName, "", WS_CHILD | WS_VISIBLE, 60, 10, 40, 24, m_owner.m_hWnd,
                     reinterpret_cast<HMENU>(13), GetModuleHandle(nullptr), nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(attached.SubclassDlgItem(13, &m_owner));
    attached.InsertCell(-1, 5);
    RunScript([&] {
        Click(CenterOf(window));
        ASSERT_TRUE(WaitUntil([&] { return attached.IsDroppedDown(); }));
        PressKey(VK_ESCAPE);
        ASSERT_TRUE(WaitUntil([&] { return !attached.IsDroppedDown(); }));
    });
    EXPECT_THAT(attached.events, testing::ElementsAre("down", "up", "cancel -1"));
    attached.DestroyWindow();
}

}  // namespace
