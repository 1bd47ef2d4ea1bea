/*
 * Checks three layers of shortcut input: which keys a stroke accepts and how it is named, how a
 * sequence grows and shrinks while it is edited, and how a byte table becomes shortcuts. The
 * stroke and sequence tests work on plain objects without a host. The KeyTable fixture starts the
 * worker with a main table that has no resource, so that its tests supply the bytes themselves and
 * read the result back as text.
 */
#include "tests/core/shortcuts/shortcut_host.h"

namespace {

CString TextOf(const auto& keys) {
    CString text;
    keys.GetText(text);
    return text;
}

TEST(KeyStroke, TakesAllowedKeysAndNamesThem) {
    constexpr const char* kRefused = "";
    const struct {
        UINT key;
        DWORD modifiers;
        const char* text;
    } cases[] = {
        {'A', kStrokeCtrl | kStrokeAlt | kStrokeShift, "Ctrl+Alt+Shift+A"},
        {'1', kStrokeCtrl, "Ctrl+1"},
        {'1', kStrokeCtrl | kStrokeShift, "Ctrl+!"},
        {VK_OEM_COMMA, kStrokeAlt, "Alt+,"},
        {VK_ADD, kStrokeCtrl, "Ctrl+Num +"},
        {VK_NUMPAD9, 0, "Num 9"},
        {VK_F24, 0, "F24"},
        {VK_UP, 0, "Up"},
        {VK_ESCAPE, 0, "Esc"},
        {VK_F1, kStrokeShift, "Shift+F1"},
        {VK_TAB, kStrokeCtrl, "Ctrl+Tab"},
        {'A', kStrokeShift, kRefused},
        {VK_F1, 0, kRefused},
        {VK_TAB, kStrokeAlt, kRefused},
        {VK_F6, kStrokeAlt, kRefused},
        {VK_ESCAPE, kStrokeCtrl, kRefused},
        {VK_DIVIDE, kStrokeCtrl, kRefused},
        {VK_CAPITAL, kStrokeCtrl, kRefused},
    };
    for (const auto& [key, modifiers, text] : cases) {
        WKeyStroke stroke;
        // The text column decides both expectations: a row marked kRefused wants SetKey to fail
        // and the stroke to have no text.
        EXPECT_EQ(stroke.SetKey(key, modifiers), *text != '\0') << key;
        EXPECT_EQ(TextOf(stroke), text);
    }
}

TEST(KeyStroke, KeysBeyondTheCharacterTableTypeNothing) {
    // The second key is 305, whose low byte is '1'. A lookup that cut the key to a byte would turn
    // it with Shift into '!', as in the table above; instead the key and its modifier must come
    // out unchanged.
    for (const DWORD key : {255, 256 + '1'}) {
        EXPECT_EQ(WKeyStroke::MakeStrokeValue(key, kStrokeShift), key | kStrokeShift);
        EXPECT_EQ(WKeyStroke::MakeStrokeValue(key, kStrokeCtrl), Ctrl(key));
    }
}

TEST(KeySequence, InEditModeShowsModifiersAndTakesStrokesBack) {
    // AddKeyDown is told just the key, so a held Ctrl has to be put into the keyboard state of the
    // thread; the high bit, 0x80, means down.
    const auto holdCtrl = [](bool down) {
        BYTE state[256]{};
        state[VK_CONTROL] = down ? 0x80 : 0;
        SetKeyboardState(state);
    };
    WKeySequence edited(TRUE);
    WKeySequence translated;

    holdCtrl(true);
    EXPECT_TRUE(edited.AddKeyDown(VK_CONTROL));
    // A second key down without a key up, as auto-repeat sends it, changes nothing. A sequence
    // outside edit mode ignores a lone modifier altogether.
    EXPECT_FALSE(edited.AddKeyDown(VK_CONTROL));
    EXPECT_FALSE(translated.AddKeyDown(VK_CONTROL));
    EXPECT_TRUE(edited.AddKeyDown('K'));
    holdCtrl(false);
    EXPECT_TRUE(edited.AddKeyUp(VK_CONTROL));
    EXPECT_TRUE(edited.AddKeyDown('X'));
    EXPECT_EQ(TextOf(edited), "Ctrl+K,X");

    // Backspace takes back a stroke instead of being recorded: the first removes X, the second
    // Ctrl+K, and the third finds nothing to remove and reports FALSE.
    EXPECT_TRUE(edited.AddKeyDown(VK_BACK));
    EXPECT_EQ(TextOf(edited), "Ctrl+K");
    EXPECT_TRUE(edited.AddKeyDown(VK_BACK));
    EXPECT_FALSE(edited.AddKeyDown(VK_BACK));
    EXPECT_TRUE(edited.IsEmpty());
}

class KeyTable : public ShortcutTest {
protected:
    KeyTable() { StartKeys(IDR_EMPTY_KEYS); }

    static BOOL Load(const Bytes& table) {
        Keys().FillTreeMap();
        return Keys().LoadFromResource(table.data(), static_cast<int>(table.size()), 0);
    }
};

TEST_F(KeyTable, GivesACommandItsStrokeAndItsMenuText) {
    UseMainMenu("&File{&Open=0xE101}");
    ASSERT_TRUE(Load(Hex("01 E1 4F 00 FF 02 FF 10")));
    UINT commandId = 0;
    // The stroke is spelled as a number, not with Ctrl(), which pins the stored value of Ctrl+O as
    // well.
    EXPECT_EQ(Keys().FindShortcutKey(0, Strokes({0x4000004F}), kAllCommands, commandId), kShortcutAssigned);
    EXPECT_EQ(commandId, 0xE101U);
    Keys().UpdateMenus();
    EXPECT_EQ(MainMenu(), "&File{&Open\tCtrl+O=0xE101}");
}

TEST_F(KeyTable, ReadsCharactersAndRefusesMisplacedWords) {
    const std::pair<const char*, const char*> cases[] = {
        {"00 00 05 00 21 FF 02 FF 10", "Ctrl+!=5"},
        {"05 00 61 FF 04 FF 08 42 FF 01 FF 10", "Alt+A,Shift+B=5"},
        {"05 00 71 00 00 00 FF 10 06 00 71 00 FF 10 07 00 72 00", "F2=5 F3=7"},
        {"05 00 A7 FF 02 FF 10", ""},  // No key of the US layout types this one.
        {"05 00 41 00 FF 10", nullptr},
        {"05 00 71 00 FF 01", nullptr},
        {"05 00 FF 02 71 00", nullptr},
        {"05 00 71 00 FF 20 09 00 01 00", nullptr},
    };
    for (const auto& [bytes, table] : cases) {
        SCOPED_TRACE(bytes);
        // A null table text means that loading must fail and leave nothing behind, while an empty
        // one means that it succeeds without yielding a shortcut. The cases share one table, so
        // entries of an earlier case must not show up in a later one.
        EXPECT_EQ(Load(Hex(bytes)), table != nullptr);
        EXPECT_EQ(Table(IDR_EMPTY_KEYS), table ? table : "");
    }
}

}  // namespace
