/*
 * Checks the data that the library shares among its parts: the settings given at initialization,
 * the registered managers, the fonts and tip width derived from the system, and the application
 * modes. The LibrarySetUp tests call the library without a fixture, while the UiData tests have
 * the fixture's manager at hand. Values are set through the library's functions or that manager
 * and read back from the shared object.
 */
#include <vector>

#include "controls/text.h"
#include "core/config/config_path.h"
#include "framework/file.h"
#include "framework/module.h"
#include "i18n/language.h"
#include "support/library_test.h"
#include "utilities/stock_objects.h"

namespace {

using UiData = LibraryTest;

LOGFONT Describe(HFONT font) {
    LOGFONT description{};
    // A font that could not be made is reported here and not as a puzzling difference in the
    // description.
    EXPECT_NE(GetObject(font, sizeof description, &description), 0);
    return description;
}

TEST(LibrarySetUp, NothingIsOfferedBeforeInit) {
    CString path;
    CFile file;
    // Holds just in a process where ZRVUIInit has not run yet. The other calls must cope with the
    // missing data, and the last one simply has to return.
    EXPECT_EQ(GetZrvUiData(), nullptr);
    EXPECT_FALSE(MakeConfigFileName(path, "menu"));
    EXPECT_FALSE(OpenConfigFile(&file, FALSE, "menu"));
    ZRVUI_OnSettingChange(0, 0);
}

TEST(LibrarySetUp, OnlyTheFoldersGainABackslash) {
    WCmdStringParser parser;
    EXPECT_EQ(ZRVUIInit({"ini", "C:\\a", "C:\\b\\", "pre", "App", "1.0", 7, nullptr, &parser}), 1);
    WZrvUiData& data = *GetZrvUiData();
    // The first folder gains a backslash and the second, which already ends in one, gets no other.
    EXPECT_THAT((std::vector{data.GetUiIniFile(), data.GetConfigFolder(), data.GetSecondFolder(),
                             data.GetConfigPrefix(), data.GetApplicationID(), data.GetVersionText()}),
                testing::ElementsAre("ini", "C:\\a\\", "C:\\b\\", "pre", "App", "1.0"));
    EXPECT_EQ(data.GetMasterMenu(), 7U);

    ZRVUIInit({.secondFolder = "D:"});
    // A second call replaces the strings even where it gives none, and an empty folder gains no
    // backslash. The parser of the first call stays in use because no new one was given.
    EXPECT_EQ(data.GetConfigFolder(), "");
    EXPECT_EQ(data.GetSecondFolder(), "D:\\");
    EXPECT_EQ(&data.GetCmdStringParser(), &parser);
}

TEST(LibrarySetUp, LoadingPutsTheLibraryInTheResourceChain) {
    EXPECT_EQ(AfxFindResourceHandle(MAKEINTRESOURCE(1), RT_VERSION), GetModuleHandle("ZRVUI100.dll"));
}

TEST_F(UiData, ManagersStayRegisteredUntilTheyDie) {
    WZrvUiData& data = *GetZrvUiData();
    m_manager->RegisterDynamicCmds(100, 102);
    m_manager->RegisterDynamicCmds(200, 202);
    // Passing null does not unregister these two managers, unlike the shortcut manager below. They
    // leave when the customization manager is destroyed.
    data.SetCustomizeMgr(nullptr);
    data.SetIDManager(nullptr);
    EXPECT_EQ(data.GetCustomizeMgr(), m_manager.get());
    ASSERT_NE(data.GetIDManager(), nullptr);
    EXPECT_TRUE(data.GetIDManager()->IsInDynamicRange(200));

    m_manager.reset();
    EXPECT_EQ(data.GetCustomizeMgr(), nullptr);
    EXPECT_EQ(data.GetIDManager(), nullptr);
}

TEST_F(UiData, NullClearsTheShortcutManager) {
    int standIn = 0;
    // The address of a local int is enough because the pointer is stored and compared, not
    // followed.
    GetZrvUiData()->SetSckManager(reinterpret_cast<WSCKManager*>(&standIn));
    EXPECT_TRUE(GetZrvUiData()->UsingSckManager());
    GetZrvUiData()->SetSckManager(nullptr);
    EXPECT_FALSE(GetZrvUiData()->UsingSckManager());
}

TEST_F(UiData, VerticalFontsAreTheDialogFontTurnedAndFollowTheSettings) {
    WZrvUiData& data = *GetZrvUiData();
    // Font angles are in tenths of a degree, so 2700 is 270 degrees and 900 is 90.
    EXPECT_EQ(Describe(data.GetTopToBottomFont()).lfEscapement, 2700);
    EXPECT_EQ(Describe(data.GetBottomToTopFont()).lfOrientation, 900);
    EXPECT_EQ(Describe(data.GetBottomToTopFont()).lfHeight, Describe(data.GetDialogFont()).lfHeight);

    GetLanguageOverrides().codePage = 932;
    // The fonts are made anew on this call; with code page 932 they take the Japanese character
    // set and the fallback face.
    ZRVUI_OnSettingChange(0, 0);
    EXPECT_EQ(Describe(data.GetTopToBottomFont()).lfCharSet, SHIFTJIS_CHARSET);
    EXPECT_STREQ(Describe(data.GetBottomToTopFont()).lfFaceName, ZorGetDefaultFarEastFallbackFontName());
}

TEST_F(UiData, TipWidthIsSetInCharactersAndReadInPixels) {
    const double character = GetAvgCharDimensions(ZorvaGetStockObject(kStockTipFont)).width;
    // The default is 39 average characters, with the fraction cut off: at 6.5 pixels each, 253.5
    // becomes 253.
    EXPECT_EQ(ZRVUIGetTipWidth(), static_cast<int>(39 * character));
    ZRVUISetTipWidth(20);
    // A change of the system colours must not reset the width that was set.
    ZRVUI_OnSysColorChange();
    EXPECT_EQ(ZRVUIGetTipWidth(), static_cast<int>(20 * character));
}

TEST_F(UiData, ApplicationModesComeFromARangeOrFromTheHostsArray) {
    UINT* modes = nullptr;
    int count = 0;
    m_manager->GetApplicationModes(modes, count);
    // A count of -1 tells that no modes were registered.
    EXPECT_EQ(count, -1);

    m_manager->RegisterApplicationModes(5, 7);
    m_manager->GetApplicationModes(modes, count);
    // Both ends of the range are included.
    EXPECT_THAT(std::vector(modes, modes + count), testing::ElementsAre(5, 6, 7));

    UINT hostModes[] = {9, 3};
    m_manager->RegisterApplicationModes(hostModes, 2);
    m_manager->GetApplicationModes(modes, count);
    // The host's own array is handed back, not a copy, so it has to outlive its registration.
    EXPECT_EQ(modes, hostModes);
    EXPECT_EQ(count, 2);
}

}  // namespace
