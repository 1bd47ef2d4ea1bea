/*
 * Drives a toolbar item that lays out several spin boxes in columns, with an optional unit column
 * they share and a pair of arrows that act on the value last edited. The first test works on the
 * data source alone. The others use a fixture that puts two such items on a bar, one with the
 * shared unit and one without, then clicks and types into the real windows. Each Editor gives its
 * spins known start values and logs the entries reported as changed, so tests can compare values,
 * units, focus and notifications.
 */
#include <algorithm>

#include "support/input.h"
#include "support/toolbar_fixture.h"
#include "utilities/units.h"
#include "zrvui/palettes/multi_spin.h"

namespace {

constexpr UINT kShared = 641;
constexpr UINT kOwnUnits = 642;
constexpr UINT kTips = 30001;
constexpr int kUnits[] = {kUnitMillimetres, kUnitInches, kUnitPixels};

// Value n starts at 10 n millimetres.
class Editor : public WTBMultiSpinCtrlWnd {
public:
    // The style decides the columns: three values, the unit and the arrows make five with
    // kSharedUnit, and four are left with 0.
    explicit Editor(DWORD style = kSharedUnit) {
        m_style = style;
        SetMultiSCToolTipID(kTips);
    }

    using WMultiSpinCtrlWnd::ValueColumn;

protected:
    void InitializeSpinCtrl(UINT entry) override {
        // The cast gives null for an entry without a control as well as for a control of another
        // type; such an entry is passed over.
        auto* spin = dynamic_cast<WUnitSpinBase*>(GetSpinCtrl(entry));
        // The 3 is the length of kUnits and has to change with it. Entry 1 starts at 10, entry 3
        // at 30.
        if (spin) spin->Initialize(0, 1000, 10.0 * entry, kUnits, 3, 1, kUnitMillimetres);
    }

    int OnSCNChanged(UINT entry) override {
        changed.push_back(entry);
        return 0;
    }

public:
    std::vector<UINT> changed;
};

TEST(MultiSpinData, KeepsItsEntriesAndTheirUnit) {
    // Entries count from 1, so a source of two accepts 1 and 2 and refuses 0 and 3.
    WMultiSpinCtrlDataSrc source(2);
    WMultiSpinData data{5, kUnitPixels};
    EXPECT_TRUE(source.SetSpinData(2, data));
    EXPECT_FALSE(source.SetSpinData(3, data));
    EXPECT_FALSE(source.SetSpinData(0, data));
    // The -1 shows that a refused read leaves the output untouched.
    WMultiSpinData out{-1, -1};
    EXPECT_FALSE(source.GetSpinData(3, out));
    EXPECT_EQ(out.m_dValue, -1);
    ASSERT_TRUE(source.GetSpinData(2, out));
    EXPECT_EQ(out.m_dValue, 5);
    EXPECT_EQ(out.m_nUnit, kUnitPixels);

    // A common unit stands for every entry's, and takes what is written.
    source.SetCommonUnit(TRUE, kUnitInches);
    source.GetSpinData(1, out);
    EXPECT_EQ(out.m_nUnit, kUnitInches);
    source.SetSpinData(1, {1, kUnitPoints});
    source.GetSpinData(2, out);
    EXPECT_EQ(out.m_nUnit, kUnitPoints);
    // Entry 2 gets its pixels back: the common unit covered the entry's own unit without
    // overwriting it.
    source.SetCommonUnit(FALSE, 0);
    source.GetSpinData(2, out);
    EXPECT_EQ(out.m_nUnit, kUnitPixels);
}

class MultiSpin : public ToolBarTest {
protected:
    MultiSpin() {
        // The second item needs a constructor argument, hence the lambda in place of
        // NewToolBarItem.
        m_itemTable.insert(m_itemTable.end(),
                           {{kShared, 0, NewToolBarItem<Editor>},
                            {kOwnUnits, 0, []() -> WZorvaToolBarItem* { return new Editor(0); }}});
        AddDefaultBar(1, "Values", {kFirstTestButton, kShared, kOwnUnits});
        Start();
    }

    static Editor& TheEditor(UINT command = kShared) { return dynamic_cast<Editor&>(Item(command)); }
    // The pointer is dereferenced before the cast, so pass only an entry that has a control.
    static WUnitSpinBase& Spin(UINT entry, UINT command = kShared) {
        return dynamic_cast<WUnitSpinBase&>(*TheEditor(command).GetSpinCtrl(entry));
    }
    // Columns count from 0 while entries count from 1: column 1 holds entry 2. The result is in
    // screen coordinates, as Click expects.
    static CPoint CellCenter(int column, UINT command = kShared) {
        Editor& editor = TheEditor(command);
        return editor.ClientToScreen(editor.GetCellRect(column, 0).CenterPoint());
    }
};

TEST_F(MultiSpin, ValuesShareOneUnitThatTheUserCanChange) {
    Editor& editor = TheEditor();
    ASSERT_EQ(editor.GetColumnCount(), 5);
    EXPECT_EQ(editor.GetSpinCtrl(4), nullptr);
    EXPECT_EQ(editor.GetSpinCtrl(0), nullptr);
    for (const UINT entry : {1u, 2u, 3u}) {
        EXPECT_EQ(Spin(entry).GetUnit(), kUnitMillimetres) << entry;
        EXPECT_DOUBLE_EQ(Spin(entry).GetValue(), 10.0 * entry);
    }
    // The columns fill the window.
    EXPECT_EQ(editor.GetCellRect(4, 0).right, editor.GetClientRect().right);

    const CPoint second = CellCenter(1);
    RunScript([&] {
        Click(second);
        OnUiThread([&] { EXPECT_EQ(::GetFocus(), Spin(2).m_hWnd); });
        PressKeys({VK_SHIFT, VK_F10});
        // #32768 is the window class of menus. Without the wait the arrow keys could come too
        // early and spin the value instead.
        EXPECT_TRUE(WaitUntil([] { return IsWindowVisible(FindWindowA("#32768", nullptr)); }));
        PressKey(VK_DOWN);
        // The second Down reaches inches, the second unit in kUnits.
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
    });
    for (const UINT entry : {1u, 2u, 3u}) {
        EXPECT_EQ(Spin(entry).GetUnit(), kUnitInches) << entry;
        // The number is converted and the length kept: 10 mm becomes about 0.394 in and reads back
        // as 10 mm within rounding.
        EXPECT_NEAR(Spin(entry).GetValue(kUnitMillimetres), 10.0 * entry, 1e-9);
    }
    WMultiSpinData data;
    editor.GetDataSource()->GetSpinData(3, data);
    EXPECT_EQ(data.m_nUnit, kUnitInches);
}

TEST_F(MultiSpin, WithoutASharedUnitEachValueKeepsItsOwn) {
    Editor& editor = TheEditor(kOwnUnits);
    EXPECT_EQ(editor.GetColumnCount(), 4);
    Spin(1, kOwnUnits).SetUnit(kUnitPixels);
    EXPECT_EQ(Spin(2, kOwnUnits).GetUnit(), kUnitMillimetres);

    // A style that is already set changes nothing; another one rebuilds the columns.
    WCtrlColumn* first = editor.GetColumn(0);
    EXPECT_FALSE(editor.SetStyle(0));
    EXPECT_EQ(editor.GetColumn(0), first);
    // SetStyle returns false here as well, so the rebuild shows only in the columns themselves.
    EXPECT_FALSE(editor.SetStyle(WMultiSpinCtrlWnd::kSharedUnit));
    EXPECT_EQ(editor.GetColumnCount(), 5);
    EXPECT_NE(editor.GetSpinCtrl(1), nullptr);
    EXPECT_EQ(dynamic_cast<WLinkedSpinCtrl&>(*editor.GetSpinCtrl(3)).GetEntryIndex(), 3u);
}

TEST_F(MultiSpin, TypingAndTabMoveThroughTheValuesAndTheArrowsSpinTheCurrentOne) {
    Editor& editor = TheEditor();
    const CPoint first = CellCenter(0);
    Click(first);
    ASSERT_EQ(::GetFocus(), Spin(1).m_hWnd);
    TypeText("25");
    PressKey(VK_TAB);
    EXPECT_DOUBLE_EQ(Spin(1).GetValue(), 25);
    EXPECT_EQ(::GetFocus(), Spin(2).m_hWnd);
    EXPECT_EQ(editor.changed, std::vector<UINT>{1});
    PressKey(VK_TAB);
    EXPECT_EQ(::GetFocus(), Spin(3).m_hWnd);
    // At the last value OnTab(TRUE) returns false and leaves the focus alone, which is why the
    // step back lands on entry 2.
    EXPECT_FALSE(editor.OnTab(TRUE));
    EXPECT_TRUE(editor.OnTab(FALSE));
    EXPECT_EQ(::GetFocus(), Spin(2).m_hWnd);

    // Esc puts back what was typed over, Enter takes it, and the arrow keys spin.
    TypeText("99");
    PressKey(VK_ESCAPE);
    EXPECT_DOUBLE_EQ(Spin(2).GetValue(), 20);
    Click(CellCenter(2));
    TypeText("31");
    PressKey(VK_RETURN);
    EXPECT_DOUBLE_EQ(Spin(3).GetValue(), 31);
    Click(CellCenter(2));
    PressKey(VK_UP);
    EXPECT_DOUBLE_EQ(Spin(3).GetValue(), 32);

    // The arrows act on the value last edited.
    Click(first + CSize(0, 0));
    const CRect arrows = editor.GetCellRect(editor.GetSpinnerColumn(), 0);
    // The column holds both arrows, one above the other; three pixels below its top is surely the
    // upper one, while the centre lies between them.
    const CPoint up = editor.ClientToScreen(CPoint(arrows.CenterPoint().x, arrows.top + 3));
    Click(up);
    EXPECT_DOUBLE_EQ(Spin(1).GetValue(), 26);
    EXPECT_EQ(editor.GetCurrentSpin(), editor.GetSpinCtrl(1));
}

TEST_F(MultiSpin, TheFocusStartsAtTheLastValueWithShift) {
    Editor& editor = TheEditor();
    // SetItemFocus looks at the Shift key itself, so the key has to be down during the call.
    WithKeyHeld(VK_SHIFT, [&] { OnUiThread([&] { editor.SetItemFocus(); }); });
    EXPECT_EQ(::GetFocus(), Spin(3).m_hWnd);
    editor.SetItemFocus();
    EXPECT_EQ(::GetFocus(), Spin(1).m_hWnd);
}

TEST_F(MultiSpin, EachValueAndTheUnitHaveATip) {
    Editor& editor = TheEditor();
    CRect cell;
    // The hit test answers with the entry number over a value and with a code of its own over the
    // unit; GetToolTipText takes the same numbers. The cell comes back in screen coordinates.
    EXPECT_EQ(editor.OnTBHitTest(CellCenter(0), &cell), 1);
    EXPECT_EQ(cell, editor.ClientToScreen(editor.GetCellRect(0, 0)));
    EXPECT_EQ(editor.OnTBHitTest(CellCenter(3), &cell), kMultiSpinUnitTip);
    EXPECT_EQ(editor.OnTBHitTest(CellCenter(4), &cell), kWholeItem);
    CString tip;
    editor.GetToolTipText(tip, 1);
    EXPECT_EQ(tip, "Left");
    editor.GetToolTipText(tip, kMultiSpinUnitTip);
    EXPECT_EQ(tip, "Unit");
}

}  // namespace
