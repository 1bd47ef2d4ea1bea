// The fixture of every test of the library: an application that has initialised the library as "App", version
// "1.0", with a workspace in a temporary folder and a customise manager of the given class.
#pragma once

#include <memory>

#include "support/temp_folder.h"
#include "support/ui_test.h"
#include "utilities/workspace_manager.h"
#include "zrvui/core.h"

template <class Manager>
class LibraryTestWith : public UiTest {
protected:
    // A test that asks for command information must name a master menu among its resources.
    explicit LibraryTestWith(UINT masterMenu = 0) : m_masterMenu(masterMenu) {
        const CString iniFile = m_folder.PathOf("ui.ini");
        const CString folder = m_folder.PathOf();
        ZRVUIInit({.uiIniFile = iniFile,
                   .configFolder = folder,
                   .configPrefix = "app",
                   .applicationId = "App",
                   .versionText = "1.0",
                   .masterMenu = masterMenu,
                   .workspaceManager = &m_workspace});
        RestartManager();
    }

    ~LibraryTestWith() override {
        m_manager.reset();
        GetZrvUiData()->SetWSManager(nullptr);
    }

    // Replaces the manager with a fresh one, as the host's next run would have. The workspace stays.
    void RestartManager() {
        m_manager.reset();
        m_manager = std::make_unique<Manager>();
        m_manager->Initialize(m_masterMenu);
    }

    // The file of a type, by its base name. It is the same with and without the workspace manager.
    CString ConfigPath(const char* baseName, const char* extension = "cfg") const {
        return m_folder.PathOf(CString("app") + baseName + '.' + extension);
    }

    TempFolder m_folder;
    WWorkspaceManager m_workspace{m_folder.PathOf()};
    std::unique_ptr<Manager> m_manager;

private:
    UINT m_masterMenu;
};

using LibraryTest = LibraryTestWith<WCustomizeMgr>;
