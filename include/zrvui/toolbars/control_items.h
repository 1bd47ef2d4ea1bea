// Window items over the control library's pickers and sliders: a cell combo, a palette container, command
// menu buttons, a slider that stands upright on the sides and a spin with a pop-up slider. The host creates
// each control's window and fills it (see window_item.h), usually in a class derived from the item.
#pragma once

#include "controls/cbp_container.h"
#include "controls/cell_combo_box.h"
#include "controls/cmn_slider.h"
#include "controls/command_menu_button.h"
#include "zrvui/toolbars/window_item.h"

// A picked cell ends like Enter on the item and a closed grid like Esc: they call Ok and Cancel.
class ZRVUI_API WTBICellCombo : public WTBWindowItemOf<WCellComboBox> {
public:
    enum ItemStyle : DWORD { kFixedSize = 0x1, kHCornerArrow = 0x2, kVCornerArrow = 0x4 };

    WTBICellCombo();
    static WZorvaToolBarItem* ConstructItem();

    // A fixed size counts in dialog units no more.
    void SetFixedSizeStyle(BOOL on);
    DWORD GetFixedSizeStyle() const { return m_itemStyle & kFixedSize; }
    void SetHCornerArrowStyle(BOOL on) { SetItemStyle(kHCornerArrow, on); }
    DWORD GetHCornerArrowStyle() const { return m_itemStyle & kHCornerArrow; }
    void SetVCornerArrowStyle(BOOL on) { SetItemStyle(kVCornerArrow, on); }
    DWORD GetVCornerArrowStyle() const { return m_itemStyle & kVCornerArrow; }

    // A fixed-size combo without its corner arrow is wider by the arrow button.
    void SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight) override;
    void GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth, int& vertHeight) override;
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void SetOrientation(DockPosition position) override;
    // Follows a change of the arrow button's size.
    BOOL OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }

    int OnCCBNSelEndOk() override;
    int OnCCBNSelEndCancel() override;

private:
    void SetItemStyle(DWORD bit, BOOL on) { m_itemStyle = on ? m_itemStyle | bit : m_itemStyle & ~bit; }
    bool HasCornerArrow(bool vertical) const {
        return (m_itemStyle & (vertical ? kVCornerArrow : kHCornerArrow)) != 0;
    }
    // What the arrow button adds to the width of each side.
    CSize GetArrowRoom(int arrow) const;

    DWORD m_itemStyle = kVCornerArrow;
    int m_arrowHeight = GetSystemMetrics(SM_CYVSCROLL);
};

// A cell combo that drops down while the pointer rests on it.
class ZRVUI_API WTBIHoverTimerCellCombo : public WTBICellCombo, public WHoverTimerCCBHelper {
public:
    static WZorvaToolBarItem* ConstructItem();

    int OnCCBNDropDown() override;
    int OnCCBNCloseUp() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

protected:
    void _AddPlugIns() override;
};

// A palette as long as its cells need for the breadth of the bar.
class ZRVUI_API WTBICellBarContainer : public WTBWindowItemOf<WCBPContainer> {
public:
    static WZorvaToolBarItem* ConstructItem();

    void QueryItemLength(CRect* rect) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
};

// A chosen command ends like Enter on the item and a closed menu like Esc. The button's commands go where
// the bar's do.
class ZRVUI_API WTBICommandMenuButton : public WTBWindowItemOf<WCommandMenuButton> {
public:
    WTBICommandMenuButton();
    static WZorvaToolBarItem* ConstructItem();

    // Both widths include the arrow.
    void SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight) override;
    void GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth, int& vertHeight) override;
    BOOL OnTBBroadcastMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }

    void RunCommand(UINT command) override { PostCommand(command); }
    int OnCMBNSelEndOk() override;
    int OnCMBNSelEndCancel() override;

private:
    int m_arrowWidth = DDBGetDropDownBtnWidth();
};

// Paints its own face, shows its entries' images and texts as the user chose in customise mode.
class ZRVUI_API WTBICmdImageMenuButton : public WTBICommandMenuButton {
public:
    static WZorvaToolBarItem* ConstructItem();

    void SetItemSize(int width, int height) override;
    // The appearance menu of the buttons, while customising a bar that may be changed.
    BOOL OnTBContextMenu(CPoint screenPoint) override;
    void DrawItem(CDC& dc, int entry, const CRect& rect, UINT state) override;

protected:
    DECLARE_MESSAGE_MAP();

    void OnPaint();
};

// Lies flat on the top and bottom and stands upright on the left and right.
class ZRVUI_API WTBICmnUISliderCtrl : public WTBWindowItemOf<WCmnUISliderCtrl> {
public:
    WTBICmnUISliderCtrl();
    static WZorvaToolBarItem* ConstructItem();

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void SetOrientation(DockPosition position) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }

private:
    // The marks of the window's style that only a flat slider has.
    DWORD m_horzOnlyStyle = 0;
};

class ZRVUI_API WTBICmnUIPopUpSlider : public WTBWindowItemOf<WCmnUIPopUpSliderSpinnerCtrl> {
public:
    WTBICmnUIPopUpSlider();
    static WZorvaToolBarItem* ConstructItem();

    BOOL CanHaveFocus() override { return TRUE; }
};
