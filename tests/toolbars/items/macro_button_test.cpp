/*
 * Checks two kinds of button whose meaning comes from data: macro buttons, which run a command of
 * a category, and buttons that open an address. The fixture registers a test category, a pool with
 * a single command id and one address button, and then starts the bars. Clicks on a macro button
 * reach the frame as a command, which the customize manager turns back into a call of the
 * category. Stored records are fed to the items directly, or through a whole bar, to see that
 * reading stays in step.
 */
#include "framework/file.h"
#include "support/bytes.h"
#include "tests/toolbars/storage/bar_file_fixture.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/versions.h"

namespace {

constexpr UINT kOnlyDynamicId = 800;
constexpr UINT kAddress = 401;

// Stands in for a host's category of commands. Invoked names are joined without a separator, so
// running "Go" twice leaves "GoGo".
class Scripts : public WCategory {
    DECLARE_DYNCREATE(Scripts);

public:
    const char* GetName() override { return "Scripts"; }
    void Invoke(const char* command) override { invoked += command; }
    // The category claims to have bitmaps only once a test gives image a value other than 0.
    DWORD GetStyles() override { return image ? DWORD{kCategoryHasBitmaps} : 0; }
    BOOL GetButtonBitmap(const char*, int& first, int& second, HBITMAP&, HBITMAP&) override {
        first = second = image;
        return TRUE;
    }

    CString invoked;
    int image = 0;
};

IMPLEMENT_DYNCREATE(Scripts, WCategory);

class AddressButton : public WCmnUIURLButton {
public:
    // Notes the address in place of opening a browser. The semicolon makes even an empty address
    // visible.
    void LaunchWebBrowser() override { launched += m_address + ';'; }

    CString launched;
};

class MacroButtons : public BarFileTest {
protected:
    MacroButtons() {
        // The first and the last id of the pool are the same, so one macro command uses it up.
        m_customizeMgr.RegisterDynamicCmds(kOnlyDynamicId, kOnlyDynamicId);
        m_customizeMgr.AddDynamicCmdCategory(RUNTIME_CLASS(Scripts));
        // The last field of a row is plain item data; for an address button it is a pointer to the
        // text.
        m_itemTable.push_back(
            {kAddress, 0, NewToolBarItem<AddressButton>, 0, 0, reinterpret_cast<DWORD_PTR>("home")});
        AddDefaultBar(1, "Standard", {101, kAddress});
        Start();
    }

    static WIDManager& Ids() { return *GetZrvUiData()->GetIDManager(); }
    static Scripts& Category() { return dynamic_cast<Scripts&>(*Ids().GetCustomCategory("Scripts")); }

    static void AddGo(int image) {
        ASSERT_TRUE(WCustomizeMgr::AddZorvaToolBarButton(nullptr, "Mine", "Scripts", "Go", image, TRUE));
        PumpMessages();
    }

    // Clicks the macro button, and runs what the frame received.
    void ClickMacro() {
        Click(CenterOfItem(kMacroButtonCommand));
        ASSERT_FALSE(Frame().commands.empty());
        // The id is the low word of the received WPARAM. A macro does not run from the click
        // alone, so the test passes the id on as a host would.
        m_customizeMgr.InvokeDynamicCmd(LOWORD(Frame().commands.back()));
    }

    static CSize ImageOfMacro() {
        int first = 0;
        int second = 0;
        dynamic_cast<WZorvaMacroButton&>(Item(kMacroButtonCommand)).GetBitmapIndex(first, second);
        return {first, second};
    }

    static BOOL Load(WZorvaToolBarItem& item, const Bytes& record, UINT version) {
        CMemFile file;
        file.Write(record.data(), static_cast<UINT>(record.size()));
        file.SeekToBegin();
        CArchive archive(&file, CArchive::load);
        const BOOL loaded = item.Archive(archive, version);
        // The -7 stands right behind the item's record. Any other value here means that the item
        // read too much or too little, whatever it answered.
        EXPECT_EQ(archive.ReadValue<int>(), -7) << "the whole record, and no more, was to be read";
        return loaded;
    }

    // Both rectangles and the number before them take 36 bytes, all zero here; -7 is the end mark
    // that Load looks for.
    const Bytes m_itemRecordAndEnd = Bytes(36, 0) + Int32(-7);
};

TEST_F(MacroButtons, RunTheirCommandOverRestartsUntilItIsRemoved) {
    AddGo(13);
    ClickMacro();
    // After the restart the button comes from the stored bars, so the second click proves that its
    // command was bound to an id again.
    Restart();
    ClickMacro();
    EXPECT_EQ(Category().invoked, "GoGo");
    EXPECT_EQ(ImageOfMacro(), CSize(1023, 3));

    // The command name is the same but the category is another one, so the two must not count as
    // equal.
    DYNAMIC_COMMAND_INFO namesake{"Go", "Others"};
    EXPECT_FALSE(Item(kMacroButtonCommand).CompareItemData(reinterpret_cast<DWORD_PTR>(&namesake)));
    // Removing the command takes its button off the bar and gives the id back; the restart shows
    // that the stored bar is empty too.
    Category().RemoveCommandFromUI("Go", FALSE);
    EXPECT_FALSE(Ids().IsAllocatedID(kOnlyDynamicId));
    Restart();
    EXPECT_EQ(CommandsOf(Bar("Mine")), Commands());
}

TEST_F(MacroButtons, ACopySharesTheIdAndFollowsTheCategorysImages) {
    AddGo(-1);
    WZorvaToolBarItem& original = Item(kMacroButtonCommand);
    EXPECT_TRUE(original.IsItemNameShown());
    EXPECT_TRUE(Bar(1).AddItem(0, &original, TRUE)->IsCopy(original));
    // The original goes with its bar, but the copy on bar 1 still uses the id, so it has to remain
    // allocated.
    WZorvaToolBar::DeleteToolBar("Mine");
    EXPECT_TRUE(Ids().IsAllocatedID(kOnlyDynamicId));

    EXPECT_EQ(ImageOfMacro(), CSize(1022, 0));
    Category().image = 5;
    // Buttons keep the image they have until the category is told to update them; then both
    // indexes become 5.
    Category().UpdateBitmapsOnUI();
    EXPECT_EQ(ImageOfMacro(), CSize(5, 5));
}

TEST_F(MacroButtons, ARecordIsReadWholeEvenWhenNoIdIsLeft) {
    const auto record = [this](const char* command) {
        return Counted("Scripts") + Counted(command) + Int32(1022) + Int32(4) + Bytes(16, 0) +
               m_itemRecordAndEnd;
    };
    WZorvaMacroButton first;
    WZorvaMacroButton second;
    EXPECT_TRUE(Load(first, record("Go"), kCurrentVersion));
    EXPECT_EQ(first.GetUpdateUIID(), kOnlyDynamicId);
    // The first button still holds the only id, so this one is refused. Load has nevertheless
    // checked that its record was read to the end.
    EXPECT_FALSE(Load(second, record("Stop"), kCurrentVersion));
}

TEST_F(MacroButtons, OneForWhichNoIdIsLeftIsDroppedAndTheNextItemStillRead) {
    const auto stored = [](const char* command) {
        return Int32(kMacroButtonCommand) + Counted("Scripts") + Counted(command) + Ints({1022, 4}) +
               Bytes(16, 0) + PlainRecord();
    };
    WBarData record;
    record.m_id = 20;
    // The block announces three items. "Stop" gets no id and is left out, and the probe behind it
    // is found only if the bytes of the dropped item were consumed.
    record.m_itemBlock = Int32(3) + stored("Go") + stored("Stop") + StoredItem(kTestProbe);
    ASSERT_TRUE(WZorvaToolBar::CreateToolBar(&Frame(), record));
    EXPECT_EQ(CommandsOf(Bar(20)), (Commands{kMacroButtonCommand, kTestProbe}));
    EXPECT_EQ(Bar(20).GetItemArray()->GetAt(0)->GetUpdateUIID(), kOnlyDynamicId);
}

TEST_F(MacroButtons, AnAddressComesFromTheRowOrFromANewerFile) {
    auto& button = dynamic_cast<AddressButton&>(Item(kAddress));
    Click(CenterOfItem(kAddress));
    EXPECT_TRUE(Frame().commands.empty());
    // A record of this version has no address, so "home" from the table row stays. The newer
    // record begins with a 1 and a counted text, which replaces it by "away".
    Load(button, m_itemRecordAndEnd, kVersion402);
    button.OnTBButtonClicked();
    Load(button, Int32(1) + Counted("away") + m_itemRecordAndEnd, kVersion500);
    button.OnTBButtonClicked();
    EXPECT_EQ(button.launched, "home;home;away;");

    AddressButton bare;
    // The row's data field is left out and is therefore zero, which has to give an empty address.
    const ItemData row{kAddress, 0, NewToolBarItem<AddressButton>};
    bare.SetDefaultItemData(&row);
    bare.OnTBButtonClicked();
    EXPECT_EQ(bare.launched, ";") << "a row without a text gives no address";
}

}  // namespace
