// What the bars of a frame share: the host's tables, the button images, the default layout, the application
// modes and a few switches.
//
// The tables and the mode list are borrowed: the host keeps them alive as long as the
// manager.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/toolbar_item.h"

class CFrameWnd;
class WBarData;

// One row of the host's flyout table.
struct FlyoutData {
    UINT buttonId = 0;         // The flyout button's command.
    UINT toolBarId = 0;        // The bar that it opens.
    UINT defaultButtonId = 0;  // The tool that it shows at first.
    UINT rows = 0;
};

class ZRVUI_API WZorvaToolBarManager {
public:
    using DefaultBars = std::vector<std::unique_ptr<WBarData>>;

    WZorvaToolBarManager();
    WZorvaToolBarManager(const WZorvaToolBarManager&) = delete;
    WZorvaToolBarManager& operator=(const WZorvaToolBarManager&) = delete;
    virtual ~WZorvaToolBarManager();

    // The five IDs are the bitmap resources of WTBBitmapManager::Initialize.
    void Initialize(const ItemData* items, int itemCount, const FlyoutData* flyouts, int flyoutCount,
                    UINT largeFirst, UINT smallFirst, UINT largeSecond, UINT smallSecond, UINT caption,
                    BOOL notCustomizable);
    void Initialize(const ItemData* items, int itemCount, const FlyoutData* flyouts, int flyoutCount,
                    UINT largeFirst, const COLORMAP* largeFirstMap, int largeFirstMapSize,     //
                    UINT smallFirst, const COLORMAP* smallFirstMap, int smallFirstMapSize,     //
                    UINT largeSecond, const COLORMAP* largeSecondMap, int largeSecondMapSize,  //
                    UINT smallSecond, const COLORMAP* smallSecondMap, int smallSecondMapSize,  //
                    UINT caption, const COLORMAP* captionMap, int captionMapSize, BOOL notCustomizable);

    // Appends a bar to the default layout. `flags` is its style word, with its side; `position` may be null.
    void AddDefaultToolBar(const char* name, UINT barId, const UINT* itemIds, int itemIdCount, UINT flags,
                           const POINT* position, int floatWidth);
    WBarData* GetDefaultBarData(UINT barId) const;
    const DefaultBars& GetDefaultBarDataArray() const { return m_defaultBars; }

    const ItemData* FindItemData(UINT commandId) const;
    const ItemData* GetItemDataList() const { return m_items.data(); }
    int GetItemDataCount() const { return static_cast<int>(m_items.size()); }
    const FlyoutData* GetFlyoutDataList() const { return m_flyouts.data(); }
    int GetFlyoutDataCount() const { return static_cast<int>(m_flyouts.size()); }
    WTBBitmapManager* GetBitmapManager() { return &m_bitmaps; }

    void RegisterPropertyBarModes(const UINT* modes, int count);
    // -1 until modes are registered.
    int GetModeCount() const { return m_modeCount; }
    BOOL ModesExist() const { return m_modeCount > 0; }
    // `index` must be below GetModeCount.
    UINT GetModeIDFromIndex(int index) const { return m_modes[index]; }
    // -1 for a mode that is not registered.
    int GetModeIndex(UINT modeId) const;
    // The mode that the frame's property bars are to show: by default the customise manager's answer.
    virtual UINT GetCurrentPropertyBarMode(CFrameWnd* frame);
    // The mode that property bars show while the user customises them.
    UINT GetCustomizeMode() const { return m_customizeMode; }
    void SetCustomizeMode(UINT modeId) { m_customizeMode = modeId; }

    // The prefix of the configuration files' names. Without one no files are used.
    void SetOutputFile(const char* prefix) { SetAppPrefix(prefix); }
    void SetAppPrefix(const CString& prefix) { m_appPrefix = prefix; }
    void GetAppPrefix(CString& prefix) const { prefix = m_appPrefix; }
    BOOL UseCfgFiles() const { return !m_appPrefix.IsEmpty(); }
    // Whether default layouts may come from the host's configuration resources.
    BOOL UseCfgResources() const { return m_useCfgResources; }
    void SetUseCfgResources(BOOL use) { m_useCfgResources = use; }

    BOOL IsCustomizeable() const { return m_customizable; }
    // Whether the user has changed a bar since the last save.
    BOOL AreToolbarsDirty() const { return m_dirty; }
    void SetToolbarDirtyFlag(BOOL dirty) { m_dirty = dirty; }
    BOOL IsShutdownInProgress() const { return m_shuttingDown; }
    void SetShutdownInProgress(BOOL shuttingDown) { m_shuttingDown = shuttingDown; }

    int GetBorderSize() const { return m_borderSize; }
    void SetBorderSize(int size) { m_borderSize = size; }
    BOOL AreCaptionsOn() const { return m_captionsOn; }
    void SetCaptionsOn(BOOL on) { m_captionsOn = on; }

private:
    std::span<const ItemData> m_items;
    std::span<const FlyoutData> m_flyouts;
    WTBBitmapManager m_bitmaps;
    DefaultBars m_defaultBars;
    CString m_appPrefix;
    const UINT* m_modes = nullptr;
    int m_modeCount = -1;
    UINT m_customizeMode = 0;
    int m_borderSize;
    BOOL m_dirty = FALSE;
    BOOL m_customizable = FALSE;
    BOOL m_useCfgResources = FALSE;
    BOOL m_shuttingDown = FALSE;
    BOOL m_captionsOn = TRUE;
};
