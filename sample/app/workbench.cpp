/*
 * Fills the main frame with bars, menus, dockers and palettes, and takes them away again. Load
 * restores each part from the workspace and sets m_frame last. Close does nothing without m_frame;
 * otherwise it saves first, then releases the parts and clears the pointer, so a second call is
 * harmless. Commands for the bars carry only a position, so the menu update and the handler both
 * derive their list from ListedBars.
 */
#include "app/workbench.h"

#include <algorithm>
#include <vector>

#include "app/sketch_app.h"
#include "app/window_placement.h"
#include "bars/extras_bar.h"
#include "bars/status_bar.h"
#include "dockers/dockers.h"
#include "framework/menu.h"
#include "framework/scoped.h"
#include "res/resource.h"
#include "zrvui/customize.h"
#include "zrvui/toolbars.h"

namespace {

struct ListedBar {
    CString name;
    UINT id;
};

// The bars of View > Toolbars, in the order of its commands.
std::vector<ListedBar> ListedBars() {
    constexpr std::size_t kMaxBars = ID_VIEW_BAR_LAST - ID_VIEW_BAR_FIRST + 1;
    std::vector<ListedBar> listed;
    const WZorvaToolBarArray* bars = WZorvaToolBar::GetToolBarArray();
    if (!bars) return listed;
    for (const WZorvaToolBar* bar : *bars) {
        // The command range limits the list, so bars found after it is full are left out, before
        // any sorting.
        if (bar->IsNoUserShow() || listed.size() == kMaxBars) continue;
        bar->GetBarName(listed.emplace_back("", bar->GetID()).name);
    }
    // After sorting, the bar at index 2 belongs to the command ID_VIEW_BAR_FIRST + 2.
    std::ranges::sort(listed, [](const auto& a, const auto& b) { return a.name.CompareNoCase(b.name) < 0; });
    return listed;
}

}  // namespace

BEGIN_MESSAGE_MAP(Workbench, CCmdTarget)
    ON_COMMAND_RANGE(ID_VIEW_BAR_FIRST, ID_VIEW_BAR_LAST, OnShowBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_BAR_FIRST, OnUpdateBarList)
    ON_COMMAND(ID_VIEW_STATUS_BAR, OnShowStatusBar)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateShowStatusBar)
    ON_COMMAND(ID_ZRVUI_CUSTOMIZE, OnCustomize)
    ON_UPDATE_COMMAND_UI(ID_ZRVUI_CUSTOMIZE, OnUpdateCustomize)
    ON_COMMAND_RANGE(ID_VIEW_DOCKER_FIRST, ID_VIEW_DOCKER_LAST, OnShowDocker)
    ON_UPDATE_COMMAND_UI_RANGE(ID_VIEW_DOCKER_FIRST, ID_VIEW_DOCKER_LAST, OnUpdateDocker)
    ON_COMMAND(ID_VIEW_PALETTES, OnPalettes)
END_MESSAGE_MAP()

void Workbench::Load(CFrameWnd& frame) {
    // Kept for ShowAsLastTime, because the window remains hidden while it is being filled.
    m_maximized = RestorePlacement(frame.m_hWnd, TheApp().GetWorkspace());
    WZorvaToolBar::LoadZorvaToolBars(&frame);
    PlaceMacroButtons(frame);
    m_statusBar = std::make_unique<WZorvaStatusBar>();
    // If creation fails the object stays without a window, which is why later code tests m_hWnd as
    // well as the pointer.
    if (m_statusBar->Create(&frame)) {
        const std::span<const UINT> items = DefaultStatusItems();
        m_statusBar->LoadZorvaStatusBar(items.data(), static_cast<int>(items.size()), TRUE, kStatusOneLine);
    }
    LoadZorvaMenus();
    m_docking = std::make_unique<WZorvaDockingManager>();
    // The first dockers are made only if the manager works but has no saved layout to load.
    if (m_docking->InitializeDockingManager(&frame) && !m_docking->LoadDockingConfiguration())
        CreateFirstDockers(*m_docking);
    m_palettes.Load(frame);
    m_frame = &frame;
}

BOOL Workbench::OnCmdMsg(RoutedMessage& message) {
    // The palettes are offered a message before the workbench's own message map.
    return m_palettes.OnCmdMsg(message) || CCmdTarget::OnCmdMsg(message);
}

void Workbench::Save() {
    SavePlacement(m_frame->m_hWnd, TheApp().GetWorkspace());
    WZorvaToolBar::SaveZorvaToolBars(m_frame);
    if (m_statusBar->m_hWnd) m_statusBar->SaveZorvaStatusBar(m_frame);
    m_docking->SaveDockingConfiguration();
    TheApp().GetCustomizeMgr().SaveShortcutKeys();
    m_palettes.Save();
    // This comes last, because it gives back the IDs of dynamic commands.
    SaveZorvaMenus();
}

void Workbench::Close() {
    // Null if loading never finished or the workbench is already closed.
    if (!m_frame) return;
    // Has to precede the resets below, because saving uses the status bar and the docking manager.
    Save();
    WZorvaToolBar::SetCustomizeMode(FALSE);
    m_statusBar.reset();
    m_docking.reset();
    WZorvaToolBar::DeleteZorvaToolBars(m_frame);
    m_palettes.Close();
    m_frame = nullptr;
}

void Workbench::ShowAsLastTime(int showCommand) {
    // The saved state counts only for an ordinary start. A request such as SW_SHOWMINIMIZED is
    // passed on as it is.
    const bool isUsual = showCommand == SW_SHOWNORMAL || showCommand == SW_SHOWDEFAULT;
    m_frame->ShowWindow(isUsual && m_maximized ? SW_SHOWMAXIMIZED : showCommand);
    m_palettes.Show();
}

void Workbench::OnCustomize() {
    // The modal sheet below runs its own message loop, so this command can arrive again before
    // DoModal returns.
    if (m_customizing) return;
    const ScopedValue open(m_customizing, true);
    WCustomizeSheet sheet(IDS_CUSTOMIZE_CAPTION, m_frame);
    // The pages are locals whose addresses go to the sheet, so they must live until DoModal
    // returns.
    WUICustomizePage toolbars(m_frame);
    WToolPage commands;
    sheet.AddPage(&toolbars);
    sheet.AddPage(&commands);
    WMenuPage menus;
    sheet.AddPage(&menus);
    WShortcutKeyPage shortcuts;
    sheet.AddPage(&shortcuts);
    sheet.DoModal();
}

void Workbench::OnShowBar(UINT id) {
    const std::vector<ListedBar> bars = ListedBars();
    // The command range is fixed, while there may be fewer bars than commands.
    if (id - ID_VIEW_BAR_FIRST >= bars.size()) return;
    const UINT bar = bars[id - ID_VIEW_BAR_FIRST].id;
    // Shows a hidden bar and hides a visible one, by the bar's own ID rather than the command's.
    WZorvaToolBar::ShowZorvaToolBar(bar, !WZorvaToolBar::IsZorvaToolBarVisible(bar));
}

// The status bar's own menu can hide it, but not bring it back.
void Workbench::OnShowStatusBar() {
    if (m_statusBar && m_statusBar->m_hWnd)
        WZorvaToolBar::ShowZorvaToolBar(AFX_IDW_STATUS_BAR, !m_statusBar->IsVisible());
}

void Workbench::OnUpdateShowStatusBar(CCmdUI* ui) {
    ui->Enable(m_statusBar && m_statusBar->m_hWnd);
    ui->SetCheck(m_statusBar && m_statusBar->m_hWnd && m_statusBar->IsVisible());
}

void Workbench::OnPalettes() {
    if (m_frame) m_palettes.EditProperties(*m_frame);
}

// The first item is a place holder, which becomes the first bar and is followed by the others.
void Workbench::OnUpdateBarList(CCmdUI* ui) {
    if (!ui->m_pMenu) return;
    // Removes the bars that the last update inserted. The first ID is spared, since its item is
    // the place that the list is built from.
    for (UINT id = ID_VIEW_BAR_FIRST + 1; id <= ID_VIEW_BAR_LAST; ++id)
        DeleteMenu(*ui->m_pMenu, id, MF_BYCOMMAND);
    for (UINT index = 0; const ListedBar& bar : ListedBars()) {
        const UINT flags = MF_BYPOSITION | (WZorvaToolBar::IsZorvaToolBarVisible(bar.id) ? MF_CHECKED : 0);
        // With the first item at position 3, the first bar modifies item 3 and the next two are
        // inserted at 4 and 5. If no bar is listed, that item stays as it is.
        const auto place = index == 0 ? ModifyMenu : InsertMenu;
        place(*ui->m_pMenu, ui->m_nIndex + index, flags, ID_VIEW_BAR_FIRST + index, bar.name);
        ++index;
    }
}

// A docker that the layout lacks, as one from an older run may, is made anew.
void Workbench::OnShowDocker(UINT id) {
    // Dockers are numbered in step with their commands: the first command means kDockerTools, the
    // second the number after it.
    const int docker = static_cast<int>(id - ID_VIEW_DOCKER_FIRST) + kDockerTools;
    if (!m_docking) return;
    if (m_docking->DoesWindowExist(docker)) {
        m_docking->ToggleDockingWindow(docker);
    } else {
        m_docking->CreateDockingObject(ClassOfDocker(docker), kDockBarRight, CPoint(-1, -1), docker);
    }
}

void Workbench::OnUpdateDocker(CCmdUI* ui) {
    const int docker = static_cast<int>(ui->m_nID - ID_VIEW_DOCKER_FIRST) + kDockerTools;
    // A docker that exists but is hidden shows no check mark, nor does any before the docking
    // manager is made.
    ui->SetCheck(m_docking && m_docking->DoesWindowExist(docker) && !m_docking->IsWindowHidden(docker));
}
