// The status bar: a command bar along the bottom or the top of a frame, with one or two lines of items. It
// shows the frame's status-line texts in their place, and lends regions to long tasks.
//
// There is one in a process. The host owns the object: it calls Create and LoadZorvaStatusBar, and
// SaveZorvaStatusBar before the frame closes. The bar owns its items and its regions.
#pragma once

#include <memory>
#include <vector>

#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/status_region.h"
#include "zrvui/toolbars/toolbar.h"

// The status bar's style. These bits mean other things to a command bar.
constexpr UINT kStatusOneLine = 0x10;
constexpr UINT kStatusTwoLines = 0x20;

// The four groups of items, which take the place of a command bar's modes: operations on the current list act
// on the current group. The list of a right-aligned group runs from right to left.
constexpr UINT kFirstLineRight = 1;
constexpr UINT kFirstLineLeft = 2;
constexpr UINT kSecondLineRight = 3;
constexpr UINT kSecondLineLeft = 4;
// In a list of command IDs, starts the next group.
constexpr UINT kNextGroupMarker = kNextModeMarker;

class ZRVUI_API WZorvaStatusBar : public WZorvaToolBar {
    DECLARE_DYNAMIC(WZorvaStatusBar);

public:
    WZorvaStatusBar();
    ~WZorvaStatusBar() override;

    BOOL Create(CFrameWnd* frame);

    // Takes the items and the place from the user's file, the host's factory image or `ids`: the first that
    // can be read. The host keeps `ids` alive. A null `file` is the one in the workspace.
    void LoadZorvaStatusBar(const UINT* ids, int count, BOOL useFile, UINT style, CFile* file = nullptr);
    void LoadZorvaStatusBar(WZorvaToolBarManager& manager, const UINT* ids, int count, BOOL useFile,
                            UINT style, CFile* file = nullptr);
    BOOL SaveZorvaStatusBar(CFrameWnd* frame, CFile* file = nullptr);
    // Back to the defaults, on one line.
    void ResetItems();

    // Whether status-line texts are shown.
    void SetStatusBarText(BOOL on);
    // Takes effect at the next load or reset. 0 is the usual name.
    void SetStatusBarName(UINT stringId) { m_nameId = stringId ? stringId : IDS_ZRVUI_STATUS_BAR_NAME; }
    void GetName(CString& name) const { name = m_record.m_name; }
    BOOL IsPositionedBottom() const { return m_record.m_place.previousPosition == kAtBottom; }

    void SwapStatusLines();
    BOOL RemoveItemFromStatusBar(UINT commandId, DWORD_PTR instanceData);

    // ---- Regions ---------------------------------------------------------------------------------------

    // `initData` is the address of the record that the class asks for. Null when the region cannot be made.
    WSBRegion* GetRegion(CRuntimeClass* regionClass, DWORD_PTR initData);
    // Deletes the region. FALSE for one that is not this bar's.
    BOOL ReleaseRegion(WSBRegion* region);
    // The part of the client area that regions may cover.
    void GetAdjustedRect(CRect* rect) const;
    // A region was clicked.
    void NotifyOnLButton(UINT flags, CPoint point, BOOL doubleClick);

    // ---- Layout ----------------------------------------------------------------------------------------

    // These place one group, and give its first stretchy item `extra` pixels more than its own length.
    void PositionRightItems(UINT group, int lineHeight, CRect* rect, int extra);
    void PositionLeftItems(UINT group, int lineHeight, CRect* rect, int extra);
    // The free length of the line that has this left-aligned group. Answers the group that takes it, or 0.
    UINT GetStretchySpace(UINT leftGroup, int* extra);
    // Shows the items that fit and that neither a text nor a region displaces.
    void ShowHideItems();
    static WZorvaToolBarItem* GetLastVisibleItem(const WTBIArray* list);
    // The group under a point, which becomes the current one.
    UINT RegionFromPoint(CPoint point);

    // ---- As a command bar. What looks for an item makes that item's group the current one. -------------

    void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void DoPaint(CDC* dc) override;
    // Moves the bar to the other end of the frame.
    void RestorePreviousDockState() override;
    void UpdateItems(CFrameWnd* target, BOOL disableIfNoHandler) override;
    void UpdateItemSizes() override;
    void StartDrag(CPoint screenPoint) override;
    CRect ClosestTargetFromPoint(CPoint point, int& flag) override;
    WZorvaToolBarItem* GetNextItem(WZorvaToolBarItem* item, BOOL forward) override;
    void EndDrag() override;
    void Move(CPoint screenPoint) override;
    void ShiftItem(BOOL towardsEnd, WZorvaToolBarItem* item) override;
    void RemoveItem(WZorvaToolBarItem* item, UINT group = kCurrentMode) override;
    void GetDropTargets(WZorvaToolBarItem*& previous, WZorvaToolBarItem*& next, CPoint point) override;
    BOOL CanSizeItem(WZorvaToolBarItem* item, CPoint point) override;
    void ResizeItem(CPoint screenPoint) override;
    int IndexFromItem(WZorvaToolBarItem* item, UINT group = kCurrentMode) override;
    // The two high bits of a handle name the group.
    WORD GetItemHandle(WZorvaToolBarItem* item) override;
    WZorvaToolBarItem* ItemFromHandle(WORD handle) override;
    WTBIArray* GetItemArray(UINT group = kCurrentMode) override;
    void PositionItems(CRect* rect, BOOL place, DockPosition position) override;
    void DrawFocusRect(BOOL remove) override;

    // The command bar's operation searches the current group; the const one, the visible items of all four.
    using WZorvaToolBar::ItemFromPoint;
    virtual WZorvaToolBarItem* ItemFromPoint(CPoint point) const;
    // For entries of a derived bar's own in the context menu.
    virtual void AddContextMenuItems(CMenu* /*popup*/) {}
    virtual void OnContextMenuCommand(UINT /*command*/) {}

protected:
    void ResetBarData(WBarData& record);
    void LoadStatusData(const UINT* ids, int count, WBarData& record);
    void LoadStatusData(CArchive& archive, int versionIndex, WBarData& record);
    void MergeStatusData(WBarData& current, int currentIndex, WBarData& older, int olderIndex);

    // Without a grip, a rectangle as wide as the room that is kept free all the same.
    void GetSizeGripRect(CRect* rect) const;
    void ShowSizeGrip();

    LRESULT OnSetText(WPARAM, LPARAM text);
    LRESULT OnQueryWindowType(WPARAM kinds, LPARAM);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL isSystemMenu);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnRButtonDblClk(UINT flags, CPoint point);
    void OnRButtonDown(UINT flags, CPoint point);
    void OnRButtonUp(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP();

private:
    friend class WSBProgressRegion;

    // The record holds the position in codes of its own, which are not those of a command bar's sides.
    static constexpr auto kAtBottom = static_cast<DockPosition>(2);
    static constexpr auto kAtTop = static_cast<DockPosition>(3);
    // Kept free at both ends of a line, and above a region.
    static constexpr int kSideMargin = 4;
    static constexpr int kRegionMargin = 2;

    static bool IsRightAligned(UINT group) { return group == kFirstLineRight || group == kSecondLineRight; }
    static bool IsOnFirstLine(UINT group) { return group <= kFirstLineLeft; }

    bool HasTwoLines() const { return (m_record.m_style & kStatusTwoLines) != 0; }
    void SetTwoLines(bool twoLines);
    void RecalcFrame();

    // False when there is no file or factory image to read, or the one there is is damaged.
    bool LoadStoredData(const WZorvaToolBarManager& manager, BOOL useFile, CFile* file);
    void ApplyRecord();

    // The items of all groups, in order.
    std::vector<WZorvaToolBarItem*> AllItems() const;
    bool HasSizeGrip() const;
    int GetGripWidth() const;
    int GetRightMargin() const;
    void LayOut();
    void LayOutItems();
    void LayOutRegions();
    bool HasModalRegion() const;
    // Where the room ends that the grip and the non-modal regions leave.
    int GetRegionsEdge() const;

    void PaintContents(CDC& dc, const CRect& clip);
    bool IsMessageOverBar() const;
    CRect GetResizedRect(int y) const;
    CRect GetMovedRect(int y) const;
    void PrepareContextMenu(HMENU popup) const;
    void RunContextMenuCommand(UINT command);

    WBarData m_record;
    UINT m_statusStyle = kStatusOneLine;  // What a reset gives the record.
    const UINT* m_defaultIds = nullptr;
    int m_defaultIdCount = 0;
    UINT m_nameId = IDS_ZRVUI_STATUS_BAR_NAME;

    CString m_text;
    bool m_textShown = false;
    bool m_textAccepted = true;
    bool m_textOutdated = false;  // The frame took its text back while a region had the bar.

    CWnd m_sizeGrip;
    std::vector<std::unique_ptr<WSBRegion>> m_regions;  // Oldest first.

    bool m_resizing = false;  // The drag changes the number of lines instead of moving the bar.
    CRect m_dragRect;
};
