// The toolbar fixture with a workspace, for the tests of the toolbar file and the status bar's.
#pragma once

#include "support/config_bytes.h"
#include "support/temp_folder.h"
#include "support/toolbar_fixture.h"
#include "tests/toolbars/storage/resources.h"
#include "tests/toolbars/storage/stored_bytes.h"
#include "zrvui/core/ui_data.h"

using Commands = std::vector<UINT>;

class BarFileTest : public ToolBarTest {
protected:
    static constexpr UINT kUnknownCommand = 999;
    // The current version gave button 103 its number, and made button 107 of what was a probe.
    static constexpr UINT kOld103 = 143;
    static constexpr UINT kOld107 = 500;
    static constexpr CmdUpgradeMapEntry kUpgrades[] = {{kOld103, 103, 0}, {kOld107, 107, kTestProbe}};

    BarFileTest() {
        ZRVUIInit({.uiIniFile = m_folder.PathOf("ui.ini"),
                   .configFolder = m_folder.PathOf(),
                   .configPrefix = "app",
                   .applicationId = "App",
                   .versionText = "1.0"});
    }

    void RegisterCurrentVersion(UINT toolBarImage, UINT statusImage = 0) {
        m_customizeMgr.AddVersionInformation(kCurrentVersion, toolBarImage, 0, statusImage, 0, kUpgrades,
                                             std::size(kUpgrades));
    }

    // Saves the bars, and starts again with a new main frame.
    void Restart() {
        ASSERT_TRUE(WZorvaToolBar::SaveZorvaToolBars());
        WZorvaToolBar::DeleteZorvaToolBars();
        DestroyFrames();
        Start();
    }

    TempFolder m_folder;
};
