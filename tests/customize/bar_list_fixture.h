// The host of the tests of the toolbars page and the toolbar list dialog: two default bars, a workspace for
// the files and the profile, an application that carries out the customise command, and the means to read
// and use a bar list as the user sees it.
#pragma once

#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "support/toolbar_fixture.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/customize.h"
#include "zrvui/toolbars/status_bar.h"

// Takes the place of the fixture's application.
class CustomizingApp : public CWinApp {
public:
    int customizeCommands = 0;
    // Idle passes while a dialog of the thread exists but does not show yet.
    int idlesBeforeDialogShows = 0;

    // The help topics shown, with the kind of window they were shown in.
    std::vector<std::pair<DWORD_PTR, UINT>> topics;

    BOOL OnIdle(LONG count) override;
    void WinHelp(DWORD_PTR context, UINT command) override { topics.emplace_back(context, command); }

    DECLARE_MESSAGE_MAP();
    void OnCustomize() { ++customizeCommands; }
};

class BarListTest : public ToolBarTest {
protected:
    static constexpr UINT kStandard = 1;
    static constexpr UINT kDrawing = 2;

    BarListTest();
    ~BarListTest() override;

    void StartHost();
    // Before StartHost: the host's bars cannot be customised.
    void ForbidCustomizing();
    // With the status bar last in the list.
    void StartHostWithStatusBar();
    // Saves the bars, and starts again with a new main frame.
    void Restart();

    // Within a script: the dialog once it shows, or null after a while.
    static HWND WaitForDialog(const char* caption);
    // Within a script: the list's label editor once it is open, or null after a while.
    static HWND WaitForLabelEditor(HWND list);
    // The entries as "name+" when checked and "name-" when not.
    static std::vector<std::string> Entries(HWND list);
    static int Selected(HWND list);
    // On the screen: the middle of an entry's text, and its check box.
    static CPoint TextOfEntry(HWND list, int index);
    static CPoint CheckBoxOfEntry(HWND list, int index);
    static CString TextOf(HWND window);

    TempFolder m_folder;
    CustomizingApp m_host;
    std::unique_ptr<WZorvaStatusBar> m_statusBar;
};
