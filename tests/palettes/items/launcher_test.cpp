// The system header below needs the declarations of windows.h first.
#include "framework/win32.h"

#include <tlhelp32.h>

#include <filesystem>
#include <fstream>

#include "framework/dc.h"
#include "support/canvas.h"
#include "support/toolbar_fixture.h"
#include "utilities/registry.h"
#include "zrvui/palettes/launcher.h"

namespace {

constexpr UINT kLauncher = 601;
namespace fs = std::filesystem;

class TestLauncher : public Launcher {
public:
    using Launcher::FillMenu;
    using Launcher::Icons;
};

// The entries of the menu, as "command:text;". The icons live as long as `kept`, when it is given.
std::string ReadLauncherMenu(TestLauncher& launcher, LaunchPopupMenu& menu, BOOL* shown = nullptr,
                             TestLauncher::Icons* kept = nullptr) {
    CClientDC dc(nullptr);
    TestLauncher::Icons icons;
    const BOOL filled = launcher.FillMenu(menu, dc, kept ? *kept : icons);
    if (shown) *shown = filled;
    std::string listed;
    for (int position = 0; filled && position < menu.GetMenuItemCount(); ++position) {
        const UINT command = menu.GetMenuItemID(position);
        const Launcher::Entry& entry = launcher.GetEntry(static_cast<int>(command) - 1);
        listed += std::to_string(command) + ':' + entry.text.Str() + (entry.icon ? "" : "(no icon)") + ';';
    }
    return listed;
}

// The processes that this one started, by the name of their program.
std::vector<PROCESSENTRY32> ChildrenNamed(const char* name) {
    std::vector<PROCESSENTRY32> found;
    const UniqueKernelHandle snapshot(CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
    PROCESSENTRY32 process{.dwSize = sizeof(PROCESSENTRY32)};
    for (BOOL more = Process32First(snapshot, &process); more; more = Process32Next(snapshot, &process)) {
        if (process.th32ParentProcessID == GetCurrentProcessId() && lstrcmpiA(process.szExeFile, name) == 0)
            found.push_back(process);
    }
    return found;
}

void EndChildren(const char* name) {
    for (const PROCESSENTRY32& process : ChildrenNamed(name)) {
        const UniqueKernelHandle handle(
            OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, process.th32ProcessID));
        TerminateProcess(handle, 0);
        WaitForSingleObject(handle, 5000);
    }
}

// Programs in the folder of the common INI file, and the file and the registry key, all of which it removes
// again.
class LauncherTest : public ToolBarTest {
protected:
    LauncherTest() {
        char file[MAX_PATH];
        EXPECT_GT(INIGetCommonIniFile(file, MAX_PATH), 0);
        m_iniFile = file;
        m_folder = m_iniFile.parent_path();
        char system[MAX_PATH];
        GetSystemDirectoryA(system, MAX_PATH);
        m_program = fs::path(system) / "notepad.exe";
        fs::create_directories(m_folder / "my apps");
        EXPECT_TRUE(CopyFileA(m_program.string().c_str(), PadPath().string().c_str(), FALSE));
        RemoveKey();
    }

    ~LauncherTest() override {
        EndChildren("pad.exe");
        EndChildren("my.exe");
        RemoveKey();
        std::error_code ignored;
        fs::remove(m_iniFile, ignored);
        fs::remove_all(m_folder / "my apps", ignored);
        fs::remove(m_folder / "my.exe", ignored);
    }

    fs::path PadPath() const { return m_folder / "my apps" / "pad.exe"; }

    void WriteIniFile(const std::vector<std::string>& lines) const {
        std::ofstream file(m_iniFile, std::ios::binary);
        file << "[Other]\r\nPad=elsewhere.exe\r\n[Applications]\r\n";
        for (const std::string& line : lines) file << line << "\r\n";
    }

    static HKEY MakeKey() {
        HKEY key = nullptr;
        EXPECT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zorva\\AppLauncher", 0, nullptr, 0,
                                  KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        return key;
    }

    static void SetValue(HKEY key, const std::string& name, const std::string& data) {
        RegSetValueExA(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
                       static_cast<DWORD>(data.size() + 1));
    }

    static void RemoveKey() { RegDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Zorva\\AppLauncher"); }

    void StartWithLauncher(UINT style = kBarVisible) {
        m_itemTable.push_back({kLauncher, 0, WAppLauncherButton::ConstructItem, kFirstPresetRow, 0});
        AddDefaultBar(1, "Launcher", {kLauncher, kFirstTestButton}, style);
        Start();
    }

    static HWND OpenMenu() { return FindWindowA("#32768", nullptr); }

    fs::path m_iniFile;
    fs::path m_folder;
    fs::path m_program;
};

TEST_F(LauncherTest, WithoutTheKeyTheIniFileListsTheProgramsThatHaveIcons) {
    WriteIniFile({";c", "junk", "Gone=none.exe", "Pad=my apps\\pad.exe", "Full=" + m_program.string()});
    TestLauncher launcher;
    LaunchPopupMenu menu;
    EXPECT_EQ(ReadLauncherMenu(launcher, menu), "1:Pad;2:Full;");
    EXPECT_EQ(fs::path(launcher.GetEntry(0).path.Str()), PadPath());
    EXPECT_EQ(fs::path(launcher.GetEntry(1).path.Str()), m_program);

    // Without the section, or with one too long to read, there is nothing to choose.
    WriteIniFile({});
    LaunchPopupMenu empty;
    BOOL shown = FALSE;
    EXPECT_EQ(ReadLauncherMenu(launcher, empty, &shown), "");
    EXPECT_TRUE(shown);
    std::vector<std::string> many(300, "Program=" + m_program.string());
    WriteIniFile(many);
    LaunchPopupMenu tooLong;
    EXPECT_EQ(ReadLauncherMenu(launcher, tooLong, &shown), "");
    EXPECT_FALSE(shown);
    EXPECT_EQ(tooLong.GetSafeHmenu(), nullptr);
}

TEST_F(LauncherTest, TheKeyListsTwentyOfItsProgramsInPlace) {
    WriteIniFile({"Pad=my apps\\pad.exe"});
    const HKEY key = MakeKey();
    std::string expected;
    for (int value = 1; value <= 25; ++value) {
        const std::string name = (value < 10 ? "P0" : "P") + std::to_string(value);
        SetValue(key, name, value == 2 ? (m_folder / "none.exe").string() : m_program.string());
        if (value != 2 && value <= 20) expected += std::to_string(value) + ':' + name + ';';
    }
    RegCloseKey(key);

    TestLauncher launcher;
    LaunchPopupMenu menu;
    EXPECT_EQ(ReadLauncherMenu(launcher, menu), expected);
}

TEST_F(LauncherTest, TheRegistryGivesAKeysValuesForReading) {
    const HKEY key = MakeKey();
    SetValue(key, "Pad", PadPath().string());
    RegCloseKey(key);
    const WUTLRegistry readOnly(kLauncherKey, KEY_READ);
    ASSERT_EQ(readOnly.IsValid(), ERROR_SUCCESS);
    CString name;
    CString data;
    EXPECT_EQ(readOnly.GetNextValue(name, data, 0), ERROR_SUCCESS);
    EXPECT_EQ(name, "Pad");
    EXPECT_EQ(fs::path(data.Str()), PadPath());
    EXPECT_EQ(readOnly.GetNextValue(name, data, 1), ERROR_NO_MORE_ITEMS);
    EXPECT_NE(WUTLRegistry("HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorva\\Nowhere", KEY_READ).IsValid(),
              ERROR_SUCCESS);
    EXPECT_NE(WUTLRegistry("NO_ROOT\\SOFTWARE", KEY_READ).IsValid(), ERROR_SUCCESS);
}

TEST_F(LauncherTest, ChoosingAnEntryStartsItsProgramByItsWholePath) {
    // Unquoted, the blank in "my apps" would start this program instead.
    ASSERT_TRUE(CopyFileA(m_program.string().c_str(), (m_folder / "my.exe").string().c_str(), FALSE));
    WriteIniFile({"Gone=none.exe", "Pad=my apps\\pad.exe"});
    StartWithLauncher();
    WZorvaToolBarItem& button = Item(kLauncher);
    const CRect face = Bar(1).ClientToScreen(button.GetRect(DockPosition::Current));
    const CPoint center = CenterOfItem(kLauncher);

    RunScript([&] {
        Click(center);
        ASSERT_TRUE(WaitUntil([] { return IsWindowVisible(OpenMenu()); }));
        OnUiThread([&] {
            CRect menu;
            GetWindowRect(OpenMenu(), &menu);
            EXPECT_EQ(menu.TopLeft(), CPoint(face.left, face.bottom));
            // The menu asked its object for the size of the entry.
            EXPECT_GE(menu.Height(), MulDiv(GetSystemMetrics(SM_CYSMICON), 5, 4));
            EXPECT_EQ(static_cast<WZorvaToolBarButton&>(button).GetCheckState(), BST_CHECKED);
        });
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
    });
    EXPECT_TRUE(WaitUntil([] { return !ChildrenNamed("pad.exe").empty(); }));
    EXPECT_TRUE(ChildrenNamed("my.exe").empty());
    EXPECT_EQ(static_cast<WZorvaToolBarButton&>(button).GetCheckState(), BST_UNCHECKED);
    EXPECT_TRUE(Frame().commands.empty());
}

TEST_F(LauncherTest, CancellingStartsNothingAndTheClosingClickDoesNotReopen) {
    WriteIniFile({"Pad=my apps\\pad.exe"});
    StartWithLauncher(kBarVisible | kBarSideLeft);
    const CRect face = Bar(1).ClientToScreen(Item(kLauncher).GetRect(DockPosition::Current));
    const CPoint center = CenterOfItem(kLauncher);
    int openings = 0;

    RunScript([&] {
        Click(center);
        ASSERT_TRUE(WaitUntil([] { return IsWindowVisible(OpenMenu()); }));
        ++openings;
        OnUiThread([&] {
            CRect menu;
            GetWindowRect(OpenMenu(), &menu);
            // On a side bar the menu opens beside the button, at its upper right corner.
            EXPECT_EQ(menu.TopLeft(), CPoint(face.right, face.top));
        });
        // This click closes the menu, and must not open it again.
        Click(center);
        EXPECT_TRUE(WaitUntil([] { return !IsWindowVisible(OpenMenu()); }));
        WaitForUiThread();
        if (IsWindowVisible(OpenMenu())) {
            ++openings;
            PressKey(VK_ESCAPE);
        }
    });
    EXPECT_EQ(openings, 1);
    PumpMessages();
    EXPECT_TRUE(ChildrenNamed("pad.exe").empty());
}

TEST_F(LauncherTest, AnEntryShowsItsIconAndTextAndItsHighlight) {
    WriteIniFile({"Pad=my apps\\pad.exe"});
    TestLauncher launcher;
    LaunchPopupMenu menu;
    TestLauncher::Icons icons;
    ASSERT_EQ(ReadLauncherMenu(launcher, menu, nullptr, &icons), "1:Pad;");

    const int icon = GetSystemMetrics(SM_CXSMICON);
    MEASUREITEMSTRUCT measure{.CtlType = ODT_MENU, .itemID = 1};
    menu.MeasureItem(&measure);
    EXPECT_EQ(measure.itemHeight, static_cast<UINT>(MulDiv(GetSystemMetrics(SM_CYSMICON), 5, 4)));
    EXPECT_EQ(static_cast<int>(measure.itemWidth), menu.GetItemWidth());
    EXPECT_GT(menu.GetItemWidth(), 2 * icon);

    const CSize size(static_cast<int>(measure.itemWidth), static_cast<int>(measure.itemHeight));
    Launcher::Entry plain = launcher.GetEntry(0);
    plain.icon = nullptr;
    for (const UINT state : {0u, static_cast<UINT>(ODS_SELECTED)}) {
        const COLORREF background = GetSysColor(state ? COLOR_HIGHLIGHT : COLOR_MENU);
        // The first column that holds more than the background.
        const auto drawnFrom = [&](const Launcher::Entry& entry) -> int {
            Canvas canvas(size);
            DRAWITEMSTRUCT draw{.CtlType = ODT_MENU,
                                .itemID = 1,
                                .itemState = state,
                                .hDC = canvas.DC(),
                                .rcItem = CRect(CPoint(0, 0), size),
                                .itemData = reinterpret_cast<ULONG_PTR>(&entry)};
            menu.DrawItem(&draw);
            EXPECT_EQ(canvas.At(0, 0), background);
            if (!entry.icon) {
                const CRect text = canvas.BoundsOf(GetSysColor(state ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
                EXPECT_GE(text.left, 2 * icon);
                EXPECT_FALSE(text.IsRectEmpty());
            }
            for (int x = 0; x < size.cx; ++x) {
                for (int y = 0; y < size.cy; ++y) {
                    if (canvas.At(x, y) != background) return static_cast<int>(x);
                }
            }
            return size.cx;
        };
        EXPECT_GE(drawnFrom(plain), 2 * icon) << state;
        const int iconFrom = drawnFrom(launcher.GetEntry(0));
        EXPECT_GE(iconFrom, icon / 2) << state;
        EXPECT_LT(iconFrom, icon / 2 + icon) << state;
    }
}

}  // namespace
