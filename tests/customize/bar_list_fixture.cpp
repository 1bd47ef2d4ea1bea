/*
 * Starts a host with two default toolbars and reads its bar list through list-view messages, so a
 * test sees what the control itself holds. The constructor sets the library up and adds the bars,
 * StartHost brings up the frame, and Restart saves, tears down and goes through StartHost again.
 */
#include "tests/customize/bar_list_fixture.h"

#include "support/script.h"

BEGIN_MESSAGE_MAP(CustomizingApp, CWinApp)
    ON_COMMAND(ID_ZRVUI_CUSTOMIZE, OnCustomize)
END_MESSAGE_MAP()

namespace {

// Windows gives dialogs the class name #32770. The result is only ever set, so one hidden dialog
// counts whatever windows come after it.
BOOL CALLBACK NoteHiddenDialog(HWND window, LPARAM found) {
    char name[16] = {};
    GetClassName(window, name, static_cast<int>(std::size(name)));
    if (std::string_view(name) == "#32770" && !IsWindowVisible(window))
        *reinterpret_cast<bool*>(found) = true;
    return TRUE;
}

}  // namespace

BOOL CustomizingApp::OnIdle(LONG count) {
    bool hiddenDialog = false;
    EnumThreadWindows(GetCurrentThreadId(), NoteHiddenDialog, reinterpret_cast<LPARAM>(&hiddenDialog));
    if (hiddenDialog) ++idlesBeforeDialogShows;
    return CWinApp::OnIdle(count);
}

BarListTest::BarListTest() {
    ZRVUIInit({.uiIniFile = m_folder.PathOf("ui.ini"),
               .configFolder = m_folder.PathOf(),
               .configPrefix = "app",
               .applicationId = "App",
               .versionText = "1.0"});
    AddDefaultBar(kStandard, "Standard", {101, 102, 103});
    AddDefaultBar(kDrawing, "Drawing", {110, 111});
}

BarListTest::~BarListTest() {
    if (m_statusBar && m_statusBar->m_hWnd) m_statusBar->DestroyWindow();
}

void BarListTest::StartHost() {
    Start();
    // Restart comes through here too, so the application's pointer moves from the destroyed frame
    // to the new one.
    m_host.m_pMainWnd = &Frame();
}

void BarListTest::ForbidCustomizing() {
    WZorvaToolBar::InitZorvaToolBars(m_itemTable.data(), static_cast<int>(m_itemTable.size()),
                                     m_flyoutTable.data(), static_cast<int>(m_flyoutTable.size()),
                                     IDB_ZRVUI_LARGE_BUTTONS, IDB_ZRVUI_SMALL_BUTTONS, 0, 0, 0, TRUE);
}

void BarListTest::StartHostWithStatusBar() {
    StartHost();
    static constexpr UINT kIds[] = {120, kNextModeMarker, 121};
    m_statusBar = std::make_unique<WZorvaStatusBar>();
    m_statusBar->Create(&Frame());
    m_statusBar->LoadZorvaStatusBar(kIds, std::size(kIds), FALSE, kStatusOneLine);
    Frame().RecalcLayout();
    PumpMessages();
}

void BarListTest::Restart() {
    // Saving needs the bars alive, so it comes before they are deleted. If it fails, the assertion
    // returns at once and the old host stays up.
    ASSERT_TRUE(WZorvaToolBar::SaveZorvaToolBars());
    WZorvaToolBar::DeleteZorvaToolBars();
    DestroyFrames();
    StartHost();
}

HWND BarListTest::WaitForDialog(const char* caption) {
    HWND dialog = nullptr;
    std::ignore = WaitUntil([&] {
        dialog = FindWindow("#32770", caption);
        return dialog && IsWindowVisible(dialog);
    });
    WaitForUiThread();
    return dialog;
}

HWND BarListTest::WaitForLabelEditor(HWND list) {
    HWND editor = nullptr;
    std::ignore = WaitUntil([&] {
        editor = reinterpret_cast<HWND>(SendMessage(list, LVM_GETEDITCONTROL, 0, 0));
        return editor && IsWindowVisible(editor);
    });
    return editor;
}

std::vector<std::string> BarListTest::Entries(HWND list) {
    std::vector<std::string> entries;
    const auto count = static_cast<int>(SendMessage(list, LVM_GETITEMCOUNT, 0, 0));
    for (int index = 0; index < count; ++index) {
        char text[128] = {};
        LVITEM item{.iSubItem = 0, .pszText = text, .cchTextMax = static_cast<int>(std::size(text))};
        SendMessage(list, LVM_GETITEMTEXT, index, reinterpret_cast<LPARAM>(&item));
        // State image 2 is the ticked box and 1 the empty one, so a checked Standard comes out as
        // "Standard+".
        const auto state = static_cast<UINT>(SendMessage(list, LVM_GETITEMSTATE, index, LVIS_STATEIMAGEMASK));
        entries.push_back(std::string(text) + (state == INDEXTOSTATEIMAGEMASK(2) ? '+' : '-'));
    }
    return entries;
}

int BarListTest::Selected(HWND list) {
    // Starting at -1 includes entry 0 in the search; the answer is -1 when nothing is selected.
    return static_cast<int>(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

CPoint BarListTest::TextOfEntry(HWND list, int index) {
    // The message reads the kind of rectangle from the left field before it overwrites it. A label
    // that starts 20 across and runs from 0 to 16 down gives the client point (32, 8).
    CRect rect(LVIR_LABEL, 0, 0, 0);
    SendMessage(list, LVM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return ScreenPoint(list, CPoint(rect.left + 12, rect.CenterPoint().y));
}

CPoint BarListTest::CheckBoxOfEntry(HWND list, int index) {
    // The bounds take in the check box at the left edge, which the label rectangle leaves out.
    CRect rect(LVIR_BOUNDS, 0, 0, 0);
    SendMessage(list, LVM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&rect));
    return ScreenPoint(list, CPoint(rect.left + 7, rect.CenterPoint().y));
}

CString BarListTest::TextOf(HWND window) {
    char text[128] = {};
    GetWindowText(window, text, static_cast<int>(std::size(text)));
    return text;
}
