/*
 * Drives toolbar buttons by mouse, keyboard and direct calls, and checks the look they are drawn
 * with, the commands the frame receives, and their size and pixels. The fixture sets up one bar
 * with plain buttons, a spacer, a toggle and a radio button. Commands are posted, so tests that
 * cause them by direct calls pump messages before they read the frame's list. Size tests change
 * the bar's style and lay it out again before they measure.
 */
#include "zrvui/toolbars/button.h"

#include "support/canvas.h"
#include "support/toolbar_fixture.h"
#include "utilities/stock_objects.h"
#include "zrvui/core/ui_data.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr UINT kBar = 1;

class Buttons : public ToolBarTest {
protected:
    Buttons() {
        AddDefaultBar(kBar, "Bar", {101, kSpacerCommand, 102, 103, kTestToggle, kTestRadio});
        Start();
    }

    // The cast is to a reference, so asking for an item that is not a button throws std::bad_cast
    // instead of giving null.
    static WZorvaToolBarButton& Button(UINT command) {
        return dynamic_cast<WZorvaToolBarButton&>(Item(command));
    }
    static CSize SizeOf(UINT command, DockPosition side = DockPosition::Top) {
        return Item(command).GetRect(side).Size();
    }

    // The bits of `mask` among those that the button is drawn with.
    static UINT Look(UINT command, UINT mask = kButtonPressed | kButtonChecked) {
        UINT state = 0;
        UINT layout = 0;
        OnUiThread([&] { Button(command).GetButtonAppearenceStyle(state, layout); });
        return state & mask;
    }

    // The argument replaces the bar's whole style, so a bit that is not passed is off afterwards.
    // Item sizes depend on the style and are marked dirty before the update.
    static void SetStyle(UINT style) {
        Bar(kBar).SetTBStyle(style);
        Bar(kBar).SetItemSizeDirty(TRUE);
        Bar(kBar).UpdateToolBar();
    }

    // The length and the height of a text in a font, with the room of an average character at either end.
    static CSize Measure(const char* text, HFONT font) {
        const CClientDC dc(nullptr);
        const ScopedSelect select(dc, font);
        TEXTMETRIC metrics{};
        GetTextMetrics(dc, &metrics);
        return dc.GetTextExtent(text) + CSize(2 * metrics.tmAveCharWidth, 0);
    }
};

TEST_F(Buttons, APressFollowsThePointerAndClicksOnceOnRelease) {
    const CPoint inside = CenterOfItem(102);
    MouseDown(inside);
    EXPECT_EQ(Look(102), kButtonPressed);
    // While the mouse button is held over 103, neither button looks pressed: 102 gives up the look
    // and 103 does not take it over.
    MoveMouse(CenterOfItem(103));
    EXPECT_EQ(Look(102) | Look(103), 0U);
    MoveMouse(inside);
    EXPECT_THAT(Frame().commands, IsEmpty());
    MouseUp();
    EXPECT_EQ(Look(102), 0U);
    // The low word, 0x66, is command 102. The value is written out here, where other tests build
    // it with ButtonCommand.
    EXPECT_THAT(Frame().commands, ElementsAre(0x00020066));
}

TEST_F(Buttons, AnInterruptedPressRaisesTheButtonAndPostsNothing) {
    // Disabling the item comes last, because the other two rounds need 101 to accept a press.
    const std::function<void()> interruptions[] = {
        [] { Bar(kBar).SendMessage(WM_CANCELMODE); },
        [] { ReleaseCapture(); },
        [] { Item(101).EnableItem(FALSE); },
    };
    for (const auto& interrupt : interruptions) {
        MouseDown(CenterOfItem(101));
        ASSERT_EQ(Look(101), kButtonPressed);
        interrupt();
        EXPECT_EQ(Look(101), 0U);
        EXPECT_EQ(GetCapture(), nullptr);
        // The capture is gone by now, so this release must not count as a click. It also frees the
        // mouse button for the next round.
        MouseUp();
    }
    EXPECT_THAT(Frame().commands, IsEmpty());
}

TEST_F(Buttons, AToggleFlipsWithEachClickOfADoubleClick) {
    Click(CenterOfItem(kTestToggle));
    EXPECT_EQ(Button(kTestToggle).GetCheckState(), BST_CHECKED);
    // The toggle is checked already, so it goes off and on again here. If the second half of the
    // double click were ignored, it would end unchecked, with two commands instead of three.
    DoubleClick(CenterOfItem(kTestToggle));
    EXPECT_EQ(Button(kTestToggle).GetCheckState(), BST_CHECKED);
    EXPECT_EQ(Frame().commands, std::vector(3, ButtonCommand(kTestToggle)));
}

TEST_F(Buttons, ACheckedRadioButtonPostsNothing) {
    Click(CenterOfItem(kTestRadio));
    Click(CenterOfItem(kTestRadio));
    EXPECT_EQ(Button(kTestRadio).GetCheckState(), BST_CHECKED);
    EXPECT_THAT(Frame().commands, ElementsAre(ButtonCommand(kTestRadio)));
}

TEST_F(Buttons, ShowsWhatTheHostSaysAndRepaintsOnlyForAChange) {
    // A check of 1 shows as checked and 2 as indeterminate; 7 is neither and looks unchecked.
    Frame().states = {{101, {.check = 1}}, {102, {.enabled = false, .check = 2}}, {103, {.check = 7}}};
    PumpMessages();
    constexpr UINT kMask = ~(kButtonFramed | kButtonFlat | kButtonCentered);
    EXPECT_EQ(Look(101, kMask), kButtonAtRest | kButtonChecked);
    EXPECT_EQ(Look(102, kMask), kButtonAtRest | kButtonIndeterminate | kButtonDisabled);
    EXPECT_EQ(Look(103, kMask), kButtonAtRest);

    // Painting what is pending first empties the update region, so anything found in it later
    // would come from the second update. The host's answers are the same as before, so nothing may
    // be invalidated.
    Bar(kBar).UpdateWindow();
    Bar(kBar).UpdateItems(&Frame(), TRUE);
    EXPECT_FALSE(GetUpdateRect(Bar(kBar), nullptr, FALSE));

    // Under the pointer, the masked look of the checked button becomes the pressed bit alone. The
    // test waits for it, as the change need not be there when the pointer arrives.
    GlideMouse(CenterOfItem(101));
    EXPECT_TRUE(PumpUntil([] { return Look(101, kMask) == kButtonPressed; }));
}

TEST_F(Buttons, TheKeyboardMovesAlongTheBarAndClicks) {
    Frame().states[102].enabled = false;
    PumpMessages();
    Bar(kBar).SetFocusItem(&Item(101));
    // Down does not move along a horizontal bar, so the focus stays on 101. Right then skips the
    // spacer and the disabled 102 and lands on 103.
    PressKey(VK_DOWN);
    EXPECT_EQ(Look(101, kButtonFocused), kButtonFocused);
    PressKey(VK_RIGHT);
    KeyDown(VK_SPACE);
    EXPECT_EQ(Look(103), kButtonPressed);
    KeyUp(VK_SPACE);
    // The first Left goes from 103 back to 101, and the second wraps round to the radio button at
    // the end. Ok is then called on both, but only the one with the focus posts its command.
    PressKey(VK_LEFT);
    PressKey(VK_LEFT);
    Item(101).Ok();
    Item(kTestRadio).Ok();
    PumpMessages();
    EXPECT_THAT(Frame().commands, ElementsAre(ButtonCommand(103), ButtonCommand(kTestRadio)));
}

TEST_F(Buttons, ASlideClicksOnlyTheButtonItEndsOn) {
    const CPoint end = Item(103).GetRect(DockPosition::Current).CenterPoint();
    for (const UINT command : {102, 103}) {
        // Both rounds use a point on 103. Button 102 is pressed as well, but its release posts
        // nothing because the point lies outside it.
        Item(command).OnTBPianoDown(MK_LBUTTON, end);
        EXPECT_EQ(Look(command), kButtonPressed);
        Item(command).OnTBPianoUp(0, end);
        EXPECT_EQ(Look(command), 0U);
    }
    PumpMessages();
    EXPECT_THAT(Frame().commands, ElementsAre(ButtonCommand(103)));
}

TEST_F(Buttons, TheSizeFollowsTheStyleAndTheText) {
    constexpr char kText[] = "Long caption";
    const CSize line = Measure(kText, GetZrvUiData()->GetDialogFont());
    const CSize turned = Measure(kText, GetZrvUiData()->GetBottomToTopFont());
    // On a side the text is turned, so its length sets the height. If it were 80 long on top, text
    // alone would give 80 by 22, and with an image beside it 80 + 27 = 107 by 22.
    const struct {
        UINT style;
        CSize top, left;
    } cases[] = {
        {kBarLargeButtons | kBarImageOnly, {32, 30}, {32, 30}},
        {kBarSmallButtons | kBarTextOnly, {line.cx, 22}, {turned.cy + 2, turned.cx}},
        {kBarSmallButtons | kBarImageAndText, {line.cx + 27, 22}, {24, turned.cx + 22}},
        {kBarHugeButtons | kBarImageAndText | kBarTextBelowImage,
         {line.cx, line.cy + 41},
         {turned.cy + 40, turned.cx}},
    };
    Item(101).SetItemText(kText);
    for (const auto& test : cases) {
        SetStyle(test.style);
        EXPECT_EQ(SizeOf(101), test.top) << std::hex << test.style;
        EXPECT_EQ(SizeOf(101, DockPosition::Left), test.left) << std::hex << test.style;
    }
    // Only 101 was given a text. The bar still has the last style of the loop, so 40 is the width
    // of a huge button with this short text.
    EXPECT_EQ(Button(102).GetButtonText(), "[]");
    EXPECT_EQ(SizeOf(102).cx, 40);
}

TEST_F(Buttons, TextStaysInsideTheButtonOnEverySide) {
    const ScopedButtonColors colors;
    WZorvaToolBarButton& button = Button(101);
    button.SetItemText("HELLO");
    for (const UINT style : {kBarTextOnly, kBarImageAndText, kBarImageAndText | kBarTextBelowImage}) {
        SetStyle(kBarFlat | kBarSmallButtons | style);
        for (const DockPosition side : {DockPosition::Top, DockPosition::Left, DockPosition::Right}) {
            SCOPED_TRACE(testing::Message() << std::hex << style << " on side " << static_cast<int>(side));
            button.SetOrientation(side);
            button.SetPosition({20, 20});
            CRect rect = button.GetRect(side);
            Canvas face({120, 120});
            button.Draw(&face.DC());
            const CRect text = face.BoundsOf(RGB(0, 0, 0));
            // The intersection equals the bounds only if no black pixel lies outside the button.
            EXPECT_EQ(text & rect, text);
            EXPECT_EQ(text.Width() > text.Height(), side == DockPosition::Top);

            Canvas plain({120, 120});
            button.DrawTextButton(&plain.DC(), &rect, kButtonFlat);
            // Only the sizes are compared, so the two ways of drawing may place the text
            // differently.
            EXPECT_EQ(plain.BoundsOf(RGB(0, 0, 0)).Size(), text.Size());
        }
    }
}

TEST_F(Buttons, ChoosingATextModeInTheMenuIsAChangeToSave) {
    const CPoint point = CenterOfItem(101);
    EXPECT_FALSE(Item(101).OnTBContextMenu(point));

    // Cleared here, so that the flag seen after the menu comes from the choice made in it.
    Manager().SetToolbarDirtyFlag(FALSE);
    WZorvaToolBar::SetCustomizeMode(TRUE);
    // The menu holds up the call until something is chosen, so the key press has to come from a
    // script that runs meanwhile.
    RunScriptDuring([&] { EXPECT_TRUE(Item(101).OnTBContextMenu(point)); }, [] { PressKey('T'); });
    EXPECT_TRUE(Button(101).IsButtonTextShown());
    EXPECT_TRUE(Manager().AreToolbarsDirty());

    Bar(kBar).SetTBStyle(Bar(kBar).GetTBStyle() | kBarReadOnly);
    EXPECT_FALSE(Item(101).OnTBContextMenu(point));
    // The mode belongs to the class and not to one bar, so it is switched off before the test
    // ends.
    WZorvaToolBar::SetCustomizeMode(FALSE);
}

TEST_F(Buttons, ASpacerIsEtchedOnlyOnAFlatBar) {
    const ScopedButtonColors colors;
    CTLCLASS_ColorChange();
    WZorvaToolBarItem& spacer = Item(kSpacerCommand);
    const auto draw = [&](DockPosition side) {
        spacer.SetOrientation(side);
        spacer.SetPosition({0, 0});
        spacer.SetItemSize(6, 22);
        // Only the top left 4 by 5 pixels of the item are captured. They take in the pair of
        // etched lines: columns 2 and 3 on top, rows 3 and 4 on a side.
        Canvas canvas({4, 5});
        spacer.Draw(&canvas.DC());
        return canvas.Picture();
    };
    EXPECT_EQ(draw(DockPosition::Top), "__s_\n__sw\n__sw\n__sw\n__sw\n");
    EXPECT_EQ(draw(DockPosition::Left), "____\n____\n____\nssss\nwwww\n");
    SetStyle(kBarSmallButtons);
    EXPECT_EQ(draw(DockPosition::Top), "____\n____\n____\n____\n____\n");
}

}  // namespace
