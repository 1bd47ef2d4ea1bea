// The application launcher: its list of programs, its menu and its button.
#include "zrvui/palettes/launcher.h"

#include <shellapi.h>

#include <optional>
#include <string_view>
#include <vector>

#include "framework/dc.h"
#include "framework/module.h"
#include "framework/scoped.h"
#include "framework/window.h"
#include "utilities/paths.h"
#include "utilities/registry.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// The section is read whole into a buffer of this size. An answer of kSectionTooLong says it did not fit.
constexpr DWORD kSectionBuffer = 4000;
constexpr DWORD kSectionTooLong = kSectionBuffer - 2;
// Longer lines are left out: a path cut short could name another program.
constexpr size_t kLineBuffer = 288;

CSize SmallIconSize() {
    return {GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON)};
}

// Before the text: the icon, with half an icon's room on either side.
int TextIndent() {
    return 2 * SmallIconSize().cx;
}

struct IniLine {
    CString name;
    CString path;
};

// A line "name=path". Nothing for a comment, a line without "=" and a line too long for the line buffer.
std::optional<IniLine> ParseIniLine(std::string_view line) {
    if (line.size() >= kLineBuffer || line.starts_with(';')) return std::nullopt;
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) return std::nullopt;

    const size_t nameStart = line.find_first_not_of('=');
    std::string_view name;
    if (nameStart != std::string_view::npos) {
        name = line.substr(nameStart);
        name = name.substr(0, name.find('='));
    }
    return IniLine{CString(name), CString(line.substr(equals + 1))};
}

}  // namespace

void LaunchPopupMenu::MeasureItem(MEASUREITEMSTRUCT* item) {
    // A quarter of an icon's height spaces the rows.
    item->itemHeight = MulDiv(SmallIconSize().cy, 5, 4);
    item->itemWidth = m_itemWidth;
}

void LaunchPopupMenu::DrawItem(DRAWITEMSTRUCT* item) {
    if (item->itemID == UINT_MAX || !item->itemData) return;
    const auto& entry = *reinterpret_cast<const Launcher::Entry*>(item->itemData);
    CDC dc(item->hDC);
    const ScopedDCState restore(dc);
    const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());

    const bool selected = (item->itemState & ODS_SELECTED) != 0;
    const COLORREF background = GetSysColor(selected ? COLOR_HIGHLIGHT : COLOR_MENU);
    SetTextColor(dc, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT));
    SetBkColor(dc, background);
    const CRect rect = item->rcItem;
    dc.FillSolidRect(rect, background);

    const CSize icon = SmallIconSize();
    if (entry.icon) {
        const int top = rect.top + (rect.Height() - icon.cy) / 2;
        DrawIconEx(dc, rect.left + icon.cy / 2, top, entry.icon, icon.cx, icon.cy, 0, nullptr, DI_NORMAL);
    }
    CRect text = rect;
    text.left += TextIndent();
    DrawTextA(dc, entry.text, -1, text, DT_SINGLELINE | DT_VCENTER | DT_LEFT | DT_NOPREFIX);
}

bool Launcher::FindIcon(Entry& entry, Icons& icons) {
    HICON small = nullptr;
    if (ExtractIconExA(entry.path, 0, nullptr, &small, 1) > 0 && small) {
        entry.icon = icons.Keep(small);
        return true;
    }
    entry.icon = nullptr;
    // Below 2 the file has no icon, or is no file that could have one.
    const HICON large = ExtractIconA(AfxGetInstanceHandle(), entry.path, 0);
    if (reinterpret_cast<UINT_PTR>(large) < 2) return false;
    icons.Keep(large);
    return true;
}

void Launcher::Append(LaunchPopupMenu& menu, CDC& dc, int index, UINT command) {
    const Entry& entry = m_entries[index];
    AppendMenuA(menu, MF_OWNERDRAW, command, reinterpret_cast<const char*>(&entry));
    const int width = dc.GetTextExtent(entry.text.Str()).cx + TextIndent();
    if (width > menu.GetItemWidth()) menu.SetItemWidth(width);
}

void Launcher::FillFromRegistry(LaunchPopupMenu& menu, CDC& dc, const WUTLRegistry& key, Icons& icons) {
    // A value whose program has no icon still takes its entry, so that the others keep their numbers.
    for (int index = 0; index < kMaxEntries; ++index) {
        Entry& entry = m_entries[index];
        if (key.GetNextValue(entry.text, entry.path, index) == ERROR_NO_MORE_ITEMS) break;
        if (FindIcon(entry, icons)) Append(menu, dc, index, index + 1);
    }
}

BOOL Launcher::FillFromIniFile(LaunchPopupMenu& menu, CDC& dc, Icons& icons) {
    char file[MAX_PATH] = {};
    INIGetCommonIniFile(file, MAX_PATH);
    std::vector<char> section(kSectionBuffer);
    const DWORD length = GetPrivateProfileSectionA(kLauncherSection, section.data(), kSectionBuffer, file);
    if (length == kSectionTooLong || !menu.CreatePopupMenu()) return FALSE;

    CString folder = UTLSplitPath(file).folder;
    UTLAddSlashToEndOfString(folder);
    int added = 0;
    for (const char* line = section.data(); *line && added < kMaxEntries; line += strlen(line) + 1) {
        const std::optional<IniLine> parsed = ParseIniLine(line);
        if (!parsed) continue;
        Entry& entry = m_entries[added];
        entry.text = parsed->name;
        entry.path = IOUCreateAbsPathFromRelPath(folder, parsed->path);
        if (!FindIcon(entry, icons)) {
            entry = {};
            continue;
        }
        ++added;
        Append(menu, dc, added - 1, added);
    }
    return TRUE;
}

BOOL Launcher::FillMenu(LaunchPopupMenu& menu, CDC& dc, Icons& icons) {
    // Reading is all the launcher does with the key, and users who may not change it can read it.
    const WUTLRegistry key(kLauncherKey, KEY_READ);
    if (key.IsValid() == ERROR_SUCCESS) {
        if (!menu.CreatePopupMenu()) return FALSE;
        FillFromRegistry(menu, dc, key, icons);
        return TRUE;
    }
    return FillFromIniFile(menu, dc, icons);
}

void Launcher::InvokeLauncher(CPoint screenPoint, CWnd* window) {
    if (!window || !window->m_hWnd) return;
    LaunchPopupMenu menu;
    Icons icons;
    {
        CClientDC dc(window);
        const ScopedSelect font(dc, GetZrvUiData()->GetDialogFont());
        if (!FillMenu(menu, dc, icons)) return;
    }
    ProcessMenu(menu, screenPoint, window);
}

int Launcher::ProcessMenu(LaunchPopupMenu& menu, CPoint screenPoint, CWnd* window) {
    const RECT* exclude = m_exclude.IsRectEmpty() ? nullptr : &m_exclude;
    const int command = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY,
                                            screenPoint.x, screenPoint.y, window, exclude);
    if (command < 1 || command > kMaxEntries) return 0;
    // Quoted, so that a blank in the path cannot make it name another program.
    const CString commandLine = "\"" + m_entries[command - 1].path + "\"";
    WinExec(commandLine, SW_SHOW);
    return command;
}

WZorvaToolBarItem* WAppLauncherButton::ConstructItem() {
    return NewToolBarItem<WAppLauncherButton>();
}

BOOL WAppLauncherButton::OnDDBDropDown() {
    if (!CanOpenMenu()) return TRUE;

    CheckItem(BST_CHECKED);
    RunMenu([&](CPoint /*corner*/, const CRect& button) {
        const CPoint anchor =
            IsHorizontal() ? CPoint(button.left, button.bottom) : CPoint(button.right, button.top);
        Launcher launcher;
        launcher.SetExcludeRect(button);
        launcher.InvokeLauncher(anchor, GetParentBar());
    });
    CheckItem(BST_UNCHECKED);
    DDBReset();
    return TRUE;
}
