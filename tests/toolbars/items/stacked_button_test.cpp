/*
 * Checks a button that is split into an upper and a lower half with a command for each, and its
 * radio variant. The fixture puts one of both kinds on a bar; the tests press, check and hover
 * over the halves. What is down is read from pixels of a drawn item, and what was sent from the
 * commands that the frame received.
 */
#include "zrvui/toolbars/stacked_button.h"

#include "support/canvas.h"
#include "support/toolbar_fixture.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr UINT kStackedRadio = 210;

class StackedButtons : public ToolBarTest {
protected:
    StackedButtons() {
        m_itemTable.push_back({kStackedRadio, 0, WTBStackedRadioButton::ConstructItem});
        AddDefaultBar(1, "Bar", {kTestStacked, kStackedRadio});
        Start();
    }

    // The item is 26 high and its halves meet at 13, so 5 pixels above or below the centre is well
    // inside a half.
    static CPoint Upper(UINT command) { return CenterOfItem(command) - CSize(0, 5); }
    static CPoint Lower(UINT command) { return CenterOfItem(command) + CSize(0, 5); }

    // Whether the upper and the lower half are drawn down.
    static std::pair<bool, bool> HalvesDown(UINT command) {
        const CRect rect = Item(command).GetRect(DockPosition::Current);
        Canvas canvas(CSize(rect.BottomRight()));
        Item(command).Draw(&canvas.DC());
        // A half that is down has the shadow colour along its left edge. The samples lie 3 pixels
        // inside the item, clear of its corners.
        const auto isDown = [&](int y) { return canvas.At(rect.left, y) == GetSysColor(COLOR_BTNSHADOW); };
        return {isDown(rect.top + 3), isDown(rect.bottom - 3)};
    }
};

TEST_F(StackedButtons, EachHalfPostsItsOwnCommandWhenReleasedWhereItWasPressed) {
    Drag(Upper(kTestStacked), Lower(kTestStacked));
    EXPECT_THAT(Frame().commands, IsEmpty());

    MouseDown(Upper(kTestStacked));
    MoveMouse(Lower(kTestStacked));
    // While the button is held, leaving the pressed half raises it without pressing the other;
    // coming back presses it again, and the release then counts.
    EXPECT_EQ(HalvesDown(kTestStacked), std::pair(false, false));
    MoveMouse(Upper(kTestStacked));
    EXPECT_EQ(HalvesDown(kTestStacked), std::pair(true, false));
    MouseUp();
    Click(Lower(kTestStacked));
    EXPECT_THAT(Frame().commands, ElementsAre(ButtonCommand(203), ButtonCommand(204)));
}

TEST_F(StackedButtons, OnlyRadioHalvesExcludeEachOther) {
    Item(kTestStacked).CheckItem(kStackedUpperOn);
    Item(kTestStacked).CheckItem(kStackedLowerOn);
    EXPECT_EQ(HalvesDown(kTestStacked), std::pair(true, true));

    Click(Upper(kStackedRadio));
    Click(Lower(kStackedRadio));
    EXPECT_EQ(HalvesDown(kStackedRadio), std::pair(false, true));
    // Switching off the lower radio half switches on the upper one, so one of the two stays down.
    Item(kStackedRadio).CheckItem(kStackedLowerOff);
    EXPECT_EQ(HalvesDown(kStackedRadio), std::pair(true, false));
}

TEST_F(StackedButtons, EachHalfIsATooltipPart) {
    WZorvaToolBarItem& item = Item(kTestStacked);
    const CPoint origin = Bar(1).ClientToScreen(item.GetRect(DockPosition::Current).TopLeft());
    CRect part;
    EXPECT_EQ(item.OnTBHitTest(Upper(kTestStacked), &part), 1);
    // Parts are reported in screen coordinates: the upper one is 0 to 13 and the lower one 13 to
    // 26, moved by the item's origin. The radio button answers as a whole.
    EXPECT_EQ(part, CRect(0, 0, 24, 13) + origin);
    EXPECT_EQ(item.OnTBHitTest(Lower(kTestStacked), &part), 2);
    EXPECT_EQ(part, CRect(0, 13, 24, 26) + origin);
    EXPECT_EQ(item.OnTBHitTest(Upper(kStackedRadio), &part), kWholeItem);
}

}  // namespace
