// The base of everything that stands on a command bar, and the host's table from which items are made.
//
// A bar owns its items. It makes one from a table row, links it with its companion, adopts it (SetParentBar,
// InitItem), creates it when it is first needed, may discard and create it again any number of times, and
// ends it through DestroyItem. Event handlers answer TRUE when they consumed the event.
#pragma once

#include <new>

#include "framework/archive.h"
#include "framework/command_target.h"
#include "framework/geometry.h"
#include "framework/string.h"
#include "framework/watch.h"
#include "zrvui/api.h"

class CDC;
class CMenu;
class CWnd;
class WZorvaToolBar;
class WZorvaToolBarItem;

// The side of the frame that a bar stands on. The values are stored in the toolbar file.
enum class DockPosition : int {
    Floating = 1,
    Top = 2,
    Bottom = 3,
    Left = 4,
    Right = 5,
    Current = 6,  // Only when asking an item for its rectangle: wherever it is now.
};

constexpr bool IsVerticalPosition(DockPosition position) {
    return position == DockPosition::Left || position == DockPosition::Right;
}

// One row of the host's item table.
struct ItemData {
    UINT commandId = 0;
    UINT companionId = 0;  // The item shown in this one's place on vertical bars, or 0.
    WZorvaToolBarItem* (*construct)() = nullptr;  // The ConstructItem of the item's class.
    int firstBitmapIndex = 0;                     // For buttons, the image's row in the strips.
    int secondBitmapIndex = 0;                    // For buttons, the image's column.
    DWORD_PTR instanceData = 0;
};

struct ItemCreationData {
    HFONT font = nullptr;
};

// The high word of wParam in the WM_COMMAND that a toolbar button posts.
constexpr WORD kToolBarNotifyCode = 2;

// What OnTBHitTest answers for an item that has no parts of its own. GetToolTipText receives it as -1.
constexpr WORD kWholeItem = 0xFFFF;

// The body of an item class's ConstructItem: null when there is no memory.
template <class Item>
WZorvaToolBarItem* NewToolBarItem() {
    return new (std::nothrow) Item;
}

class ZRVUI_API WZorvaToolBarItem : public Watchable {
public:
    WZorvaToolBarItem() = default;
    WZorvaToolBarItem(const WZorvaToolBarItem&) = default;
    WZorvaToolBarItem& operator=(const WZorvaToolBarItem&) = default;

    static WZorvaToolBarItem* ConstructItem();

    // Takes the command, the bitmap indices and the instance data from `row`, which must outlive the item.
    void SetDefaultItemData(const ItemData* row);
    const ItemData* GetDefaultItemData() const { return m_defaultItemData; }

    UINT GetID() const { return m_id; }
    void SetID(UINT id) { m_id = id; }

    // The members of the pair: the primary for TRUE, the companion (or null) for FALSE.
    WZorvaToolBarItem* GetItem(BOOL primary) const { return primary ? m_primary : m_companion; }
    void SetItem(BOOL primary, WZorvaToolBarItem* item) {
        (primary == TRUE ? m_primary : m_companion) = item;
    }

    WZorvaToolBar* GetParentBar() const { return m_bar; }
    void SetParentBar(WZorvaToolBar* bar) { m_bar = bar; }

    BOOL IsCreated() const { return m_created; }
    void SetCreationFlag(BOOL created) { m_created = created; }

    // Whether a press would drag the item: customising is enabled, and its mode is on or Alt is held.
    BOOL InCustomizeMode() const;
    BOOL IsFloating() const { return m_dockPosition == DockPosition::Floating; }
    BOOL IsHorizontal() const { return !IsVerticalPosition(m_dockPosition); }

    BOOL HasUpdateItem() const { return (m_flags & kHasUpdateItem) != 0; }
    BOOL IsDiscardable() const { return (m_flags & kDiscardable) != 0; }
    BOOL UseDlgUnits() const { return (m_flags & kDialogUnits) != 0; }
    BOOL IsStretchy() const { return (m_flags & kStretchy) != 0; }
    CRect* GetStretchyRect() { return &m_stretchyRect; }

    // A forced update with a hint reaches only the items whose mask shares a bit with it.
    DWORD GetUpdateHints() const { return m_updateHints; }

    UINT GetLeftMargin() const { return m_leftMargin; }
    UINT GetRightMargin() const { return m_rightMargin; }
    UINT GetTopMargin() const { return 0; }
    UINT GetBottomMargin() const { return 0; }

    // Deletes the item.
    virtual void DestroyItem();

protected:
    // Sizes are in dialog units when UseDlgUnits. A negative one leaves that side as it is.
    virtual void SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight);
    virtual void GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth, int& vertHeight);

public:
    virtual ~WZorvaToolBarItem();

    // Stores or loads the item's record; `version` is the version index of the file.
    virtual BOOL Archive(CArchive& archive, UINT version);
    virtual void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data);
    virtual void DiscardZorvaToolBarItem() {}

    virtual void GetItemName(CString& name) { name.Empty(); }
    virtual BOOL IsItemNameShown() { return FALSE; }
    virtual void GetCustomizeText(CString& text) { GetToolTipText(text, -1); }
    virtual void GetHelpText(CString& text);
    virtual UINT GetToolTipID() { return m_id; }
    virtual void GetToolTipText(CString& text, int part);
    // Answers the part under the point and may narrow `rect` to it. Both are in screen coordinates.
    virtual WORD OnTBHitTest(CPoint /*point*/, CRect* /*rect*/) { return kWholeItem; }
    virtual UINT GetUpdateUIID() { return m_id; }

    virtual BOOL IsCopy(WZorvaToolBarItem& other) { return m_id == other.m_id; }
    // Whether the item gets spacers on its sides when it is dropped onto a bar.
    virtual BOOL ItemRequiresSpacing() { return TRUE; }
    virtual BOOL IsSpacer() { return FALSE; }
    virtual BOOL IsSingleHeight(BOOL /*horizontal*/) { return TRUE; }
    virtual BOOL IsEOLine() { return FALSE; }
    virtual BOOL IsWindow() { return FALSE; }
    virtual BOOL IsFlyout() { return FALSE; }
    virtual BOOL CanHaveFocus() { return FALSE; }
    virtual BOOL IsSizeable() { return IsStretchy(); }
    virtual void OnReleaseCapture() {}
    virtual UINT GetCustomizingID() { return m_id; }

    // Rectangles and points are in the bar's client coordinates unless said otherwise.
    virtual void Draw(CDC* /*dc*/) {}
    virtual void DrawSelection(CDC* dc);
    virtual void GetToolBarItemRect(CRect* rect, DockPosition /*position*/) { *rect = CRect(0, 0, 0, 0); }
    virtual CRect GetRect(DockPosition position);
    virtual void SetPosition(CPoint /*topLeft*/) {}
    virtual void SetOrientation(DockPosition position) { m_dockPosition = position; }
    virtual void SetItemFont(HFONT /*font*/) {}
    virtual void ShowItem(BOOL /*show*/) {}
    virtual void CheckItem(int /*check*/) {}
    virtual void EnableItem(BOOL /*enable*/) {}
    virtual int GetMinimumLength();
    virtual BOOL IsItemEnabled() { return FALSE; }
    virtual BOOL IsItemVisible() { return TRUE; }
    virtual void SetItemText(const char* /*text*/) {}
    virtual void SetItemSize(int /*width*/, int /*height*/) {}
    virtual void SetItemLength(int /*length*/) {}
    virtual void QueryItemLength(CRect* /*rect*/) {}
    virtual void SetTool(UINT /*commandId*/) {}
    // Follows each update of the item's command when HasUpdateItem.
    virtual void UpdateItem() {}

    virtual BOOL OnTBContextMenu(CPoint /*screenPoint*/) { return FALSE; }
    virtual BOOL OnTBLButtonDown(UINT /*flags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBLButtonUp(UINT /*flags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBLButtonDblClk(UINT /*flags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBRButtonDown(UINT /*flags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBRButtonUp(UINT /*flags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBRButtonDblClk(UINT /*flags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBMouseMove(UINT /*flags*/, CPoint /*point*/) { return FALSE; }
    virtual void OnTBCancelMode() {}
    virtual BOOL OnTBBroadcastMessage(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {
        return FALSE;
    }

    // These reach the item while a menu that it opened from the bar is up.
    virtual BOOL OnTBDrawItem(int /*controlId*/, DRAWITEMSTRUCT* /*item*/) { return FALSE; }
    virtual BOOL OnTBMeasureItem(int /*controlId*/, MEASUREITEMSTRUCT* /*item*/) { return FALSE; }
    virtual BOOL OnTBMenuChar(UINT /*character*/, UINT /*flags*/, CMenu* /*menu*/, LRESULT& /*result*/) {
        return FALSE;
    }
    virtual BOOL OnTBMenuSelect(UINT /*itemId*/, UINT /*flags*/, HMENU /*menu*/) { return FALSE; }
    virtual BOOL OnTBEnterMenuLoop(BOOL /*isPopup*/) { return FALSE; }
    virtual BOOL OnTBExitMenuLoop(BOOL /*isPopup*/) { return FALSE; }
    virtual BOOL OnTBInitMenu(CMenu* /*menu*/) { return FALSE; }
    virtual BOOL OnTBInitMenuPopup(CMenu* /*menu*/, UINT /*index*/, BOOL /*isSystemMenu*/) { return FALSE; }

    // The pressed pointer slid onto the item; it left the item or was released.
    virtual BOOL OnTBPianoDown(UINT /*flags*/, CPoint /*point*/) { return FALSE; }
    virtual BOOL OnTBPianoUp(UINT /*flags*/, CPoint /*point*/) { return FALSE; }

    // Makes the item show GetCustomizeText, without its mnemonic.
    virtual void ShowCustomizeText();
    // Called once, when a bar has adopted the item.
    virtual void InitItem() {}
    virtual void OnTBMouseEnter() {}
    virtual void OnTBMouseLeave() {}

    virtual void SetItemFocus() {}
    virtual void OnTBKillFocus(CWnd* /*newFocus*/) {}
    virtual BOOL ItemHasFocus() { return FALSE; }
    // TRUE when the focus moved inside the item, FALSE when Tab is to leave it.
    virtual BOOL OnTab(BOOL /*forward*/) { return FALSE; }
    virtual void Ok() {}
    virtual void Cancel() {}
    virtual BOOL GetShouldProcessOk() const { return TRUE; }
    virtual void OnTBChar(UINT /*character*/, UINT /*repeatCount*/, UINT /*flags*/) {}
    virtual void OnTBKeyDown(UINT /*key*/, UINT /*repeatCount*/, UINT /*flags*/) {}
    virtual void OnTBKeyUp(UINT /*key*/, UINT /*repeatCount*/, UINT /*flags*/) {}

    virtual void SetItemInstanceData(DWORD_PTR data) { m_instanceData = data; }
    virtual DWORD_PTR GetItemInstanceData() { return m_instanceData; }
    virtual BOOL CompareItemData(DWORD_PTR data) { return data == m_instanceData; }

    // The clipboard format of a dragged item.
    static WORD cfZorvaToolbarButton;

protected:
    enum Flags : UINT {
        kDiscardable = 0x1,  // The bar may discard the item's window while it is hidden.
        kDialogUnits = 0x2,
        kHasUpdateItem = 0x8,
        kStretchy = 0x20,  // The item takes the free length of its line.
    };

    void SetLeftMargin(UINT margin) { m_leftMargin = margin; }
    void SetRightMargin(UINT margin) { m_rightMargin = margin; }
    void SetTopMargin(UINT /*margin*/) {}
    void SetBottomMargin(UINT /*margin*/) {}

    // Turns DockPosition::Current into the item's own position.
    DockPosition ResolvePosition(DockPosition position) const {
        return position == DockPosition::Current ? m_dockPosition : position;
    }

    // Posts a toolbar command to the bar's owner window.
    void PostCommand(UINT commandId) const;

    int m_firstBitmapIndex = 0;
    int m_secondBitmapIndex = 0;
    DockPosition m_dockPosition = DockPosition::Top;
    CRect m_horzRect{0, 0, 0, 0};
    CRect m_vertRect{0, 0, 0, 0};  // Used on the left and right sides.
    CRect m_stretchyRect{0, 0, 0, 0};
    DWORD m_updateHints = 0;
    UINT m_flags = kHasUpdateItem;

private:
    UINT m_id = 0;
    WZorvaToolBarItem* m_primary = nullptr;
    WZorvaToolBarItem* m_companion = nullptr;
    WZorvaToolBar* m_bar = nullptr;
    BOOL m_created = FALSE;
    const ItemData* m_defaultItemData = nullptr;
    UINT m_leftMargin = 0;
    UINT m_rightMargin = 0;
    DWORD_PTR m_instanceData = 0;
    DWORD m_reserved = 0;  // Travels with the stored record and means nothing.
};

// What the host's update handlers receive for a toolbar item.
class ZRVUI_API ZTBCmdUI : public CCmdUI {
public:
    void Enable(BOOL on = TRUE) override;
    void SetCheck(int check = 1) override;
    void SetRadio(BOOL on = TRUE) override;
    void SetText(const char* /*text*/) override {}
    // Chooses the tool that a flyout button shows.
    virtual void SetTool(UINT commandId);

    WZorvaToolBarItem* m_pItem = nullptr;
};
