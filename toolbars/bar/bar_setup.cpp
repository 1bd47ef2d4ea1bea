// What the bars of a process share, from start-up to shut-down.
#include "zrvui/toolbars/toolbar.h"

#include "controls/sounds.h"
#include "toolbars/bar/bar_side.h"
#include "utilities/platform_info.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/ui_data.h"
#include "zrvui/core/versions.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/toolbar_manager.h"

std::unordered_map<CWnd*, BarInstanceData> WZorvaToolBar::m_ToolBarData;
std::unique_ptr<WZorvaToolBarManager> WZorvaToolBar::m_pDefaultManager;
WZorvaStatusBar* WZorvaToolBar::m_pStatusBar = nullptr;
WZorvaToolBar* WZorvaToolBar::m_pDialogToolBar = nullptr;
WFlyoutBar* WZorvaToolBar::m_pFlyout = nullptr;
WZorvaFlyoutButton* WZorvaToolBar::m_pFlyoutButton = nullptr;
WZorvaToolBarItem* WZorvaToolBar::m_pSelectedItem = nullptr;

UINT WZorvaToolBar::m_unConfigVersion = kCurrentVersion;
CSize WZorvaToolBar::m_csArchScreen(0, 0);
UINT WZorvaToolBar::m_unSysStyle = kBarFlat | kBarSmallButtons | kBarImageOnly;
DWORD WZorvaToolBar::m_dwHint = 0;
int WZorvaToolBar::m_nDefaultBorder = 4;
int WZorvaToolBar::m_nMinimumBorder = 0;
BOOL WZorvaToolBar::m_bIdleUpdateOn = TRUE;
BOOL WZorvaToolBar::m_bEnableCustomizing = TRUE;
BOOL WZorvaToolBar::m_bCust = FALSE;
BOOL WZorvaToolBar::m_bEnableDiscards = TRUE;
BOOL WZorvaToolBar::m_bRegulateBarSize = TRUE;
BOOL WZorvaToolBar::m_bSmartDocking = TRUE;
BOOL WZorvaToolBar::m_bDockingDisabled = FALSE;
BOOL WZorvaToolBar::m_bOrganizing = FALSE;
BOOL WZorvaToolBar::m_bFrameVisible = FALSE;
BOOL WZorvaToolBar::m_bShowStatusHelp = TRUE;
BOOL WZorvaToolBar::m_bInitialized = FALSE;

HCURSOR WZorvaToolBar::m_hArrowCursor = nullptr;
HCURSOR WZorvaToolBar::m_hHResizeCursor = nullptr;
HCURSOR WZorvaToolBar::m_hVResizeCursor = nullptr;

BOOL WZorvaToolBar::IsPlatformNT() {
    return UTLIsPlatformNT();
}

void WZorvaToolBar::Initialize() {
    if (std::exchange(m_bInitialized, TRUE)) return;
    CMNUIRegisterSoundEvent(kSoundToolbarDock, LoadResourceString(IDS_ZRVUI_SOUND_TOOLBAR_DOCK));
    CMNUIRegisterSoundEvent(kSoundToolbarUndock, LoadResourceString(IDS_ZRVUI_SOUND_TOOLBAR_UNDOCK));
    CMNUIRegisterSoundEvent(kSoundToolbarFlyout, LoadResourceString(IDS_ZRVUI_SOUND_TOOLBAR_FLYOUT));
    CMNUIRegisterSoundEvent(kSoundToolbarFlyin, LoadResourceString(IDS_ZRVUI_SOUND_TOOLBAR_FLYIN));

    m_hArrowCursor = LoadCursor(nullptr, IDC_ARROW);
    m_hHResizeCursor = LoadCursor(nullptr, IDC_SIZEWE);
    m_hVResizeCursor = LoadCursor(nullptr, IDC_SIZENS);
}

void WZorvaToolBar::InitZorvaToolBars(const ItemData* items, int itemCount, const FlyoutData* flyouts,
                                      int flyoutCount, UINT largeFirst, UINT smallFirst, UINT largeSecond,
                                      UINT smallSecond, UINT caption, BOOL notCustomizable) {
    // A second call keeps the object, which frames may already refer to.
    if (!m_pDefaultManager) m_pDefaultManager = std::make_unique<WZorvaToolBarManager>();
    WZorvaToolBarManager& manager = *m_pDefaultManager;
    manager.Initialize(items, itemCount, flyouts, flyoutCount, largeFirst, smallFirst, largeSecond,
                       smallSecond, caption, notCustomizable);
    manager.SetUseCfgResources(TRUE);

    const WZrvUiData* data = GetZrvUiData();
    if (!data) return;
    manager.SetOutputFile(data->GetConfigPrefix());
    if (const WCustomizeMgr* customize = data->GetCustomizeMgr()) {
        UINT* modes = nullptr;
        int count = 0;
        customize->GetApplicationModes(modes, count);
        manager.RegisterPropertyBarModes(modes, count);
    }
}

void WZorvaToolBar::InitZorvaToolBars(const ItemData* items, int itemCount, UINT largeFirst, UINT smallFirst,
                                      UINT largeSecond, UINT smallSecond, const char* /*unusedText*/,
                                      const FlyoutData* flyouts, int flyoutCount,
                                      WIDManager* /*unusedManager*/, BOOL notCustomizable, UINT caption) {
    InitZorvaToolBars(items, itemCount, flyouts, flyoutCount, largeFirst, smallFirst, largeSecond,
                      smallSecond, caption, notCustomizable);
}

void WZorvaToolBar::AddDefaultZorvaToolBar(const char* name, UINT barId, const UINT* itemIds, int count,
                                           UINT style, const POINT* position, int floatWidth) {
    if (!m_pDefaultManager) return;
    m_pDefaultManager->AddDefaultToolBar(name, barId, itemIds, count, style, position, floatWidth);
}

void WZorvaToolBar::AddDefaultZorvaToolBar(const char* name, UINT barId, const UINT* itemIds, int count,
                                           BOOL visible, BOOL readOnly, DockPosition side,
                                           const POINT* position, int floatWidth) {
    const UINT style = (visible ? kBarVisible : 0) | (readOnly ? kBarReadOnly : 0) | SideBits(side);
    AddDefaultZorvaToolBar(name, barId, itemIds, count, style, position, floatWidth);
}

void WZorvaToolBar::DeleteZorvaToolBars(CWnd* frame) {
    frame = FrameOrMain(frame);
    const BarInstanceData* record = FindInstanceData(frame);
    if (!record) return;
    if (record->manager) record->manager->SetShutdownInProgress(TRUE);
    if (m_pFlyout && m_pFlyout->GetTopLevelFrame() == frame) m_pFlyout->DestroyWindow();
    // Each bar leaves the list as its window ends.
    for (size_t left = record->bars.size(); left > 0 && !record->bars.empty(); --left) {
        record->bars.front()->DestroyWindow();
    }
    m_ToolBarData.erase(frame);
}

void WZorvaToolBar::DestroyZorvaToolBars() {
    while (!m_ToolBarData.empty()) DeleteZorvaToolBars(m_ToolBarData.begin()->first);
    DestroyToolTip();
    m_pDefaultManager.reset();
}
