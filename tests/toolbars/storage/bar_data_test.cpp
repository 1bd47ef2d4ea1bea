/*
 * Tests how a bar's record is read from bytes, written back and turned into a live bar. The bytes
 * are built by hand and mostly take one of two paths: Load runs them through the record's own
 * Serialize, while CreateStoredBar leaves them unparsed in the record's item block and makes a bar
 * from that. Tests of an older form set the static m_unConfigVersion through a ScopedValue,
 * because the reader goes by it and later tests need it put back.
 */
#include "framework/file.h"
#include "support/toolbar_fixture.h"
#include "tests/toolbars/storage/stored_bytes.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BarRecord : public ToolBarTest {
protected:
    // Makes a hidden bar whose items are still in their stored form.
    WZorvaToolBar& CreateStoredBar(UINT id, UINT style, Bytes block) {
        WBarData record;
        record.m_id = id;
        record.m_style = style;
        record.m_visible = FALSE;
        record.m_itemBlock = std::move(block);
        EXPECT_TRUE(WZorvaToolBar::CreateToolBar(&Frame(), record));
        return Bar(id);
    }

    // Takes the bytes by value because CMemFile works on a writable buffer, so the caller's
    // constant bytes can be loaded again after a refused attempt.
    static void Load(WBarData& record, Bytes bytes) {
        CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
        CArchive archive(&file, CArchive::load);
        record.SetManager(&Manager());
        record.Serialize(archive);
    }
};

TEST_F(BarRecord, IsReadAndWrittenInItsStoredForm) {
    Start();
    const Bytes bytes = Int32(5) + Counted("Bar") +
                        Ints({0x12, 1, 32, 30, 200, 3, 59420, 1, 2, 3, 4, 50, 60}) + Ints({2, 101, -1}) +
                        Ints({1, 4, 2}) + StoredItem(kTestProbe, 70) + StoredItem(kTestPair) +
                        PlainRecord(40);
    // Serialize needs two things in the record beforehand: a list for the stored mode 4 and room
    // for the two default IDs. The first two attempts lack one of them each, and the third has
    // both.
    WBarData record;
    record.m_defaultIds.resize(2);
    EXPECT_THROW(Load(record, bytes), CArchiveException) << "the record has no list for the stored mode";
    record.m_itemLists[4];
    record.m_defaultIds.resize(1);
    EXPECT_THROW(Load(record, bytes), CArchiveException) << "the record has no room for the default IDs";

    record.m_defaultIds.resize(2);
    Load(record, bytes);
    EXPECT_EQ(record.m_itemSize, CSize(32, 30));
    EXPECT_EQ(record.m_place.previousPosition, DockPosition::Bottom);
    EXPECT_EQ(record.m_place.floatPosition, CPoint(50, 60));
    EXPECT_EQ(record.m_itemLists[4].GetAt(0)->GetRect(DockPosition::Top).Width(), 70);

    record.m_itemLists[4].Orient(1, false);
    CMemFile file;
    CArchive archive(&file, CArchive::store);
    record.Serialize(archive);
    // Close flushes the archive's buffer into the file; before it, GetBytes could return too
    // little.
    archive.Close();
    EXPECT_THAT(file.GetBytes(), testing::ElementsAreArray(bytes));
}

// A host that makes its bars from records of its own is told why one was refused.
TEST_F(BarRecord, ABarThatTheHostDefinesButHasNoDefinitionForIsRefusedWithItsReason) {
    Start();
    WBarData record;
    record.m_id = 77;
    record.m_style = kBarSystemDefined;
    try {
        WZorvaToolBar::CreateToolBar(&Frame(), record);
        ADD_FAILURE() << "the bar was made";
    } catch (const CArchiveException& refusal) {
        EXPECT_EQ(refusal.m_cause, CArchiveException::badClass);
        EXPECT_EQ(refusal.m_strFileName, "Bad Toolbar Definition");
    }
    EXPECT_EQ(WZorvaToolBar::FindToolbar(77, &Frame()), nullptr);
}

TEST_F(BarRecord, StoredSpacersKeepTheRestInStepAndDoNotDouble) {
    Start();
    WZorvaToolBar& bar = CreateStoredBar(9, 0,
                                         Int32(4) + StoredItem(kTestProbe) + StoredItem(kSpacerCommand) +
                                             StoredItem(kSpacerCommand) + StoredItem(kSecondTestProbe));
    EXPECT_EQ(ProbeItem::alive, 0) << "not parsed before it is needed";
    // Of the two neighbouring spacers one is kept, so four stored items give three. Asking for the
    // commands builds the items, which is why the live probes are counted first.
    EXPECT_THAT(CommandsOf(bar), ElementsAre(kTestProbe, kSpacerCommand, kSecondTestProbe));
    EXPECT_EQ(Probe().GetParentBar(), &bar);
}

TEST_F(BarRecord, ItemsOfAnEarlierVersionAreReadUnderTheirNewCommands) {
    // Renumbered; replaced by another kind of item; withdrawn.
    static constexpr CmdUpgradeMapEntry kMap[] = {
        {51, kTestProbe, 0}, {52, 101, kTestProbe}, {53, 0, kTestProbe}};
    m_customizeMgr.AddVersionInformation(kCurrentVersion, 0, 0, 0, 0, kMap, std::size(kMap));
    AddDefaultBar(1, "Standard", {102});
    Start();

    Bytes bytes = StoredItem(53) + StoredItem(52) + StoredItem(51, 70);
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive archive(&file, CArchive::load);
    const ScopedValue version(WZorvaToolBar::m_unConfigVersion, kVersion500);
    while (archive.BytesLeft() > 0) Bar(1).AddItem(kCurrentMode, archive);
    // 102 is the bar's default item. 53 adds nothing, but its record must still be consumed, or
    // the ones after it would be read from the wrong offset; 51 then brings its width of 70 to the
    // probe.
    EXPECT_THAT(CommandsOf(Bar(1)), ElementsAre(102, 101, kTestProbe));
    EXPECT_EQ(Probe().GetRect(DockPosition::Top).Width(), 70);
}

TEST_F(BarRecord, AModeThatWasNotStoredComesFromTheDefaultsAlone) {
    Start();
    AddDefaultBar(9, "Properties", {101, kNextModeMarker, 102}, kBarPropertyBar);
    WZorvaToolBar& bar = CreateStoredBar(9, kBarPropertyBar, Ints({1, kModeA, 1}) + StoredItem(kTestProbe));
    EXPECT_THAT(CommandsOf(bar, kModeB), ElementsAre(102));
    // Mode C is in neither the block nor the defaults, and has an empty list rather than a null
    // one.
    ASSERT_NE(bar.GetItemArray(kModeC), nullptr);
    EXPECT_THAT(CommandsOf(bar, kModeC), IsEmpty());
    EXPECT_THAT(CommandsOf(bar), ElementsAre(kTestProbe));
}

TEST_F(BarRecord, AnOldRecordHandsOverItsItemsUnlessItIsReadOnly) {
    Start();
    AddDefaultBar(9, "Fixed", {101, 102});
    const ScopedValue version(WZorvaToolBar::m_unConfigVersion, kVersion300);
    for (const UINT id : {8, 9}) {
        WBarData record;
        record.m_id = id;
        record.m_style = id == 9 ? kBarReadOnly : 0;
        record.m_itemLists[0].Add(WZorvaToolBar::ConstructItem(kTestProbe, &Manager()));
        WZorvaToolBar::CreateToolBar(&Frame(), record);
    }
    EXPECT_THAT(CommandsOf(Bar(8)), ElementsAre(kTestProbe));
    // Bar 9 is read-only, so the probe in its record gives way to the defaults; bar 8 keeps its
    // probe.
    EXPECT_THAT(CommandsOf(Bar(9)), ElementsAre(101, 102));
}

}  // namespace
