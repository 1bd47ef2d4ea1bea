// The command bar: a control bar that docks on a side of a frame or floats, and holds a list of items.
//
// A host works through the static operations, which come first. Their frame argument may be null for the
// main frame, and an unknown frame, bar or item gives FALSE, 0, -1 or null and changes nothing. The member
// operations serve items, frames and derived bars.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "controls/drop_target.h"
#include "controls/plug_in.h"
#include "framework/control_bar.h"
#include "framework/drag_outline.h"
#include "framework/frame_window.h"
#include "zrvui/api.h"
#include "zrvui/core/app_notification.h"
#include "zrvui/toolbars/bar_data.h"
#include "zrvui/toolbars/bar_drag_state.h"
#include "zrvui/toolbars/bar_key.h"
#include "zrvui/toolbars/bar_style.h"
#include "zrvui/toolbars/item_array.h"
#include "zrvui/toolbars/toolbar_item.h"

class WFlyoutBar;
class WIDManager;
class WTBBitmapManager;
class WZorvaFlyoutButton;
class WZorvaStatusBar;
class WZorvaTimedFlyoutButton;
class WTBToolTip;
class WZorvaToolBar;
class WZorvaToolBarManager;
struct FlyoutData;
struct LayoutItem;
struct LayoutRules;

// Sent to any bar with a command ID and a CRect*; answers as GetItemRect does for the main frame.
constexpr UINT WM_ZRVUI_GETITEMRECT = 0x5421;
// Asks a window which of the kinds in wParam it is.
constexpr UINT WM_ZRVUI_QUERYWINDOWTYPE = 0x5410;
constexpr WPARAM kWindowTypeToolBar = 0x1;
constexpr WPARAM kWindowTypeStatusBar = 0x2;

// The sound events of the bars.
constexpr char kSoundToolbarDock[] = "ToolbarDock";
constexpr char kSoundToolbarUndock[] = "ToolbarUndock";
constexpr char kSoundToolbarFlyout[] = "ToolbarFlyout";
constexpr char kSoundToolbarFlyin[] = "ToolbarFlyin";

// What UpdateToolBar does.
constexpr UINT kUpdatePositions = 0x1;
constexpr UINT kUpdateItemSizes = 0x2;
constexpr UINT kUpdateOrientation = 0x4;
constexpr UINT kUpdateCommandStates = 0x8;  // Gives the application an idle pass.
constexpr UINT kUpdateFrameLayout = 0x10;   // Also fits a floating bar to the height of the screen.
constexpr UINT kUpdateAll = UINT_MAX;

// How LaunchFlyout opens a flyout.
constexpr UINT kFlyoutVertical = 0x1;     // As from a vertical bar.
constexpr UINT kFlyoutPianoEffect = 0x2;  // The mouse button that is held slides over it at once.
constexpr UINT kFlyoutAutoDestroy = 0x4;  // It closes after use, and lies above all windows until then.

// The two pairs of edges of a bar. A gripper lies along the first edge of its pair.
constexpr int kEdgeLeftRight = 0;
constexpr int kEdgeTopBottom = 1;

// Stands for the current application mode in the operations on item lists.
constexpr UINT kCurrentMode = 0;

// For SetToolBarFocus: the first bar in the keyboard order or, while Shift is held, the last.
constexpr UINT kAnyToolBar = 0xFFFFFFFF;

using WZorvaToolBarArray = std::vector<WZorvaToolBar*>;

// What is kept for each frame that has toolbars. It owns none of them.
struct BarInstanceData {
    WZorvaToolBarArray bars;     // In the order they were created.
    CFrameWnd* owner = nullptr;  // Receives the bars' commands and notifications.
    WZorvaToolBarManager* manager = nullptr;
};

// A bar is made with `new`. Once it is in its frame's list, it deletes itself with its window.
class ZRVUI_API WZorvaToolBar : public WPlugInWindow<CControlBar>, public WDragDropTarget {
    DECLARE_DYNAMIC(WZorvaToolBar);

public:
    // ---- Start-up and shut-down ------------------------------------------------------------------------

    // Creates the default manager. The host keeps the two tables alive; the five IDs name bitmap resources.
    static void InitZorvaToolBars(const ItemData* items, int itemCount, const FlyoutData* flyouts,
                                  int flyoutCount, UINT largeFirst, UINT smallFirst, UINT largeSecond,
                                  UINT smallSecond, UINT caption, BOOL notCustomizable);
    static void InitZorvaToolBars(const ItemData* items, int itemCount, UINT largeFirst, UINT smallFirst,
                                  UINT largeSecond, UINT smallSecond, const char* unusedText,
                                  const FlyoutData* flyouts, int flyoutCount, WIDManager* unusedManager,
                                  BOOL notCustomizable, UINT caption);
    // Adds a bar to the default layout. The position, which may be null, is a floating bar's on the screen
    // or a docked bar's in its dock bar.
    static void AddDefaultZorvaToolBar(const char* name, UINT barId, const UINT* itemIds, int count,
                                       UINT style, const POINT* position, int floatWidth);
    static void AddDefaultZorvaToolBar(const char* name, UINT barId, const UINT* itemIds, int count,
                                       BOOL visible, BOOL readOnly, DockPosition side, const POINT* position,
                                       int floatWidth);
    // Creates a frame's bars from the user's file, the host's factory image or the default layout: the first
    // that can be read. Their commands go to `owner`, or to the frame itself when that is null. A null `file`
    // is the one in the workspace.
    static BOOL LoadZorvaToolBars(CFrameWnd* frame, CFrameWnd* owner = nullptr, BOOL useFile = TRUE,
                                  CFile* file = nullptr);
    static BOOL LoadZorvaToolBars(WZorvaToolBarManager& manager, CFrameWnd* frame, CFrameWnd* owner = nullptr,
                                  BOOL useFile = TRUE, CFile* file = nullptr);
    // Writes nothing, and succeeds, unless the frame's manager is marked changed.
    static BOOL SaveZorvaToolBars(CWnd* frame = nullptr, CFile* file = nullptr);
    static BOOL CreateToolBar(CFrameWnd* frame, WBarData& record);
    static void DeleteZorvaToolBars(CWnd* frame = nullptr);
    // Deletes the bars of every frame, and the default manager.
    static void DestroyZorvaToolBars();

    // ---- The configuration file, piece by piece --------------------------------------------------------

    static int GetBarVgrUIVersion(int number);
    static int GetBarModuleVersion(int index);
    static BOOL IsBarMajorVersion(int number);

    // Opens the file past its header and makes its version the current one, until EndBarStorage is given the
    // archive. That answers FALSE when a stored file could not be completed.
    static CArchive* StartBarStorage(BOOL load, CWnd* frame, CFile* file);
    static BOOL EndBarStorage(CArchive* archive);

    // These read the form of the current version index, and throw where the file is damaged.
    static void LoadGlobalProperties(CArchive& archive, BOOL skip, CWnd* frame);
    static void LoadBar(CArchive& archive, WBarData& record);
    static void LoadBarState(CArchive& archive, WBarData& record);
    static void LoadBarItems(CArchive& archive, WBarData& record);

    // Carries over to the frame's bars whatever sets an older file apart from its version's factory image.
    static BOOL MergeToolBars(CFrameWnd* frame, CArchive& olderFile, int versionIndex);
    // Uses up the items of `userBar`.
    static BOOL MergeBar(CFrameWnd* frame, const WBarDataArray& olderDefaults, WBarData& userBar);
    // The records of a factory image, as far as they can be read.
    static BOOL GetResourceBarData(CFrameWnd* frame, WBarDataArray& records, UINT resourceId);
    static BOOL FreeResourceBarData(WBarDataArray& records);
    // One bar's record from the factory image of a version, which must be in the current form.
    static BOOL GetResourceBarData(UINT barId, int versionIndex, WBarData& record);

    // ---- The bars of a frame ---------------------------------------------------------------------------

    static void AddToolBarInstanceData(CWnd* frame, BarInstanceData record);
    static BOOL IsZorvaToolBarsLoaded(CWnd* frame = nullptr);
    static WZorvaToolBarArray* GetToolBarArray(CWnd* frame = nullptr);
    static CFrameWnd* GetToolBarOwner(CWnd* frame = nullptr);
    static WZorvaToolBarManager* GetToolBarManager(CWnd* frame);
    static const ItemData* FindItemData(CWnd* frame, UINT commandId);
    static void RegisterBar(WZorvaToolBar* bar);
    static BOOL RemoveBar(WZorvaToolBar* bar);

    static WZorvaStatusBar* GetStatusBar() { return m_pStatusBar; }
    static void SetStatusBar(WZorvaStatusBar* bar) { m_pStatusBar = bar; }
    static WZorvaToolBar* GetCustDialogBar() { return m_pDialogToolBar; }

    // Passes the message that the frame is handling to all of its items, and lays the bars out again.
    static void BroadcastSystemMessage(CWnd* frame = nullptr);
    // An update pass for hosts that switch the idle one off. A hint other than 0 limits it to the items
    // whose hint mask shares a bit with it.
    static void ForceUpdate(DWORD hint = 0, CWnd* frame = nullptr);
    // Has each bar note whether it is shown, or shows and hides the bars as they noted.
    static void SetVisibleStates(BOOL remember, CWnd* frame = nullptr);

    // The look, button size and button text that the bars of a frame share.
    static UINT GetSystemStyle(CWnd* frame = nullptr);
    static void SetSystemStyle(UINT style, CWnd* frame = nullptr);
    static UINT GetDefaultSystemStyle() { return m_unSysStyle; }
    static int GetBorderSize(CWnd* frame = nullptr);
    static void SetBorderSize(CWnd* frame, int size);
    static BOOL AreCaptionsOn(CWnd* frame = nullptr);
    static void SetCaptionsOn(CWnd* frame, BOOL on);

    // ---- The host's tables, from the frame's manager or else the default one ---------------------------

    static const ItemData* GetItemDataList(CWnd* frame);
    static int GetItemDataCount(CWnd* frame);
    static WBarData* GetDefaultBarData(CWnd* frame, UINT barId);
    static WTBBitmapManager* GetBitmapManager(CWnd* frame);
    static BOOL UseCfgFiles(CWnd* frame);

    static const FlyoutData* GetFlyoutDataList(CWnd* frame);
    static int GetFlyoutDataCount(CWnd* frame);
    static BOOL GetFlyoutToolBarID(CWnd* frame, UINT buttonId, UINT& barId);
    static BOOL GetFlyoutButtonIDFromToolBarID(CWnd* frame, UINT barId, UINT& buttonId);
    static BOOL FindFlyoutDefaultID(CWnd* frame, UINT buttonId, UINT& defaultId);
    static int FindNumFlyoutRows(CWnd* frame, UINT buttonId);

    // ---- Switches for the whole process ----------------------------------------------------------------

    static void EnableZorvaToolBarCustomizing(BOOL on) { m_bEnableCustomizing = on; }
    static void DisableOnTheFlyItemDiscards() { m_bEnableDiscards = FALSE; }
    static void RegulateZorvaToolBarSize(BOOL on) { m_bRegulateBarSize = on; }
    static void SetDefaultBorder(int size) { m_nDefaultBorder = size; }
    static int GetDefaultBorder() { return m_nDefaultBorder; }
    static void SetMinimumBorder(int size);
    static int GetMinimumBorder() { return m_nMinimumBorder; }
    static void DisableSmartDocking(BOOL disable) { m_bSmartDocking = !disable; }
    static BOOL IsSmartDockingEnabled() { return m_bSmartDocking; }
    static void DisableDocking(BOOL disable) { m_bDockingDisabled = disable; }
    static BOOL IsDockingDisabled() { return m_bDockingDisabled; }
    static void DisableIdleUpdate() { m_bIdleUpdateOn = FALSE; }
    static void EnableIdleUpdate() { m_bIdleUpdateOn = TRUE; }
    static void FrameIsVisible() { m_bFrameVisible = TRUE; }
    static BOOL IsFrameIsVisible() { return m_bFrameVisible; }
    static BOOL IsPlatformNT();

    // ---- Bars by ID or name ----------------------------------------------------------------------------

    static WZorvaToolBar* FindToolbar(BarKey key, CWnd* frame = nullptr);
    static int GetNumToolBars(CWnd* frame = nullptr);
    static BOOL GetToolBarNameFromId(UINT barId, CString& name, CWnd* frame = nullptr);
    static BOOL GetToolBarIdFromName(const char* name, UINT& barId, CWnd* frame = nullptr);
    static BOOL GetToolBarNameFromIndex(int index, CString& name, CWnd* frame = nullptr);
    // 0 when no ID is free.
    static UINT GetUniqueID(CWnd* frame = nullptr);
    static void GetUniqueName(CWnd* frame, CString& name);

    static BOOL ShowZorvaToolBar(BarKey key, BOOL show, CWnd* frame = nullptr);
    // Shows and hides several bars with one layout. Each list ends with 0.
    static BOOL ShowZorvaToolBars(const UINT* show, const UINT* hide, CWnd* frame = nullptr);
    static BOOL IsZorvaToolBarVisible(BarKey key, CWnd* frame = nullptr);

    // Makes an empty bar. An ID of 0 and an empty name are chosen for the caller; ones in use are refused.
    static BOOL CreateNewToolBar(const char* name, UINT barId, const CRect& rect, DockPosition position,
                                 CWnd* frame = nullptr);
    // Makes a floating bar, with a copy of `item` when there is one.
    static BOOL NewToolBar(CWnd* frame, const char* name, int cellWidth, int cellHeight, CPoint screenPoint,
                           BOOL visible, WZorvaToolBarItem* item = nullptr);
    static BOOL DeleteToolBar(BarKey key, CWnd* frame = nullptr);
    static BOOL RenameToolBar(BarKey key, const char* newName, CWnd* frame = nullptr);
    static BOOL ResetToolBar(BarKey key, CWnd* frame = nullptr);

    // `flags` gets kBarVisible and a side. The line is the row in the dock bar, the offset the place in it.
    static BOOL GetToolBarPosition(BarKey key, UINT& flags, int& line, int& offset, CPoint& topLeft,
                                   int& floatWidth, CWnd* frame = nullptr);
    static BOOL GetToolBarPosition(UINT barId, CRect& windowRect, UINT& flags, CWnd* frame = nullptr);
    // A negative width is no limit.
    static BOOL FloatToolBar(BarKey key, CPoint screenPoint, int width, CWnd* frame = nullptr);
    // Line -1 is the last row; offset -1 starts a new row after it.
    static BOOL DockToolBar(BarKey key, DockPosition side, int line, int offset, CWnd* frame = nullptr);

    // ---- Items by command ------------------------------------------------------------------------------

    // Index -1 is the end.
    static BOOL AddItemToToolBar(BarKey key, UINT commandId, DWORD_PTR instanceData, int index,
                                 CWnd* frame = nullptr);
    // Puts a button for a dynamic command on the named bar, which is made if need be. A negative image
    // gives a text button.
    static BOOL AddZorvaToolBarButton(CWnd* frame, const char* barName, const char* category,
                                      const char* command, int image, BOOL atEnd);
    static BOOL RemoveItemFromToolbar(BarKey key, UINT commandId, DWORD_PTR instanceData,
                                      CWnd* frame = nullptr);
    static BOOL RemoveItemFromAllToolbars(UINT commandId, DWORD_PTR instanceData, CWnd* frame = nullptr);
    static BOOL RemoveItemFromAllToolbarsOnAllManagers(UINT commandId, DWORD_PTR instanceData);
    static BOOL RemoveAllItemsFromToolBar(BarKey key, CWnd* frame = nullptr);
    static BOOL GetToolBarItemFromIndex(BarKey key, int index, UINT& commandId, DWORD_PTR& instanceData,
                                        CWnd* frame = nullptr);
    // The ID of a bar that holds the command, a visible one if possible, or -1. `mode` gets the application
    // mode in which it does so, or -1 for the current one.
    static int ToolBarFromItem(UINT commandId, int& mode, CWnd* frame = nullptr);
    // The screen rectangle of the first visible item with the command.
    static BOOL GetItemRect(UINT commandId, CRect& rect, CWnd* frame = nullptr);

    // ---- Flyouts ---------------------------------------------------------------------------------------

    static WFlyoutBar* GetFlyoutBar() { return m_pFlyout; }
    static WZorvaFlyoutButton* GetFlyoutButton() { return m_pFlyoutButton; }
    // Opens a bar of the flyout table as a flyout. With the piano effect it returns when the slide has ended.
    static BOOL LaunchFlyout(BarKey key, CPoint screenPoint, UINT flags, CWnd* frame = nullptr);
    static BOOL LaunchFlyout(BarKey key, CPoint screenPoint, BOOL vertical, BOOL pianoEffect, CWnd* frame);
    // Closes the open flyout, whichever it is. FALSE for one that closes by itself, which stays open.
    static BOOL DestroyFlyout(BarKey key, CWnd* frame = nullptr);
    // Closes the open flyout if it is one that closes by itself.
    static void DeleteFlyout();
    // Opens a flyout in place of any other. It shows the items of the toolbar that the flyout table names for
    // the button's command or, if the main frame has no such bar, the given ones.
    WFlyoutBar* CreateFlyout(WZorvaFlyoutButton* button, CPoint screenPoint, UINT flyoutButtonId,
                             BOOL horizontalHost, BOOL oneRowStyle, BOOL topMost, int itemWidth,
                             int itemHeight, const CString& name, const UINT* ids, int count);

    // ---- Keyboard focus, tips and the context menu -----------------------------------------------------

    // Focuses the first window item of a visible bar. kAnyToolBar enters the main frame's bars instead.
    static BOOL SetToolBarFocus(UINT barId, CWnd* frame = nullptr);
    static BOOL SetWindowItemFocus(UINT commandId, CWnd* frame = nullptr);
    // Whether the keyboard visits the first side before the second.
    static BOOL GetFocusFirst(DockPosition first, DockPosition second);
    // Hides the tip, until the pointer reaches another item.
    static void CancelToolTips();
    // Shows the menu that lists the bars of the window's frame, and carries out the choice. FALSE, without a
    // menu, while docking is disabled.
    static BOOL PopupContextMenu(CWnd* window, CPoint screenPoint);
    // Runs the toolbar list dialog for the frame's bars. When the user leaves it with its Customize button,
    // the customise command is posted to the frame with the notification code 1. The dialog and this
    // function belong to the customisation dialogs.
    static void LaunchZorvaToolBarListDlg(CWnd* frame = nullptr);

    // ---- One bar ---------------------------------------------------------------------------------------

    WZorvaToolBar();
    ~WZorvaToolBar() override;

    // After a failure the caller deletes the object.
    BOOL Create(CWnd* frame, UINT barId, DWORD windowStyle, UINT windowId = AFX_IDW_TOOLBAR);
    // Destroys the window and deletes the object, unless the bar is one of the host's defaults.
    BOOL DeleteBar();
    void Show(BOOL show, BOOL delay);

    UINT GetID() const { return m_id; }
    // Refuses the ID of another bar of the frame.
    BOOL SetID(UINT barId);
    void GetBarName(CString& name) const;
    // The frame that the bar belongs to, also while it floats.
    CFrameWnd* GetTopLevelFrame() const { return m_frame; }
    // The small frame that the bar floats in, or null.
    CFrameWnd* GetFloatingFrame() const;
    // The window that gets the bar's commands and notifications.
    HWND GetOwnerWindow() const;
    WZorvaToolBarManager* GetToolBarManager() const { return GetToolBarManager(m_frame); }
    WTBBitmapManager* GetBitmapManager() const { return GetBitmapManager(m_frame); }
    // Records that the user changed something that the configuration file keeps.
    void MarkChanged() const;

    // ---- Style -----------------------------------------------------------------------------------------

    UINT GetTBStyle() const { return m_style; }
    void SetTBStyle(UINT style) { m_style = style; }
    // For each of look, button size and button text: takes the default if the bar has none of its own, and
    // otherwise makes the bar's the default.
    void UpdateSystemStyle();
    // FALSE changes nothing.
    void SetTextOnlyButton(BOOL on);
    void SetBMPOnlyButton(BOOL on);

    BOOL IsReadOnly() const { return HasStyle(kBarReadOnly); }
    BOOL UsePianoEffect() const { return HasStyle(kBarPianoEffect); }
    BOOL IsNoUserShow() const { return HasStyle(kBarNoUserShow); }
    BOOL IsSystemDefined() const { return HasStyle(kBarSystemDefined); }
    BOOL IsNoVerticalDock() const { return HasStyle(kBarNoVerticalDock); }
    BOOL IsInspector() const { return HasStyle(kBarPropertyBar); }
    BOOL IsDim() const { return HasStyle(kBarDim); }
    BOOL IsFlat() const { return HasStyle(kBarFlat); }
    BOOL IsButtonSmall() const { return HasStyle(kBarSmallButtons); }
    BOOL IsButtonLarge() const { return HasStyle(kBarLargeButtons); }
    BOOL IsButtonHuge() const { return HasStyle(kBarHugeButtons); }
    BOOL IsBMPOnlyButton() const { return HasStyle(kBarImageOnly); }
    BOOL IsBmpTextBtn() const { return HasStyle(kBarImageAndText | kBarTextBelowImage); }
    BOOL IsBmpTextBtnVert() const { return HasStyle(kBarTextBelowImage); }
    BOOL IsTextOnlyButton() const { return HasStyle(kBarTextOnly); }

    // ---- Item lists ------------------------------------------------------------------------------------

    // One item, not yet linked to a companion.
    static WZorvaToolBarItem* ConstructToolBarItem(const ItemData* row);
    // The primary of a linked pair, or null when the manager's table has no such command.
    static UniqueItem ConstructItem(UINT commandId, WZorvaToolBarManager* manager);
    // Destroys both members of a pair that is in no list.
    static void DestroyItem(WZorvaToolBarItem* item);

    // These add to the current list, at an index that is clamped to it. The second adds a copy.
    WZorvaToolBarItem* AddItem(int index, UINT commandId, BOOL create);
    WZorvaToolBarItem* AddItem(int index, WZorvaToolBarItem* source, BOOL create);
    // Reads one stored item into the list of a mode, as WBarData::LoadItem does.
    WZorvaToolBarItem* AddItem(UINT mode, CArchive& archive);
    // Replaces the items with the record's lists, which it takes over, or else with its default IDs.
    void SetItems(WBarData& record);
    void SetItems(const UINT* ids, int count);
    // With `all` the lists go too, and are built from the default definition when next needed.
    void DeleteItems(BOOL all);
    BOOL ResetItems();

    void CreateToolBarItem(WZorvaToolBarItem* item);
    // On the Windows 95 family, where window handles are scarce, a hidden bar gives up its items' windows.
    void DiscardAllItems();
    void CreateAllItems();
    void UpdateOrientation(BOOL horizontal);
    // Follows the application mode. TRUE when the bar now has other items.
    BOOL UpdateMode();

    // ---- Layout ----------------------------------------------------------------------------------------

    // Brings the bar up to date after a change to its items.
    void UpdateToolBar(UINT flags = kUpdateAll);
    void RepositionItems();
    void SetItemSizeDirty(BOOL dirty) { m_itemSizesDirty = dirty; }
    // These make the rectangle the narrowest that holds the items in the height it has, or in the height
    // that they need at the width it has.
    void FitItemsToHeight(CRect& rect);
    void FitItemsToWidth(CRect& rect);
    int GetMargin(int edge, DockPosition position);
    // The part of the client area inside the borders and margins.
    void GetActiveRect(CRect& rect);
    BOOL IsSingleColumn();
    BOOL IsSingleRow(const CRect& rect);

    // ---- Docking and floating --------------------------------------------------------------------------

    DockPosition GetDockPosition() const { return m_dock.position; }
    BOOL IsFloating() const { return m_dock.position == DockPosition::Floating; }
    BOOL IsHorizontal() const { return !IsVerticalPosition(m_dock.position); }
    int GetFloatWidth() const { return m_dock.floatWidth; }
    void SetFloatWidth(int width) { m_dock.floatWidth = width; }

    // Null for the floating position.
    static CDockBar* GetDockBar(CFrameWnd* frame, DockPosition side);
    static UINT DockPosToDockLoc(DockPosition position);
    static DockPosition DockLocToDockPos(UINT dockBarId);
    // With smart docking, moves the bars that stick out past the end of their dock bar into further rows.
    static void FlowBars(CWnd* frame);

    // A frame calls these two, in this order, when it docks or floats the bar.
    void SaveDockState();
    void UpdateDockState(UINT dockBarId);
    // As it was measured when the last drag began.
    CSize GetFloatSize() const { return m_dock.floatSize; }

    // A frame may have one control bar of the host, its palette, that the command bars keep clear of. The
    // host calls OnPaletteMoved whenever that bar docks, floats or changes its size.
    static void AddPalette(CControlBar* palette);
    static void OnPaletteMoved(CControlBar* palette);
    // Null while the palette is hidden, or is not on the given side.
    static CControlBar* GetPalette(CWnd* frame);
    static CControlBar* GetPalette(CWnd* frame, UINT dockBarId);
    static CControlBar* GetPalette(CWnd* frame, DockPosition side);
    // Moves a screen rectangle off the palette in that dock bar.
    void AdjustDragRect(CRect& rect, UINT dockBarId);

    // ---- Mouse, keyboard and menus ---------------------------------------------------------------------

    // While an item holds the item capture it gets all of the bar's mouse messages.
    void SetItemCapture(WZorvaToolBarItem* item);
    void ReleaseItemCapture();
    WZorvaToolBarItem* GetItemCapture() const { return m_input.capture; }
    // The same without the mouse capture.
    void SetButtonCapture(WZorvaToolBarItem* item) { m_input.capture = item; }
    void ReleaseButtonCapture() { m_input.capture = nullptr; }
    // Whether another window has the mouse capture.
    BOOL IsMouseCaptured() const;

    // The item under the pointer on a flat bar.
    WZorvaToolBarItem* GetPrvTrackItem() const { return m_input.hot; }
    void SetPrvTrackItem(WZorvaToolBarItem* item) { m_input.hot = item; }
    WZorvaToolBarItem* GetFocusItem() const { return m_input.focus; }
    void SetFocusItem(WZorvaToolBarItem* item);
    // The bar of the frame, or the status bar, that has the keyboard focus or holds the window that has it.
    static WZorvaToolBar* GetToolBarWithFocus(CWnd* frame = nullptr);
    // Where the focus goes from `item`: itself when it keeps the focus, null when no other item is enabled.
    WZorvaToolBarItem* GetNextFocusItem(WZorvaToolBarItem* item, BOOL forward);
    // What Enter and Esc do to the enabled items.
    void OkItems();
    void CancelItems();
    // Ctrl+Tab: focuses the next bar that has an item for it, or the frame's menu bar after the last. The
    // four below are its steps, and answer whether they found such a bar.
    void ChangeToolBarFocus(BOOL forward);
    BOOL SetFocusToNextToolBar(BOOL forward, DockPosition side);
    BOOL SetFocusToToolBarOnDiffDockBar(BOOL forward);
    BOOL SetFocusOnAFloatingDockBar(BOOL forward);
    BOOL SetFocusToStatusBar(BOOL atBottom);

    // An open flyout silences the other bars.
    BOOL DisplayToolTips() const;
    BOOL DisplayStatusHelp() const;
    // Shows the shared tooltip what the pointer does over the bar and its items' windows.
    void FilterToolTipMessage(MSG* message);

    // The item whose menu is open gets the bar's menu messages.
    void SetMenuItemCapture(WZorvaToolBarItem* item) { m_input.menu = item; }
    void ReleaseMenuItemCapture() { m_input.menu = nullptr; }

    BOOL SetFlyoutTimer(WZorvaTimedFlyoutButton* button);
    BOOL KillFlyoutTimer();
    BOOL IsPianoEffectOn() const { return m_pianoEffectOn; }
    void SetPianoEffect(BOOL on) { m_pianoEffectOn = on; }

    // ---- Customising -----------------------------------------------------------------------------------

    static BOOL IsCustomizeable(CWnd* frame);
    static BOOL IsCustomizingAllowed(CWnd* frame) { return IsCustomizeable(frame); }
    static BOOL IsCustomizingEnabled(CWnd* frame) { return m_bEnableCustomizing && IsCustomizeable(frame); }
    static BOOL InCustomizeMode() { return m_bCust; }
    static void SetCustomizeMode(BOOL on);
    // One item of the process is selected at a time.
    static WZorvaToolBarItem* GetSelectedItem() { return m_pSelectedItem; }
    static void SelectItem(WZorvaToolBarItem* item, BOOL redraw);

    // Runs the drag or the resize that a press on an item begins. FALSE when the press stayed a click.
    BOOL DragBegin(CPoint point);
    DROPEFFECT DropHitTest(CPoint point, std::unique_ptr<WHilite>& hilite) override;
    BOOL IsDataAcceptable(COleDataObject* data) override;
    BOOL OnDrop(COleDataObject* data, DROPEFFECT effect, CPoint point) override;

    static WZorvaToolBar* ToolBarFromPoint(CPoint screenPoint);
    // When there is no bar at the point, looks to its left and right within the range.
    static WZorvaToolBar* ToolBarFromPoint(CPoint screenPoint, const CRect& range);
    // The item before which a drop at the point lands; null for the end of the list.
    WZorvaToolBarItem* ClosestItemFromPoint(CPoint point);
    static BOOL OnSeparateRows(WZorvaToolBarItem* first, WZorvaToolBarItem* second);
    BOOL OnSeparateRows(int first, int second);
    // The gap that the user sees, which at the end of a row or in a column is more than the spacer itself.
    void GetSpacerRect(WZorvaToolBarItem* spacer, CRect& rect);

    // ---- What a derived bar may override ---------------------------------------------------------------

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void DoPaint(CDC* dc) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL SetStatusText(int hit) override;

    virtual void RestorePreviousDockState();
    virtual void UpdateItems(CFrameWnd* target, BOOL disableIfNoHandler);
    // The cell of a standard button. A cell too low for the bar's font is replaced by one that fits it.
    virtual void SetItemSizes(int width, int height);
    virtual void GetItemSizes(int& width, int& height);
    virtual int GetItemHeight() { return m_cell.cy; }
    virtual int GetItemWidth() { return m_cell.cx; }
    // Null when the selection leaves the bar.
    virtual void OnItemSelected(WZorvaToolBarItem* /*item*/) {}
    virtual void UpdateItemSizes();
    virtual void StartDrag(CPoint screenPoint);
    virtual void StartItemResize(CPoint screenPoint);
    virtual void StartPianoEffect(UINT flags, CPoint point);
    virtual BOOL IsCustomizeDialog() { return FALSE; }
    // The commands page's bar has its page select the item's command, which the user double-clicked on
    // any bar while customising. Other bars belong to no page.
    virtual void SynchronizeCommandTree(WZorvaToolBarItem* /*item*/) {}
    // The rectangle of the insertion marker for a drop at the point.
    virtual CRect ClosestTargetFromPoint(CPoint point, int& flag);
    virtual CSize GetBarSize(DockPosition position);
    virtual WZorvaToolBarItem* GetNextWindowItem(WZorvaToolBarItem* item, BOOL forward);
    // The nearest other enabled item of the current list, wrapping round its ends; null when there is none.
    virtual WZorvaToolBarItem* GetNextItem(WZorvaToolBarItem* item, BOOL forward);
    virtual WZorvaToolBarItem* GetFirstWindowItem();
    // The first enabled item that can have the focus.
    virtual WZorvaToolBarItem* GetFirstItem();
    // The steps of the piano effect. TrackPianoEffect is its loop, and answers whether a release ended it.
    virtual void EndPianoEffect(UINT flags, CPoint point);
    virtual void MovePianoEffect(UINT flags, CPoint point);
    virtual void CancelPianoEffect();
    virtual BOOL TrackPianoEffect();
    virtual void AdjustWnd() {}
    virtual BOOL ShowGripper(int edge, DockPosition position);
    // A tool's number has the item's handle in its high word, and the part of the item in the low one.
    int OnToolHitTest(CPoint point, TOOLINFO* info) override;
    // The steps of a drag. Track is its loop, and answers whether the bar was dropped.
    virtual void EndDrag();
    virtual void Move(CPoint screenPoint);
    virtual void CancelDrag();
    virtual BOOL Track();
    // Moves an item by the width of a spacer, by adding or removing one beside it.
    virtual void ShiftItem(BOOL towardsEnd, WZorvaToolBarItem* item);
    // Puts a copy of the item at the point, with the spacers it needs. Null when the bar cannot make one.
    virtual WZorvaToolBarItem* InsertItem(CPoint point, WZorvaToolBarItem* source);
    // Destroys the item, and the spacers that separate nothing without it.
    virtual void RemoveItem(WZorvaToolBarItem* item, UINT mode = kCurrentMode);
    // The items between which a drop at the point lands; null at either end of the list.
    virtual void GetDropTargets(WZorvaToolBarItem*& previous, WZorvaToolBarItem*& next, CPoint point);
    virtual void GetAdjacentItems(WZorvaToolBarItem*& previous, WZorvaToolBarItem*& next,
                                  WZorvaToolBarItem* item, UINT mode = kCurrentMode);
    // Whether a press at the point resizes the item.
    virtual BOOL CanSizeItem(WZorvaToolBarItem* item, CPoint point);
    // The steps of a resize. TrackItemResize is its loop, and answers whether a release ended it.
    virtual void EndItemResize(CPoint screenPoint);
    virtual void ResizeItem(CPoint screenPoint);
    virtual void CancelItemResize();
    virtual BOOL TrackItemResize();
    virtual WZorvaToolBarItem* ItemFromPoint(CPoint point);
    // -1 for an item that is not in the list, and 0 when there is no list.
    virtual int IndexFromItem(WZorvaToolBarItem* item, UINT mode = kCurrentMode);
    virtual WORD GetItemHandle(WZorvaToolBarItem* item);
    virtual WZorvaToolBarItem* ItemFromHandle(WORD handle);
    // The list of a mode, which is built when it is first asked for. Null when the bar has none.
    virtual WTBIArray* GetItemArray(UINT mode = kCurrentMode);
    // Wraps the items to the rectangle's width, and makes it the rectangle that they need.
    virtual void PositionItems(CRect* rect, BOOL place, DockPosition position);

    // The version index of the item records being read or written.
    static UINT m_unConfigVersion;
    // The size of the screen on which the file that was read last had been saved.
    static CSize m_csArchScreen;

protected:
    friend class WDockLocation;
    friend class WFloatLocation;
    friend class WBarOrganizer;
    friend class WZorvaToolBarManager;

    struct DockState {
        DockPosition position = DockPosition::Top;
        DockPosition previousPosition = DockPosition::Floating;
        CRect dockedRect{0, 0, 0, 0};  // In its dock bar's client coordinates, when it last left one.
        CPoint floatPosition = kDefaultFloatPosition;
        int floatWidth = kUnlimitedWidth;
        CSize floatSize{300, 60};
        CSize horizontalSize{300, 30};
        CSize verticalSize{30, 150};
    };

    struct ItemResizeState {
        WZorvaToolBarItem* item = nullptr;      // Null once it has been destroyed, which ends the resize.
        CRect rect;                             // Of the outline, on the screen.
        std::optional<CLockedScreenDC> screen;  // For as long as the resize runs.
    };

    // Registers the sound events and loads the cursors, once.
    static void Initialize();

    // The bars of a frame; none when it has no record.
    static const WZorvaToolBarArray& BarsOf(CWnd* frame);

    // Creates the window alone, for bars that are in no frame's list.
    BOOL CreateBarWindow(CWnd* parent, DWORD windowStyle, UINT windowId);
    // Create, with the window in `parent`, which is the frame or one of its dock bars.
    BOOL CreateIn(CWnd* frame, CWnd* parent, UINT barId, DWORD windowStyle, UINT windowId);
    bool HasStyle(UINT bits) const { return (m_style & bits) != 0; }
    bool IsOpenFlyout() const;
    bool ContainsFocus() const;
    // Tells the owner of an item that the user put on the bar or is taking off it.
    void NotifyItemChange(AppNotification code, WZorvaToolBarItem& item);

    // The current list, or an empty one for a bar that has none.
    const WTBIArray& CurrentItems();
    // Appends for an index of -1.
    WZorvaToolBarItem* AddItemHelper(WTBIArray& list, UINT commandId, int index);
    // Makes this the bar of both members of a pair.
    void AdoptItem(WZorvaToolBarItem& item);
    // Whether the running update pass concerns the item.
    static bool IsUpdateWanted(const WZorvaToolBarItem& item);
    // Runs `update` for each item that the update pass concerns, with the record set up for that item.
    void ForEachUpdatedItem(const std::function<void(ZTBCmdUI&, WZorvaToolBarItem&)>& update);
    // The same for the items of `list`, a list of this bar's.
    void ForEachUpdatedItem(const WTBIArray& list,
                            const std::function<void(ZTBCmdUI&, WZorvaToolBarItem&)>& update);
    // Every item looks available and unchecked, as while customising.
    void ShowItemsAvailable();

    // A button size with room for the text, if the bar shows it below the images.
    CSize CellForButton(CSize button) const;
    void PaintGripper(CDC* dc, const CRect& rect, BOOL horizontal);

    // The bar's rectangle in its dock bar, and that dock bar's ID: as its record has them, or as they are.
    CRect _GetBarRect(BOOL useSaved) const;
    UINT _GetDockLocation(BOOL useSaved) const;

    void SetDragSizes();
    // Starts m_drag afresh, with an outline unless the whole window is to follow the pointer.
    void BeginDrag(CPoint screenPoint, bool wholeWindow);
    // The side under the pointer.
    DockPosition CanDock();
    virtual void DrawFocusRect(BOOL remove);
    // Takes the bar to the drag's target: for good, or as one step of dragging the whole window.
    void DockOrFloatToolbar(BOOL final);

    // These take an index of the current list.
    void InsertSpacer(int index);
    void RemoveSpacer(int index);
    void MoveResizeOutline(const CRect& screenRect);
    // Drawing it again removes it.
    static void DrawThickFocusRect(HDC dc, CRect rect);

    // The item that a mouse message is for.
    WZorvaToolBarItem* MouseTarget(CPoint point);
    void SetHotItem(WZorvaToolBarItem* item);

    void _AddPlugIns() override;
    // Offers the menu messages to the item whose menu is open.
    std::optional<LRESULT> PLGINWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    void OnDestroy();
    BOOL OnEraseBkgnd(CDC*) { return TRUE; }
    void OnShowWindow(BOOL show, UINT status);
    void OnWindowPosChanging(WINDOWPOS* position);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnTimer(UINT_PTR timer);
    UINT OnGetDlgCode() { return DLGC_WANTALLKEYS; }
    LRESULT OnGetFont(WPARAM, LPARAM);
    LRESULT OnNotifyFormat(WPARAM, LPARAM command);
    LRESULT OnQueryWindowType(WPARAM kinds, LPARAM);
    LRESULT OnGetItemRect(WPARAM commandId, LPARAM rect);

    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnRButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    LRESULT OnPointerEntered(WPARAM, LPARAM);
    LRESULT OnPointerLeft(WPARAM newWindow, LPARAM);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnCancelMode();
    void OnCaptureChanged(CWnd* newWindow);
    void OnChar(UINT key, UINT repeatCount, UINT flags);
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags);
    void OnKeyUp(UINT key, UINT repeatCount, UINT flags);
    void OnKillFocus(CWnd* newWindow);
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL isSystemMenu);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void OnToolTipText(NMHDR* header, LRESULT* result);
    void OnToolTipShow(NMHDR* header, LRESULT* result);
    LRESULT OnHelpHitTest(WPARAM, LPARAM point);
    LRESULT OnHelp(WPARAM, LPARAM info);
    DECLARE_MESSAGE_MAP();

    UINT m_id = 0;
    UINT m_style = 0;
    CFrameWnd* m_frame = nullptr;
    CSize m_cell = kSmallButtonSize;
    bool m_itemSizesDirty = true;
    DockState m_dock;
    BarDragState m_drag;
    ItemResizeState m_resize;
    BarPlace m_savedPlace;  // Where the record that the bar was made from puts it.
    bool m_notedVisible = true;

    WTBIArrayMap m_itemLists;
    UINT m_currentMode = 0;
    // Kept unparsed until the items are first needed: most bars stay hidden for a whole run.
    std::vector<BYTE> m_storedItems;

    static std::unique_ptr<WZorvaToolBarManager> m_pDefaultManager;
    static WZorvaStatusBar* m_pStatusBar;
    static WZorvaToolBar* m_pDialogToolBar;
    static WFlyoutBar* m_pFlyout;
    static WZorvaFlyoutButton* m_pFlyoutButton;
    static WZorvaToolBarItem* m_pSelectedItem;

    static UINT m_unSysStyle;
    static DWORD m_dwHint;
    static int m_nDefaultBorder;
    static int m_nMinimumBorder;
    static BOOL m_bIdleUpdateOn;
    static BOOL m_bEnableCustomizing;
    static BOOL m_bCust;
    static BOOL m_bEnableDiscards;
    static BOOL m_bRegulateBarSize;
    static BOOL m_bSmartDocking;
    static BOOL m_bDockingDisabled;
    static BOOL m_bOrganizing;
    static BOOL m_bFrameVisible;
    static BOOL m_bShowStatusHelp;
    static BOOL m_bInitialized;

    static HCURSOR m_hArrowCursor;
    static HCURSOR m_hHResizeCursor;
    static HCURSOR m_hVResizeCursor;
    static HCURSOR m_hOldCursor;

private:
    class WToolbarHilite;
    class WDragSourceManagerMultiLitterToolbarItem;

    // The items that the user is dealing with. ForgetItem clears each when its item is destroyed.
    struct InputState {
        WZorvaToolBarItem* capture = nullptr;
        WZorvaToolBarItem* hot = nullptr;
        WZorvaToolBarItem* focus = nullptr;
        WZorvaToolBarItem* menu = nullptr;
        WZorvaTimedFlyoutButton* timedFlyout = nullptr;  // The flyout timer runs while it is set.
        bool pointerInside = false;
    };

    static CWnd* FrameOrMain(CWnd* frame);
    static void RecalcFrameLayout(CWnd* frame);
    static BarInstanceData* FindInstanceData(CWnd* frame);
    static WZorvaToolBarManager* ManagerOrDefault(CWnd* frame);
    // `dockBarId` names the dock bar where the bar will be docked first, if it is known yet.
    static WZorvaToolBar* CreateDockableBar(CWnd* frame, UINT barId, const char* name, bool visible,
                                            UINT dockBarId = 0);
    static WZorvaToolBar* CreateUserBar(CWnd* frame, UINT barId, const char* name, CSize cell, bool visible);
    static CSize GetFirstBarCell(CWnd* frame, CSize fallback);

    static void CloseAnyFlyout();
    // For an item that is being destroyed.
    static void CloseFlyoutOf(WZorvaToolBarItem& item);

    // Leaves the frame without bars, and answers false, when the body is damaged.
    static bool CreateStoredBars(CFrameWnd* frame, CArchive& archive, int versionIndex);
    void TakeState(WBarData& record);
    void StoreState(CArchive& archive);
    void StoreItems(CArchive& archive);
    void MergeItems(const WBarData* olderDefault, WBarData& userBar);
    void PlaceUserBar(DockPosition position, CPoint screenPoint);
    void SetCaption(const char* text);
    void SetButtonTextStyle(UINT style);
    UINT GetPositionFlags();
    BOOL DockToolBarHelper(DockPosition side, int line, int offset);

    void DockAt(DockPosition side, const std::optional<CRect>& screenRect);
    void FloatAt(CPoint screenPoint);
    void FollowDragInput(const MSG& message);
    void ChooseDragTarget();
    void DockAtDragTarget();
    // Where the bar is on the screen: its window, or the frame that it floats in.
    CRect PlaceOnScreen();
    // Undoes the live moves of a cancelled drag.
    void ReturnToDragStart(const DockState& start, const CRect& place);

    // The modes that the bar keeps lists for: those of its manager, or just 0.
    std::vector<UINT> GetModes() const;
    UINT ResolveMode(UINT mode) const;
    WTBIArray& GetOrMakeItemArray(UINT mode);
    void ReadStoredItems();
    void BuildDefaultItems(UINT mode);
    void BuildItemLists(std::span<const UINT> ids);
    void BuildItemList(UINT mode, std::span<const UINT> ids);
    void AdoptItemLists(WTBIArrayMap lists);
    WZorvaToolBarItem* InsertIntoCurrentList(int index, UniqueItem item, BOOL create);
    bool RemoveMatchingItems(UINT commandId, DWORD_PTR instanceData);
    void ForgetItem(const WZorvaToolBarItem* item);

    // Does something only while a flyout is open, to the flyout or the toolbar whose items it shows: makes
    // the same change in the other of the two.
    void ChangeShownToolBar(const std::function<void(WZorvaToolBar&)>& change) const;
    void FinishItemDrag(WZorvaToolBarItem& item, DROPEFFECT dropped, DROPEFFECT littered);
    void MakeToolBarAtPointer(WZorvaToolBarItem& item);
    // Opens the flyout of the button at the point, so that a dragged item can go into it, or else closes any.
    void OfferFlyoutAt(CPoint point);
    HCURSOR GetResizeCursor() const { return IsHorizontal() ? m_hHResizeCursor : m_hVResizeCursor; }

    void FollowMode();
    void BroadcastToItems(const MSG& message);
    bool IsTypingInItem();

    void NotePress(const MSG& message);
    bool DragItemFromPress(const MSG& message);
    // A double click on an item while customising: the commands page follows it, when it is open.
    bool FollowInCommandTree(const MSG& message);
    void ProcessItemKeyDown(const MSG& message);
    void TabToNextItem(HWND from, bool forward);
    WZorvaToolBarItem* ItemAtCenterOf(HWND window);
    void FocusWindowItem(WZorvaToolBarItem& item);

    bool PrepareToolTip();
    void HideToolTip();
    void RemoveTools();
    static void RemoveLastTool();
    static void DestroyToolTip();
    bool IsBehindFlyout() const;

    CRect GetLayoutRect() const;
    CSize MeasureItems(DockPosition position);
    LayoutRules GetLayoutRules(DockPosition position);
    std::vector<LayoutItem> GetLayoutItems(DockPosition position);
    CSize PlaceItems(const CRect& rect, DockPosition position);
    void FitFloatingBarToScreen(CRect rect);
    void PaintContents(CDC& dc, const CRect& clip);

    InputState m_input;
    BOOL m_pianoEffectOn = FALSE;

    static std::unordered_map<CWnd*, BarInstanceData> m_ToolBarData;
    static std::unordered_map<const CWnd*, Watch<CControlBar>> m_Palettes;

    // One tooltip serves all bars. Of the items' tools it holds only the last one that the pointer was on.
    static std::unique_ptr<WTBToolTip> m_pToolTip;
    static WZorvaToolBar* m_pLastToolTipWindow;
    static int m_nLastToolTipId;
    static std::optional<TOOLINFO> m_lastToolTipInfo;
    static CString m_strTipText;
};
