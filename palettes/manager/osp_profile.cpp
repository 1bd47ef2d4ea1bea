// The palettes in the UI INI file: a section per palette, named after its contents ID, and a section that
// all palettes of a manager share.
#include <algorithm>
#include <string>

#include "framework/frame_window.h"
#include "palettes/cellbar/float_position.h"
#include "utilities/paths.h"
#include "utilities/workspace_manager.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/palettes/cell_bar_holder.h"
#include "zrvui/palettes/osp_manager.h"

namespace {

constexpr char kSectionPrefix[] = "ZrvuiOSP";
constexpr char kNoTitle[] = "ZrvuiNoWindowTitle";
constexpr int kMostFloatLines = 100;
constexpr int kMostDockOrder = 100;
// A stored value is read into this many bytes; a longer one is cut short.
constexpr size_t kValueBuffer = 256;
// The list of section names is read into a buffer of this size at first, doubled until the list fits.
constexpr size_t kFirstNamesBuffer = 256;

// The values go to the UI INI file through the private-profile functions. A workspace manager decides
// where that file lies.
CString ProfilePath() {
    const CString& file = GetZrvUiData()->GetUiIniFile();
    WWorkspaceManager* workspace = GetZrvUiData()->GetWSManager();
    if (!workspace) return file;
    CString path;
    workspace->MakeProfilePath(UTLSplitPath(file).fileName, path);
    return path;
}

int ReadInt(const char* section, const char* key, int defaultValue) {
    return static_cast<int>(GetPrivateProfileInt(section, key, defaultValue, ProfilePath()));
}

void WriteInt(const char* section, const char* key, int value) {
    WritePrivateProfileString(section, key, std::to_string(value).c_str(), ProfilePath());
}

CString ReadString(const char* section, const char* key, const char* defaultValue) {
    std::string buffer(kValueBuffer, '\0');
    const DWORD length = GetPrivateProfileString(section, key, defaultValue, buffer.data(),
                                                 static_cast<DWORD>(buffer.size()), ProfilePath());
    buffer.resize(length);
    return buffer.c_str();
}

void WriteString(const char* section, const char* key, const char* value) {
    WritePrivateProfileString(section, key, value, ProfilePath());
}

DockPos ValidDockPos(int stored, DockPos otherwise) {
    return stored >= kCellBarFloating && stored <= kCellBarRight ? static_cast<DockPos>(stored) : otherwise;
}

}  // namespace

CString WZorvaOSPMgr::ContentsIDToSectionName(const CString& contentsId) {
    if (contentsId.Find(kSectionPrefix) >= 0) return contentsId;
    return kSectionPrefix + contentsId;
}

CString WZorvaOSPMgr::SectionNameToContentsID(const CString& section) {
    const int at = section.Find(kSectionPrefix);
    if (at < 0) return section;
    return section.Mid(at + static_cast<int>(std::size(kSectionPrefix) - 1));
}

// A palette's section

BOOL WZorvaOSPMgr::GetOSPStatusInfo(const CString& section, ZRVUI_OSPDATA& state, CString& title) {
    title = ReadString(section, "WindowTitle", kNoTitle);
    state.cellBarStyle =
        static_cast<DWORD>(ReadInt(section, "CellBarStyle", static_cast<int>(state.cellBarStyle)));
    state.dockPosition = ReadInt(section, "DockPosition", state.dockPosition);
    state.previousDockPosition = ReadInt(section, "PreviousDockPos", state.previousDockPosition);
    state.floatX = ReadInt(section, "XFloatPos", state.floatX);
    state.floatY = ReadInt(section, "YFloatPos", state.floatY);
    state.floatColumns = ReadInt(section, "FloatCols", state.floatColumns);
    state.floatRows = ReadInt(section, "FloatRows", state.floatRows);
    state.floatScrollBar = ReadInt(section, "FloatScrollBar", state.floatScrollBar);
    state.show = ReadInt(section, "ShowOnScreenPalette", state.show);
    state.startIndex = ReadInt(section, "OSPCelStartIndex", state.startIndex);
    state.dockOrder = ReadInt(section, "DockOrder", state.dockOrder);
    return 1;
}

void WZorvaOSPMgr::ReadStoredBar(const CString& section, ZRVUI_OSPDATA& state, CString& title,
                                 CString& contents) {
    GetOSPStatusInfo(section, state, title);
    contents = SectionNameToContentsID(section);
    state.title = title;
    state.contentsId = contents;
}

BOOL WZorvaOSPMgr::IsThereOSPStatusInfo(const CString& section) const {
    return ReadString(section, "WindowTitle", kNoTitle) != kNoTitle;
}

BOOL WZorvaOSPMgr::IsOSPStatusInfoVisible(const CString& section) const {
    return ReadInt(section, "ShowOnScreenPalette", 0) != 0;
}

// The palette sections, in the order of the file: those that are the section of the contents ID that they
// give, whose names begin with the prefix and hold it nowhere else. Any other name that holds the prefix
// gives the contents ID of another section, and so one palette twice. They are listed from the file that they
// are written to: a workspace manager's own profile is another file unless the UI INI file has its name, and
// palettes saved beside it would never be found again.
std::vector<CString> WZorvaOSPMgr::GetOSPStatusInfoSections() const {
    std::string buffer(kFirstNamesBuffer, '\0');
    for (;;) {
        const DWORD length = GetPrivateProfileString(nullptr, nullptr, "", buffer.data(),
                                                     static_cast<DWORD>(buffer.size()), ProfilePath());
        // A list that does not fit is answered as two bytes short of the buffer.
        if (length < buffer.size() - 2) {
            buffer.resize(length);
            break;
        }
        buffer.assign(buffer.size() * 2, '\0');
    }
    std::vector<CString> sections;
    for (size_t start = 0; start < buffer.size();) {
        const size_t end = std::min(buffer.find('\0', start), buffer.size());
        const CString name = buffer.substr(start, end - start).c_str();
        if (ContentsIDToSectionName(SectionNameToContentsID(name)) == name) sections.push_back(name);
        start = end + 1;
    }
    return sections;
}

BOOL WZorvaOSPCellBar::SaveBar(int dockOrder) {
    const CString& section = GetName();
    WriteString(section, "WindowTitle", GetWindowText());
    WriteInt(section, "DockOrder", dockOrder);
    WriteInt(section, "FloatRows", GetFloatRows());
    WriteInt(section, "FloatCols", GetFloatColumns());
    WriteInt(section, "FloatScrollBar", GetFloatScrollBar());
    WriteInt(section, "XFloatPos", GetFloatPosition().x);
    WriteInt(section, "YFloatPos", GetFloatPosition().y);
    WriteInt(section, "ShowOnScreenPalette", GetLastShownState());
    WriteInt(section, "DockPosition", GetDockPos());
    WriteInt(section, "PreviousDockPos", GetPreviousDockPos());
    WriteInt(section, "OSPCelStartIndex", GetGridPicker()->GetStartIndex());
    WriteInt(section, "CellBarStyle", static_cast<int>(WZorvaCellBar::GetCellBarStyle()));
    return 1;
}

BOOL WZorvaOSPCellBar::LoadBar(ZRVUI_OSPDATA* state, ZRVUI_OSPGENERALDATA* general) {
    const ScreenGeometry current = CurrentScreenGeometry();
    ScreenGeometry reference = current;
    BOOL large = FALSE;
    DWORD gridStyle = GetGridStyle();
    if (general) {
        reference = {general->screenWidth, general->screenHeight, general->screenX, general->screenY};
        SetDockedLines(general->dockedRowsCols);
        large = general->largeSwatches;
        gridStyle = general->gridStyle;
    }

    SetFloatingSize(std::clamp(state->floatColumns, 0, kMostFloatLines),
                    std::clamp(state->floatRows, 0, kMostFloatLines), state->floatScrollBar,
                    ScaleFloatPosition(CPoint(state->floatX, state->floatY), reference, current));
    _SetLargeSwatch(large, FALSE);
    // A position that no bar can take would hide the palette for good.
    SetDockPos(ValidDockPos(state->dockPosition, GetDockPos()));
    SetPreviousDockPos(ValidDockPos(state->previousDockPosition, GetPreviousDockPos()));
    GetGridPicker()->SetStartIndex(state->startIndex);
    GetGridPicker()->SetSelectedCell(state->startIndex, TRUE);
    SetAlternateLook((gridStyle & kGridAlternateLook) != 0);
    SetRBSpecialBehavior((gridStyle & kGridRBSpecialBehavior) != 0);
    ShowFixedCell((gridStyle & kGridFixedCell) != 0);
    SetScrollButtonStyle(state->cellBarStyle & kCellBarScrollButtons);
    SetShowOnScreen(state->show);
    ShowCellBar(state->show);
    return 1;
}

// The shared section

BOOL WZorvaOSPMgr::GetGeneralStatusInfo(ZRVUI_OSPGENERALDATA& general) {
    const ScreenGeometry screen = CurrentScreenGeometry();
    general.screenWidth = ReadInt(m_sectionName, "ScreenWidth", screen.width);
    general.screenHeight = ReadInt(m_sectionName, "ScreenHeight", screen.height);
    general.screenX = ReadInt(m_sectionName, "ScreenX", screen.left);
    general.screenY = ReadInt(m_sectionName, "ScreenY", screen.top);
    // A count below one is not a user's; a negative one would overflow the palettes' sizes.
    const int docked = ReadInt(m_sectionName, "RowsColsDocked", 0);
    if (docked > 0) {
        m_defaultDockedRowsCols = docked;
        m_defaultLargeSwatches = ReadInt(m_sectionName, "Large Swatches", 0);
        m_defaultGridStyle = static_cast<DWORD>(ReadInt(m_sectionName, "GridPickerStyle", 0));
    }
    general.dockedRowsCols = m_defaultDockedRowsCols;
    general.largeSwatches = m_defaultLargeSwatches;
    general.gridStyle = m_defaultGridStyle;
    return 1;
}

BOOL WZorvaOSPMgr::SaveGeneralStatusInfo(ZRVUI_OSPGENERALDATA* general) {
    if (general) {
        m_defaultDockedRowsCols = general->dockedRowsCols;
        m_defaultLargeSwatches = general->largeSwatches;
        m_defaultGridStyle = general->gridStyle;
    }
    const ScreenGeometry screen = CurrentScreenGeometry();
    WriteInt(m_sectionName, "ScreenWidth", screen.width);
    WriteInt(m_sectionName, "ScreenHeight", screen.height);
    WriteInt(m_sectionName, "ScreenX", screen.left);
    WriteInt(m_sectionName, "ScreenY", screen.top);
    WriteInt(m_sectionName, "RowsColsDocked", m_defaultDockedRowsCols);
    WriteInt(m_sectionName, "GridPickerStyle", static_cast<int>(m_defaultGridStyle));
    WriteInt(m_sectionName, "Large Swatches", m_defaultLargeSwatches ? 1 : 0);
    return 1;
}

// Creating from stored state

UINT WZorvaOSPMgr::CreateAndLoadBar(ZRVUI_OSPDATA& state, ZRVUI_OSPGENERALDATA* general,
                                    BOOL stateFromProfile, BOOL forceShow) {
    const UINT id = CreateBar(state.title, state.contentsId, state.cellBarStyle, m_creationValue);
    if (id == 0 || !Find(id)) return 0;

    CString contents = state.contentsId;
    OnBarCreated(id, contents);
    const CString section = ContentsIDToSectionName(contents);

    if (!stateFromProfile && IsThereOSPStatusInfo(section)) {
        ZRVUI_OSPGENERALDATA stored;
        GetGeneralStatusInfo(stored);
        ZRVUI_OSPDATA fresh;
        CString title;
        CString storedContents;
        ReadStoredBar(section, fresh, title, storedContents);
        if (forceShow) fresh.show = TRUE;
        LoadBar(id, &fresh, &stored);
        return id;
    }

    if (forceShow) state.show = TRUE;
    ZRVUI_OSPGENERALDATA read;
    if (!general) {
        GetGeneralStatusInfo(read);
        general = &read;
    }
    LoadBar(id, &state, general);
    return id;
}

BOOL WZorvaOSPMgr::LoadBar(UINT id, ZRVUI_OSPDATA* state, ZRVUI_OSPGENERALDATA* general) {
    WIOSPWnd* bar = Find(id);
    if (!bar) return 0;
    bar->LoadBar(state, general);
    OnBarLoaded(id);
    return 1;
}

BOOL WZorvaOSPMgr::SaveBar(UINT id, int dockOrder) {
    WIOSPWnd* bar = Find(id);
    if (!bar) return 0;
    bar->SaveBar(dockOrder);
    OnBarSaved(id);
    return 1;
}

// Restoring and saving all

// Moves a restored palette's holder among those of its side into the order that SaveBars numbered.
void WZorvaOSPMgr::PlaceInDockOrder(HWND barWindow, int side, int order,
                                    std::map<int, std::vector<HWND>>& sides) const {
    std::vector<HWND>& windows = sides[side];
    if (static_cast<int>(windows.size()) <= order) windows.resize(order + 1, nullptr);
    windows[order] = barWindow;

    const HWND holder = ::GetParent(barWindow);
    constexpr UINT kFlags = SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE;
    for (int lower = order - 1; lower >= 0; --lower) {
        if (!windows[lower]) continue;
        SetWindowPos(holder, ::GetParent(windows[lower]), 0, 0, 0, 0, kFlags);
        return;
    }
    for (size_t higher = order + 1; higher < windows.size(); ++higher) {
        if (!windows[higher]) continue;
        // With nothing before it, that holder is the first child; this one goes ahead of it.
        const HWND preceding = ::GetWindow(::GetParent(windows[higher]), GW_HWNDPREV);
        if (preceding != holder) SetWindowPos(holder, preceding ? preceding : HWND_TOP, 0, 0, 0, 0, kFlags);
        return;
    }
}

BOOL WZorvaOSPMgr::LoadBars() {
    DeleteBars(0);
    ZRVUI_OSPGENERALDATA general;
    GetGeneralStatusInfo(general);

    std::map<int, std::vector<HWND>> sides;
    int found = 0;
    BOOL allMade = TRUE;
    for (const CString& section : GetOSPStatusInfoSections()) {
        ++found;
        if (!IsOSPStatusInfoVisible(section)) continue;

        ZRVUI_OSPDATA state;
        CString title;
        CString contents;
        ReadStoredBar(section, state, title, contents);
        const UINT id = CreateAndLoadBar(state, &general, TRUE, FALSE);
        if (id == 0) {
            allMade = FALSE;
            continue;
        }

        if (IsDockedPos(state.dockPosition) && state.dockOrder >= 0 && state.dockOrder <= kMostDockOrder) {
            if (CWnd* window = Find(id)->GetBarWnd(); window && window->m_hWnd)
                PlaceInDockOrder(*window, state.dockPosition, state.dockOrder, sides);
        }
    }

    if (found == 0) {
        for (const ZRVUI_OSPDATA& defaults : m_defaultBars) {
            ZRVUI_OSPDATA copy = defaults;
            if (CreateAndLoadBar(copy, nullptr, FALSE, FALSE) == 0) allMade = FALSE;
        }
    }
    m_defaultBars.clear();
    if (m_owner && m_owner->IsWindowVisible()) InitialUpdate(0);
    return allMade;
}

std::map<const WIOSPWnd*, int> WZorvaOSPMgr::NumberDockedBars() const {
    std::map<const WIOSPWnd*, int> numbers;
    if (!m_frame || !m_frame->m_hWnd) return numbers;
    std::map<int, int> next;
    for (HWND child = ::GetTopWindow(*m_frame); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        const auto* holder = dynamic_cast<const WCellBarHolder*>(CWnd::FromHandlePermanent(child));
        if (!holder || ::GetDlgCtrlID(child) != static_cast<int>(kCellBarHolderId)) continue;
        WZorvaCellBar* bar = holder->GetCellBar();
        if (!bar || !IsDockedPos(bar->GetDockPos())) continue;
        const int number = next[bar->GetDockPos()]++;
        if (const auto* palette = dynamic_cast<const WIOSPWnd*>(bar)) numbers[palette] = number;
    }
    return numbers;
}

BOOL WZorvaOSPMgr::SaveBars() {
    std::map<const WIOSPWnd*, int> numbers;
    if (!m_bars.empty() && dynamic_cast<WZorvaOSPCellBar*>(m_bars.begin()->second))
        numbers = NumberDockedBars();
    for (const auto& [id, bar] : m_bars) {
        const auto number = numbers.find(bar);
        SaveBar(id, number == numbers.end() ? -1 : number->second);
    }
    SaveGeneralStatusInfo(nullptr);
    return 1;
}
