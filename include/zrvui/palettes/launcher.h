// The application launcher: a bar button that drops down a menu of the family's other programs, each with
// its small icon, and starts the one that the user picks.
//
// The list is read afresh at each opening, from the registry key kLauncherKey or, when that key cannot be
// opened, from section "Applications" of the family's common INI file, where each line is "name=path" and
// a relative path counts from the file's folder. Programs that have no icon are left out.
#pragma once

#include <array>
#include <vector>

#include "framework/handle.h"
#include "framework/menu.h"
#include "zrvui/toolbars/drop_down_button.h"

class CWnd;

inline constexpr const char* kLauncherKey = "HKEY_LOCAL_MACHINE\\SOFTWARE\\Zorva\\AppLauncher";
inline constexpr const char* kLauncherSection = "Applications";

// The owner-drawn menu of a launcher. Destroying it destroys the menu.
class ZRVUI_API LaunchPopupMenu : public CMenu {
public:
    int GetItemWidth() const { return m_itemWidth; }
    void SetItemWidth(int width) { m_itemWidth = width; }

    void MeasureItem(MEASUREITEMSTRUCT* item) override;
    // The item data of each entry is its Launcher::Entry.
    void DrawItem(DRAWITEMSTRUCT* item) override;

private:
    int m_itemWidth = 0;  // The widest text, and twice the width of a small icon.
};

// Made for one opening and discarded after it.
class ZRVUI_API Launcher {
public:
    static constexpr int kMaxEntries = 20;

    struct Entry {
        CString text;
        CString path;
        HICON icon = nullptr;  // Borrowed from the opening.
    };

    // The button that opens the menu, on the screen; the menu keeps clear of it.
    void SetExcludeRect(const CRect& rect) { m_exclude = rect; }

    // Builds the menu and runs it. Nothing without a window.
    void InvokeLauncher(CPoint screenPoint, CWnd* window);
    // Tracks the menu with the window as owner and starts the program chosen. Answers the command chosen,
    // which is the number of its entry plus one, or 0.
    int ProcessMenu(LaunchPopupMenu& menu, CPoint screenPoint, CWnd* window);

    const Entry& GetEntry(int index) const { return m_entries.at(index); }

protected:
    // The icons of one opening, those that only showed that a program has one among them.
    class Icons {
    public:
        HICON Keep(HICON icon) {
            m_icons.emplace_back(icon);
            return icon;
        }

    private:
        std::vector<UniqueHandle<HICON, CloseWith<DestroyIcon>>> m_icons;
    };

    // Fills the entries and the menu from the registry, or else from the INI file. FALSE when the INI
    // file's section is too long to read, and so no menu is shown.
    BOOL FillMenu(LaunchPopupMenu& menu, CDC& dc, Icons& icons);

private:
    void FillFromRegistry(LaunchPopupMenu& menu, CDC& dc, const class WUTLRegistry& key, Icons& icons);
    BOOL FillFromIniFile(LaunchPopupMenu& menu, CDC& dc, Icons& icons);
    // Gives the entry its icon. FALSE when the program has none at all.
    bool FindIcon(Entry& entry, Icons& icons);
    void Append(LaunchPopupMenu& menu, CDC& dc, int index, UINT command);

    std::array<Entry, kMaxEntries> m_entries;
    CRect m_exclude{0, 0, 0, 0};
};

class ZRVUI_API WAppLauncherButton : public WZorvaToolBarMenuButton {
public:
    static WZorvaToolBarItem* ConstructItem();

protected:
    BOOL OnDDBDropDown() override;
};
