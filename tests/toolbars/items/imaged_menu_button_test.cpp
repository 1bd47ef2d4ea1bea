/*
 * Checks a menu button whose entries carry images: how its menu is drawn and answered, which
 * picture its face takes and how far an entry's highlight reaches. The fixture puts two such
 * buttons on one bar, and a test then fills their lists. Drawing goes through an override that
 * notes the state of the entries it paints, or onto a canvas whose pixels are compared.
 */
#include "support/canvas.h"
#include "support/toolbar_fixture.h"

namespace {

constexpr UINT kImaged = 401;
constexpr UINT kNeighbour = 402;
// The same pair of numbers that the fixture's table rows give the buttons, so an entry with this
// image looks like the button's own face.
constexpr DWORD kOwnImage = MAKELONG(kFirstPresetRow, 0);
constexpr DWORD kOtherImage = MAKELONG(kFirstPresetRow, 4);

class Imaged : public WTBIHoverTimerImagedMenuButton {
public:
    Imaged() { m_menuStyle = kImageOnMenu | kImageOnButton; }

    void DrawItem(CDC& dc, int index, const CRect& rect, UINT state) override {
        // Keeps the latest state for an index, so the size of the map tells how many different
        // entries have been painted.
        drawn[index] = state;
        WTBIHoverTimerImagedMenuButton::DrawItem(dc, index, rect, state);
    }

    using WTBImagedMenuButton::SetSelectedItem;
    std::map<int, UINT> drawn;
};

class ImagedMenuButton : public ToolBarTest {
protected:
    ImagedMenuButton() {
        for (const UINT command : {kImaged, kNeighbour})
            m_itemTable.push_back({command, 0, NewToolBarItem<Imaged>, kFirstPresetRow, 0});
        AddDefaultBar(1, "Menus", {kImaged, kNeighbour});
        Start();
    }

    static Imaged& Button(UINT command = kImaged) { return dynamic_cast<Imaged&>(Item(command)); }

    static std::string Face() {
        Canvas canvas(CSize(Button().GetRect(DockPosition::Current).BottomRight()));
        Button().Draw(&canvas.DC());
        return canvas.Picture();
    }
};

TEST_F(ImagedMenuButton, TheMenuIsDrawnFromTheEntriesAndSendsTheChosenCommand) {
    Button().AddItem({"Other", 103, kOwnImage});
    Imaged& neighbour = Button(kNeighbour);
    neighbour.AddItem({"Second", 102, kOtherImage});
    // Inserted at 0, this entry goes ahead of "Second", so the list runs 101, 102.
    neighbour.InsertItem(0, {"First", 101, kOwnImage});
    const CPoint first = CenterOfItem(kImaged);
    const CPoint second = CenterOfItem(kNeighbour);

    RunScript([&] {
        Click(first);
        MoveMouse(second);
        // The keys have to wait until the neighbour's menu is open, which shows in both of its
        // entries having been drawn.
        EXPECT_TRUE(WaitUntil([&] { return neighbour.drawn.size() == 2; }));
        // With nothing highlighted yet, Up goes to the last entry, hence command 102.
        PressKey(VK_UP);
        PressKey(VK_RETURN);
    });
    PumpMessages();
    EXPECT_EQ(Frame().commands, std::vector<WPARAM>{102});
    EXPECT_EQ(neighbour.drawn[0], 0x110u);
    EXPECT_EQ(neighbour.GetCheckState(), BST_UNCHECKED);
}

TEST_F(ImagedMenuButton, TheFaceShowsTheSelectedEntryIfThereIsOne) {
    const std::string own = Face();  // Entry 0 is selected, and the list is empty.
    Button().AddItem({"Star", 101, kOtherImage});
    Button().AddItem({"Plain", 102, 0xFFFF0000});
    EXPECT_NE(Face(), own);

    // Entry 1 has no usable image, 2 is past the end of the two entries and -1 selects nothing;
    // all three fall back to the button's own image.
    for (const int index : {1, 2, -1}) {
        Button().SetSelectedItem(index);
        EXPECT_EQ(Face(), own) << index;
    }

    // The fields start with other values to show what a failed call does: text and image are
    // reset, the command stays 7.
    TIMBData entry{"text", 7, 9};
    EXPECT_FALSE(Button().GetItemData(-1, entry));
    EXPECT_TRUE(entry.text.IsEmpty() && entry.commandId == 7 && entry.image == 0);
}

TEST_F(ImagedMenuButton, TheHighlightLeavesOutAnImage) {
    Button().AddItem({"A", 101, MAKELONG(kFirstPresetRow, 1)});
    Button().AddItem({"B", 102, MAKELONG(0xFFFF, 0)});
    // Entry 0 has an image, so its highlight starts at 20; a low word of 0xFFFF means no image,
    // and the highlight of entry 1 starts at 0.
    for (const auto& [index, left] : {std::pair(0, 20), std::pair(1, 0)}) {
        Canvas canvas(CSize(60, 18));
        Button().DrawItem(canvas.DC(), index, CRect(0, 0, 60, 18),
                          Imaged::kEntryInMenu | Imaged::kEntrySelected);
        EXPECT_EQ(canvas.BoundsOf(GetSysColor(COLOR_HIGHLIGHT)), CRect(left, 0, 60, 18));
    }
}

}  // namespace
