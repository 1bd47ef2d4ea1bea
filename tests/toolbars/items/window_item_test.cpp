/*
 * Checks toolbar items that are real child windows: combo, edit, slider and progress bar. A
 * template gives such an item a host's behaviour, creating the window and exchanging its text with
 * a stored value, and small subclasses add labels, event notes and the consuming of notifications.
 * The tests start a bar with some of these items and drive them by mouse, keys and messages. They
 * compare the item's rectangle with that of its window, follow keyboard input and see what happens
 * on docking, hiding and restarting.
 */
#include "i18n/language.h"
#include "support/canvas.h"
#include "tests/toolbars/storage/bar_file_fixture.h"
#include "utilities/platform_info.h"

namespace {

constexpr UINT kCombo = 401;
constexpr UINT kEdit = 402;  // Has labels, and button 101 as its companion.
constexpr UINT kSlider = 403;
constexpr UINT kProgress = 404;
constexpr UINT kHoverCombo = 405;
constexpr UINT kBar = 1;
constexpr int kWidth = 80;
constexpr int kBitmapLabelWidth = 16;

// Holds a value as a host would: Ok takes the window's text, Cancel and the update pass put the value back.
template <class Kind>
class Hosted : public Kind {
public:
    Hosted() { this->SetDefaultDimensions(kWidth, 21, kWidth, 21); }

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override {
        // List styles and entries exist for a combo alone, so this branch must not be compiled for
        // the other kinds.
        if constexpr (std::is_base_of_v<CComboBox, Kind>) {
            this->Create(WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWN, this->m_horzRect, bar, this->GetID());
            // The last entry is wider than the field, which lets a test see that the dropped list
            // is widened to fit.
            for (const char* entry : {"one", "two", "an entry much wider than the combo"})
                this->AddString(entry);
        } else {
            this->Create(WS_VISIBLE, this->m_horzRect, bar, this->GetID());
        }
        // WS_VISIBLE was asked for, but the item's window must still be hidden at this point; the
        // base call below comes after that check.
        EXPECT_FALSE(this->GetStyle() & WS_VISIBLE);
        Kind::CreateZorvaToolBarItem(bar, data);
    }

    void Ok() override {
        ++oks;
        value = this->GetWindowText();
    }
    void Cancel() override { UpdateItem(); }
    void UpdateItem() override {
        // Comparing first avoids needless work: setting the same text again would still send a
        // change notification and lose the caret's place.
        if (this->GetWindowText() != value) this->SetWindowText(value);
    }

    CString value = "old";
    int oks = 0;
};

using Combo = Hosted<WZorvaToolBarCombo>;
using HoverCombo = Hosted<WTBHoverTimerCombo>;

class Edit : public Hosted<WZorvaToolBarEdit> {
public:
    // One label is a text, whose width depends on the font, the other a bitmap of known width, so
    // both ways of measuring are covered.
    Edit() {
        m_labels[kLabelBefore].text = "Name:";
        m_labels[kLabelAfter].bitmap = CRect(0, 0, kBitmapLabelWidth, 16);
    }

    // An answer other than 0 consumes the notification and keeps it from the owner.
    int OnENChange() override { return consumeChanges; }
    int LabelWidth() const { return m_labels[kLabelBefore].size.cx; }

    bool consumeChanges = false;
};

class Slider : public Hosted<WZorvaToolBarSlider> {
public:
    Slider() { m_hasEdit = TRUE; }

    void SetItemFont(HFONT font) override {
        // The upper end of 100 is what a typed 250 is brought back to, and the negative lower end
        // lets a test set -1.
        SetRange(-1000, 100);
        Hosted::SetItemFont(font);
    }
    int OnTBThumbPosition() override { return Note("position"); }
    int OnTBLineUp() override { return Note("line up"); }
    int OnTBEndTrack() override { return Note("end"); }
    CEdit& Box() { return *m_edit; }

    std::string events;

private:
    // Events are strung together in the order in which they come. The 1 tells the caller that the
    // event was handled.
    int Note(const std::string& event) {
        events += event + ';';
        return 1;
    }
};

class WindowItems : public BarFileTest {
protected:
    WindowItems() {
        m_itemTable.insert(m_itemTable.end(), {{kCombo, 0, NewToolBarItem<Combo>},
                                               {kEdit, 101, NewToolBarItem<Edit>},
                                               {kSlider, 0, NewToolBarItem<Slider>},
                                               {kProgress, 0, NewToolBarItem<Hosted<WZorvaToolBarProgress>>},
                                               {kHoverCombo, 0, NewToolBarItem<HoverCombo>}});
    }

    void StartWith(const std::vector<UINT>& commands) {
        // Default bars have to be registered before Start.
        AddDefaultBar(kBar, "Fields", commands);
        Start();
    }

    static Combo& TheCombo() { return dynamic_cast<Combo&>(Item(kCombo)); }
    static Edit& TheEdit() { return dynamic_cast<Edit&>(Item(kEdit)); }
    static Slider& TheSlider() { return dynamic_cast<Slider&>(Item(kSlider)); }
    // This is the whole item in bar coordinates, with labels or edit box included, while InBar
    // below gives a single window in the same coordinates. The difference between them is the room
    // for the extras.
    static CRect RectOf(UINT command) { return Item(command).GetRect(DockPosition::Current); }
    static CRect InBar(const CWnd& window) { return Bar(kBar).ScreenToClient(window.GetWindowRect()); }

    static void TypeOver(CEdit& box, const char* text) {
        // The click brings the focus; selecting everything then makes the typed text replace what
        // was there.
        Click(CenterOf(box));
        box.SetSel(0, -1);
        TypeText(text);
    }
};

TEST_F(WindowItems, LabelsStandAroundTheWindowAndCountInItsLength) {
    StartWith({kEdit});
    Edit& edit = TheEdit();
    // A gap of 2 pixels separates a label from the window.
    const int before = edit.LabelWidth() + 2;
    const int after = kBitmapLabelWidth + 2;
    ASSERT_GT(edit.LabelWidth(), 0);

    edit.SetPosition(CPoint(100, 0));
    edit.SetItemLength(200);
    // The item covers 100 to 300. The window begins behind the text label and its gap, and ends at
    // 300 - 18 = 282, before the bitmap and its gap.
    EXPECT_EQ(InBar(edit), CRect(100 + before, 0, 300 - after, 21));
    EXPECT_EQ(RectOf(kEdit), CRect(100, 0, 300, 21));
    // The minimum counts the two labels without their gaps and without any room for the window.
    EXPECT_EQ(edit.GetMinimumLength(), edit.LabelWidth() + kBitmapLabelWidth);
    // The rectangle for a side keeps its own width: neither the length of 200 nor the labels
    // change it.
    EXPECT_EQ(edit.GetRect(DockPosition::Left).Width(), kWidth);

    for (const int color : {COLOR_BTNTEXT, COLOR_GRAYTEXT}) {
        edit.EnableItem(color == COLOR_BTNTEXT);
        // The canvas ends where the window begins, so the pixels looked at belong to the label in
        // front. It is black or grey text, depending on whether the item is enabled.
        Canvas canvas(CSize(100 + before, 21));
        edit.Draw(&canvas.DC());
        EXPECT_GE(canvas.BoundsOf(GetSysColor(color)).left, 100) << color;
    }
}

TEST_F(WindowItems, EnterAndEscEndTheEntryTabMovesOnAndTheIdlePassLeavesTypingAlone) {
    StartWith({kEdit, kCombo});
    Edit& edit = TheEdit();
    Combo& combo = TheCombo();
    // The item and the box that takes the typing are passed separately: for the edit they are one
    // window, for the combo the box is its child.
    const auto check = [](auto& item, CEdit& box) {
        const int oks = item.oks;
        TypeOver(box, "typed");
        // Pumping lets the idle pass run, which calls UpdateItem and would put the old value back
        // if the item did not have the focus.
        PumpMessages();
        EXPECT_EQ(box.GetWindowText(), "typed") << "the idle pass waits while the user types";
        PressKey(VK_RETURN);
        EXPECT_EQ(item.value, "typed");
        EXPECT_EQ(item.oks, oks + 1);
        EXPECT_FALSE(item.ItemHasFocus());

        TypeOver(box, "dropped");
        // Esc drops the entry: the text returns to the value that Enter stored before.
        PressKey(VK_ESCAPE);
        EXPECT_EQ(box.GetWindowText(), "typed");
        EXPECT_EQ(item.value, "typed");
    };
    check(edit, edit);
    check(combo, *combo.GetComboEdit());

    edit.SetFocus();
    PressKey(VK_TAB);
    EXPECT_TRUE(combo.ItemHasFocus());
    EXPECT_FALSE(edit.ItemHasFocus());
}

TEST_F(WindowItems, AWidthSetWhileCustomizingComesBackAfterARestart) {
    StartWith({kProgress, kCombo});
    WZorvaToolBar::SetCustomizeMode(TRUE);
    // A failed assertion leaves the test early, and the mode must not stay on for the tests that
    // follow.
    const ScopeExit endCustomizing([] { WZorvaToolBar::SetCustomizeMode(FALSE); });
    const CRect item = Bar(kBar).ClientToScreen(RectOf(kProgress));
    WZorvaToolBar::SelectItem(&Item(kProgress), TRUE);
    // Within the resize edge, but inside the window's client area.
    const CPoint edge = item.BottomRight() - CSize(3, 5);
    RunScript([&] {
        MouseDown(edge);
        // The press is 3 pixels inside the right edge and the pointer moves by 33, so it ends 30
        // beyond the old edge. Hence the width of 80 + 30.
        GlideMouse(edge + CSize(33, 0));  // The edge follows the pointer.
        MouseUp();
    });
    WZorvaToolBar::SetCustomizeMode(FALSE);
    ASSERT_EQ(RectOf(kProgress).Width(), kWidth + 30);

    Restart();
    EXPECT_EQ(RectOf(kProgress).Width(), kWidth + 30);
    // The stored width has to reach the window as well as the item's rectangle.
    EXPECT_EQ(InBar(dynamic_cast<CWnd&>(Item(kProgress))).Width(), kWidth + 30);
}

TEST_F(WindowItems, DraggingALabelMovesTheBar) {
    StartWith({kEdit});
    // This point lies on the text label, which belongs to the bar and not to the edit window, so
    // the press can start a drag of the bar.
    const CPoint label = Bar(kBar).ClientToScreen(RectOf(kEdit).TopLeft() + CSize(4, 8));
    RunScript([&] { Drag(label, label + CSize(100, 200)); });
    EXPECT_TRUE(Bar(kBar).IsFloating());
}

TEST_F(WindowItems, ANotificationReachesTheOwnerUnlessTheItemConsumesIt) {
    StartWith({kCombo, kEdit});
    // Matches the id and the notification code together, so other commands of the same item do not
    // count.
    const auto heard = [this](UINT id, int code) {
        return std::ranges::count(Frame().commands, MAKEWPARAM(id, code));
    };
    // Starting the bar may already have sent notifications; the count begins from here.
    Frame().commands.clear();
    TheEdit().SetWindowText("heard");
    TheEdit().consumeChanges = true;
    TheEdit().SetWindowText("kept");
    // Two changes were made, but the second one was consumed by the item.
    EXPECT_EQ(heard(kEdit, EN_CHANGE), 1);

    const CPoint arrow = TheCombo().ClientToScreen(CRect(TheCombo().GetParts().rcButton).CenterPoint());
    Click(arrow);
    const HWND list = TheCombo().GetParts().hwndList;
    const CRect rows = CWnd::FromHandle(list)->GetClientRect();
    // All three entries are in view at once, and the list is wider than the 80 pixels of its
    // field.
    EXPECT_EQ(rows.Height(), 3 * TheCombo().SendMessage(CB_GETITEMHEIGHT));
    EXPECT_GT(rows.Width(), kWidth);
    GlideMouse(CenterOf(list));
    Click(CenterOf(list));
    EXPECT_EQ(TheCombo().oks, 1);
    // The item takes the end of the selection itself and answers it with Ok, so the owner hears of
    // the changed selection but not of this.
    EXPECT_EQ(heard(kCombo, CBN_SELENDOK), 0);
    EXPECT_EQ(heard(kCombo, CBN_SELCHANGE), 1);
}

TEST_F(WindowItems, AFlatFieldShowsItsEdgeOnlyUnderThePointer) {
    StartWith({kCombo, kEdit});
    ASSERT_TRUE(Bar(kBar).IsFlat());
    const auto isFlat = [](const CWnd& field) {
        // A window DC includes the border, so the pixel in the top row is part of the edge. In the
        // face colour the edge cannot be told from the bar.
        return GetPixel(CWindowDC(&field), 5, 0) == GetSysColor(COLOR_BTNFACE);
    };
    for (const CWnd* field : std::initializer_list<CWnd*>{&TheCombo(), &TheEdit()}) {
        EXPECT_TRUE(isFlat(*field));
        MoveMouse(CenterOf(*field));
        // The edge changes while messages are handled, not at once with the pointer, so the test
        // has to wait for it.
        EXPECT_TRUE(PumpUntil([&] { return !isFlat(*field); }));
        MoveMouse(CenterOf(Frame()));
        EXPECT_TRUE(PumpUntil([&] { return isFlat(*field); }));
    }
}

TEST_F(WindowItems, AHoverComboIsDownWhileThePointerRestsOnIt) {
    StartWith({kHoverCombo});
    auto& combo = dynamic_cast<HoverCombo&>(Item(kHoverCombo));
    MoveMouse(CenterOf(combo));
    ASSERT_TRUE(PumpUntil([&] { return combo.GetDroppedState(); }));
    MoveMouse(CenterOf(Frame()));
    EXPECT_TRUE(PumpUntil([&] { return !combo.GetDroppedState(); }));
    // Leaving the combo closes the list without a choice, so nothing may be taken over.
    EXPECT_EQ(combo.oks, 0);
}

TEST_F(WindowItems, FullWidthDigitsAreNarrowedAndALoneLeadByteIsKept) {
    StartWith({kCombo});
    GetLanguageOverrides().codePage = 932;
    CEdit& box = *TheCombo().GetComboEdit();
    box.SetWindowText("\x82\x50\x82\xA0");  // A full-width 1, and a syllable.
    // Positions count bytes: the text is two characters of two bytes, and 4 is its end.
    box.SetSel(4, 4);
    box.SendMessage(WM_CHAR, 0x82);
    // The two bytes of the wide digit have become one "1", the syllable keeps its two, and the
    // lone lead byte stands last, neither lost nor joined to a neighbour.
    EXPECT_EQ(box.GetWindowText(), "1\x82\xA0\x82");
    // Setting a text clears the modified flag, so the character must have set it.
    EXPECT_TRUE(box.GetModify());
}

TEST_F(WindowItems, TheSliderAndItsEditFollowEachOther) {
    StartWith({kSlider});
    Slider& slider = TheSlider();
    // Slider and edit share the item: 2 pixels lie between them, and the edit ends where the item
    // does.
    EXPECT_EQ(InBar(slider.Box()).left, InBar(slider).right + 2);
    EXPECT_EQ(InBar(slider.Box()).right, RectOf(kSlider).right);

    // The letter is not accepted, which leaves 250. That is above the range, but it is corrected
    // to 100 only when the box loses the focus.
    TypeOver(slider.Box(), "2x50");
    EXPECT_EQ(slider.Box().GetWindowText(), "250");
    Frame().SetFocus();
    EXPECT_EQ(slider.Box().GetWindowText(), "100");

    slider.Box().SetFocus();
    // On a trackbar, line up goes towards the lower end, so the Up key in the box takes 100 to 99.
    PressKey(VK_UP);
    EXPECT_EQ(slider.Box().GetWindowText(), "99");
    EXPECT_EQ(slider.events, "position;line up;end;");

    slider.SetPos(-1);
    EXPECT_EQ(slider.Box().GetWindowText(), "-1");
    // SetPos sends this message with TRUE for a redraw. With FALSE the position changes quietly
    // and the box keeps its -1.
    slider.SendMessage(TBM_SETPOS, FALSE, 7);
    EXPECT_EQ(slider.Box().GetWindowText(), "-1");
}

TEST_F(WindowItems, OnASideTheCompanionShowsAndTheSliderLosesItsEdit) {
    StartWith({kEdit, kSlider});
    WZorvaToolBar::DockToolBar(kBar, DockPosition::Left, -1, -1);
    // The edit is too wide for a side, so its companion, button 101, takes its place. The slider
    // stays without its box.
    EXPECT_EQ(CommandsOf(Bar(kBar)), Commands({101, kSlider}));
    EXPECT_FALSE(TheEdit().IsWindowVisible());
    EXPECT_FALSE(TheSlider().Box().IsWindowVisible());
    // Without the box the slider's window fills the whole item.
    EXPECT_EQ(RectOf(kSlider), InBar(TheSlider()));

    WZorvaToolBar::DockToolBar(kBar, DockPosition::Top, -1, -1);
    EXPECT_TRUE(TheEdit().IsWindowVisible());
    EXPECT_TRUE(TheSlider().Box().IsWindowVisible());
}

TEST_F(WindowItems, OnWindows95AHiddenBarGivesUpItsWindows) {
    // Set before the start, so that the bar and its items live under this system from the
    // beginning.
    GetPlatformOverrides().system = OperatingSystem::Windows95;
    StartWith({kCombo, kEdit, kSlider, kProgress});
    const std::vector<CRect> rects = {RectOf(kCombo), RectOf(kEdit), RectOf(kSlider), RectOf(kProgress)};

    WZorvaToolBar::ShowZorvaToolBar(kBar, FALSE);
    PumpMessages();
    EXPECT_EQ(Bar(kBar).GetWindow(GW_CHILD), nullptr);
    // An item whose window is gone counts as disabled.
    EXPECT_FALSE(TheEdit().IsItemEnabled());

    WZorvaToolBar::ShowZorvaToolBar(kBar, TRUE);
    PumpMessages();
    // The windows are new, but the layout must be the one from before hiding. Typing into the
    // combo afterwards shows that its inner edit works again.
    EXPECT_EQ(std::vector({RectOf(kCombo), RectOf(kEdit), RectOf(kSlider), RectOf(kProgress)}), rects);
    EXPECT_TRUE(TheSlider().Box().IsWindowVisible());
    TypeOver(*TheCombo().GetComboEdit(), "again");
    EXPECT_EQ(TheCombo().GetWindowText(), "again");
}

}  // namespace
