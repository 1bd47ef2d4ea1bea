// What items do without a bar: their stored records, sizes and texts.
#include <memory>

#include "i18n/language.h"
#include "support/bytes.h"
#include "support/ui_test.h"
#include "zrvui/toolbars.h"

namespace {

constexpr UINT kVersion = 9;

Bytes Store(WZorvaToolBarItem& item, UINT version = kVersion) {
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    item.Archive(archive, version);
    // Closing flushes the archive's buffer into the file; the length read next would otherwise be
    // too small.
    archive.Close();
    Bytes bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), bytes.size());
    return bytes;
}

// Answers the number of bytes that the item left unread.
DWORD Load(WZorvaToolBarItem& item, const Bytes& bytes, UINT version = kVersion) {
    CMemFile file;
    file.Write(bytes.data(), bytes.size());
    file.SeekToBegin();
    CArchive archive(&file, CArchive::load);
    item.Archive(archive, version);
    return archive.BytesLeft();
}

// Lays out the part common to the items: one reserved number, then the horizontal and the vertical
// rectangle, both starting at 0, 0. That makes 4 + 16 + 16 = 36 bytes.
Bytes ItemRecord(CSize horz, CSize vert, int reserved = 0) {
    const auto rect = [](CSize size) { return Int32(0) + Int32(0) + Int32(size.cx) + Int32(size.cy); };
    return Int32(reserved) + rect(horz) + rect(vert);
}

const Bytes kStandardRecord = ItemRecord({24, 22}, {24, 22});

class ItemRecords : public CheckedTest {};

TEST_F(ItemRecords, NewItemsStoreTheirDefaults) {
    WZorvaToolBarButton button;
    EXPECT_EQ(Store(button), Int32(0) + Int32(0) + Int32(0) + Int32(0) + kStandardRecord);
    WZorvaToolBarSpacer spacer;
    EXPECT_EQ(Store(spacer), ItemRecord({6, 22}, {24, 6}));
}

TEST_F(ItemRecords, AButtonKeepsEveryFieldAndSoDoesItsCopy) {
    // The fields differ from the defaults, among them a 128-byte image announced by a 1 and a
    // reserved number of 77, so a field lost on the way would show in the bytes.
    const Bytes record = Int32(0) + Int32(1) + Counted("Mine") + Int32(1) + Bytes(128, 0x3E) + Int32(1) +
                         ItemRecord({50, 22}, {24, 60}, 77);
    auto button = std::make_unique<WZorvaToolBarButton>();
    EXPECT_EQ(Load(*button, record), 0U);
    EXPECT_EQ(button->GetButtonText(), "Mine");

    WZorvaToolBarButton copy = *button;
    // With the original gone before the copy is stored, the copy has to hold its text and image by
    // itself.
    button.reset();
    EXPECT_EQ(Store(copy), record);
}

TEST_F(ItemRecords, OlderVersionsHaveFewerFields) {
    const Bytes text = Int32(1) + Int32(1) + Counted("Old");
    // Each record ends where its version ends: version 0 has nothing at all, not even the
    // rectangles, 3 adds the number that announces an image, and 7 adds one more number after
    // that.
    const std::pair<UINT, Bytes> cases[] = {
        {0, {}},
        {2, text + kStandardRecord},
        {3, text + Int32(2) + kStandardRecord},  // Only 1 announces an image.
        {6, text + Int32(1) + Bytes(128, 0) + kStandardRecord},
        {7, text + Int32(0) + Int32(0) + kStandardRecord},
    };
    for (const auto& [version, record] : cases) {
        WZorvaToolBarButton button;
        // The extra Int32 is 4 bytes long. Exactly these must remain: fewer would mean that the
        // item read past its record, more that it stopped early.
        EXPECT_EQ(Load(button, record + Int32(-1), version), 4U) << version;
        EXPECT_EQ(button.IsButtonTextShown(), version > 0) << version;
    }
}

TEST_F(ItemRecords, ACutOffImageIsADamagedArchive) {
    WZorvaToolBarButton button;
    // The image is announced, but 100 of its 128 bytes follow, so the archive runs out in the
    // middle of it.
    EXPECT_THROW(Load(button, Int32(0) + Int32(0) + Int32(1) + Bytes(100, 0)), CArchiveException);
}

TEST_F(ItemRecords, DialogUnitsAreStoredAsSuch) {
    struct Item : WZorvaToolBarItem {
        Item() {
            m_flags |= kDialogUnits;
            SetDefaultDimensions(41, 13, 7, 9);
            // A dimension of -1 leaves the earlier value alone. Only the vertical width changes,
            // from 7 to 31, which gives the 41, 13 and 31, 9 of the stored record.
            SetDefaultDimensions(-1, -1, 31, -1);
        }
        int GetPixelWidth() const { return m_horzRect.Width(); }
    } item;
    // The rectangle in use is converted to pixels, while the record keeps the dialog units;
    // storing pixels would scale the item again at the next loading.
    EXPECT_GT(item.GetPixelWidth(), 41);
    EXPECT_EQ(Store(item), ItemRecord({41, 13}, {31, 9}));
}

TEST(ItemSizes, AnItemIsHorizontalUntilToldOtherwiseAndASpacerTurns) {
    WZorvaToolBarSpacer spacer;
    spacer.SetItemSize(6, 30);
    EXPECT_EQ(spacer.GetRect(DockPosition::Current).Size(), CSize(6, 30));
    // On a side the two dimensions change places, so 6 by 30 becomes 30 by 6.
    spacer.SetOrientation(DockPosition::Left);
    EXPECT_EQ(spacer.GetRect(DockPosition::Current).Size(), CSize(30, 6));
    EXPECT_FALSE(spacer.ItemRequiresSpacing());
}

TEST(ItemSizes, AStackedButtonDoesNotGrowWithEachSizing) {
    WTBStackedButton stacked;
    stacked.SetItemSize(24, 22);
    // The stacked button adds 4 to the height of 22 that it is given. The second call must start
    // from 22 again; adding to its own result would give 30 instead of 26.
    stacked.SetItemSize(24, 22);
    EXPECT_EQ(stacked.GetRect(DockPosition::Current).Size(), CSize(24, 26));
}

TEST(ItemTexts, CustomizeTextLosesOnlyItsMnemonic) {
    // ShowCustomizeText gets the text through one override and hands the result to the other, so
    // the one string is both its input and its output.
    struct Item : WZorvaToolBarItem {
        void GetCustomizeText(CString& result) override { result = text; }
        void SetItemText(const char* shown) override { text = shown; }
        CString text;
    } item;
    // A doubled ampersand stands for a real one, and a single one is dropped. Code page 932 also
    // loses a bracket that holds just a mnemonic: "Open(&O)..." becomes "Open...", where 1252
    // gives "Open(O)...". Longer bracketed text such as "(mm)" or "(&All)" stays, and an
    // unfinished bracket at the end is cut off.
    const struct {
        UINT codePage;
        const char *given, *shown;
    } cases[] = {
        {1252, "Save &As", "Save As"},
        {1252, "R&&D&", "R&D"},
        {1252, "Open(&O)...", "Open(O)..."},
        {932, "Open(&O)...", "Open..."},
        {932, "Size (mm)", "Size (mm)"},
        {932, "Zoom (&All)", "Zoom (All)"},
        {932, "Size (mm)(&S)", "Size (mm)"},
        {932, "R(&&)D", "R(&)D"},
        {932, "Cut(&", "Cut"},
        {932, "Open(&O", "Open"},
        {932, "Open(", "Open"},
    };
    for (const auto& test : cases) {
        GetLanguageOverrides().codePage = test.codePage;
        item.text = test.given;
        item.ShowCustomizeText();
        EXPECT_EQ(item.text, test.shown);
    }
}

}  // namespace
