// Numbers with spin arrows on command bars. A host derives from an item to give its spins their range,
// unit and increment; the spins themselves hold the value and tell of changes.
//
// WTBSpinCtrl is one spin that is itself the item. WTBStackedSpinCtrl is a window that holds one spin or
// two stacked in the thickness of the bar, each with captions on its left and right, and passes their
// notifications on to the bar's owner as WM_COMMAND.
#pragma once

#include <array>
#include <memory>

#include "controls/unit_spin.h"
#include "zrvui/toolbars/window_item.h"

// The arrows of a bar spin, drawn as on a bar.
class ZRVUI_API WTBSpinner : public WSpinner {
public:
    WTBSpinner(int flagA, int flagB) : m_flagA(flagA), m_flagB(flagB) {}

    void Draw(CDC& dc, SpinnerPart part, SpinnerLook look, BOOL erase, HBRUSH brush = nullptr) override;

private:
    int m_flagA;
    int m_flagB;
};

// The spin of a stacked item. It gives the keyboard back to the main window once the user has spun it
// with the mouse, so that a bar does not keep the focus.
class ZRVUI_API WTBUnitSpin : public WUnitSpinBase {
    DECLARE_DYNAMIC(WTBUnitSpin);

public:
    // A: one of the spins of an item. B: the upper spin of an item that has one at full height.
    void SetFlagA(int on) { m_flagA = on; }
    void SetFlagB(int on) { m_flagB = on; }
    int GetFlagA() const { return m_flagA; }
    int GetFlagB() const { return m_flagB; }
    void SetToolBarStyle(int on) { m_toolBarStyle = on; }

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    void DrawSpin(SpinnerPart part, BOOL erase) override;
    void OnSpinUp() override;
    void SetSpinCtrlFont() override;
    std::unique_ptr<WSpinner> CreateSpinner() override;

protected:
    DECLARE_MESSAGE_MAP();

    void OnNcLButtonDown(UINT hitTest, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);
    void OnMouseMove(UINT keys, CPoint point);
    void OnNcMouseMove(UINT hitTest, CPoint point);
    void OnPaint();

private:
    class WTBStackedSpinCtrl* GetStackedItem() const;
    void ComeForward();

    int m_toolBarStyle = 1;
    int m_flagA = 0;
    int m_flagB = 0;
};

class ZRVUI_API WTBStackedSpinCtrl : public WZorvaToolBarWnd {
public:
    // The places of the captions, and of their bitmap rectangles.
    enum CaptionPlace { kUpperLeft, kLowerLeft, kUpperRight, kLowerRight, kCaptionPlaceCount };

    WTBStackedSpinCtrl() = default;
    ~WTBStackedSpinCtrl() override;

    static WZorvaToolBarItem* ConstructItem();
    void DestroyItem() override { delete this; }

    // The index by which the operations and notifications below name a spin.
    enum SpinIndex : int { kNoSpin = 0, kUpperSpin = 1, kLowerSpin = 2 };

    // Null for an index that names no spin, and before creation.
    WTBUnitSpin* GetSpinCtrl(int index) const;
    // Puts the spin directly after the other one in the Z order.
    void BringSpinCtrlToTop(WTBUnitSpin* spin);
    // Posts a spin's notification to the bar as WM_COMMAND.
    void NotifyParent(UINT code, int index);

    void SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight) override;
    void GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth, int& vertHeight) override;
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void DiscardZorvaToolBarItem() override;
    BOOL IsSizeable() override { return TRUE; }
    void SetItemFont(HFONT font) override;
    void EnableItem(BOOL enable) override;
    int GetMinimumLength() override;
    void SetItemLength(int length) override;
    void InitItem() override;
    void SetItemFocus() override;
    BOOL OnTab(BOOL forward) override;
    void Ok() override;
    void Cancel() override;

protected:
    // A derived class may make another kind of spin.
    virtual WTBUnitSpin* CreateSpinCtrl(int index);
    // Sets the captions, the IDs, the ranges and the units.
    virtual void Initialize() {}
    virtual void OnSCNKillFocus(int /*index*/) {}
    virtual void OnSCNSetFocus(int /*index*/) {}
    virtual void OnSCNSpinning(int index) { NotifyParent(SCN_SPINNING, index); }
    virtual void OnSCNEndSpin(int index) { NotifyParent(SCN_ENDSPIN, index); }
    virtual void OnSCNChanged(int index) { NotifyParent(SCN_CHANGED, index); }
    virtual void OnSCNUnitChanged(int index) { NotifyParent(SCN_UNITCHANGED, index); }
    virtual void OnSCNKeystroke(int index) { NotifyParent(SCN_KEYSTROKE, index); }

    void CalcLabelWidths();
    void DrawTextCaption(CDC& dc, const CString& text, const CRect& rect, BOOL enabled, BOOL left);
    void DrawBitmapCaption(CDC& dc, const CRect& bitmap, const CRect& rect, BOOL enabled);

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP();
    LRESULT OnMouseEnter(WPARAM wParam, LPARAM);
    LRESULT OnMouseLeave(WPARAM wParam, LPARAM);
    void OnEnable(BOOL enable);
    void OnPaint();

    UINT m_firstSpinId = 1;
    UINT m_secondSpinId = 2;  // 0 for one spin only.
    UINT m_spinStyle = kSpinSideBySide;
    std::array<CString, kCaptionPlaceCount> m_captions;
    std::array<CRect, kCaptionPlaceCount> m_captionBitmaps{};  // In the bar's label strip; empty for none.
    std::array<CSize, kCaptionPlaceCount> m_captionSizes{};
    int m_leftCaptionWidth = 0;
    int m_rightCaptionWidth = 0;

private:
    // The arrows come on top of the width that the default dimensions give for the number.
    int ArrowsWidth() const;
    int RowHeight() const;
    bool HasCaption(CaptionPlace place) const;
    // The room that the captions take on either side, their gaps included.
    int LeftRoom() const;
    int RightRoom() const;
    // Passes the pointer's coming and going on to a single spin.
    LRESULT PassOnToSpin(UINT message, WPARAM wParam);
    int IndexOf(HWND spin) const;
    void SendToBar(WPARAM wParam, LPARAM lParam);

    std::unique_ptr<WTBUnitSpin> m_firstSpin;
    std::unique_ptr<WTBUnitSpin> m_secondSpin;
};

// One spin that is the item. The host's derived class creates the spin's window (WSpinBase::Create) in
// its CreateZorvaToolBarItem, before it calls this one's.
class ZRVUI_API WTBSpinCtrl : public WTBWindowItemOf<WUnitSpinBase> {
    DECLARE_DYNAMIC(WTBSpinCtrl);

public:
    WTBSpinCtrl();

    static WZorvaToolBarItem* ConstructItem();
    void DestroyItem() override { delete this; }

    void SetDefaultDimensions(int horzWidth, int horzHeight, int vertWidth, int vertHeight) override;
    void GetDefaultDimensions(int& horzWidth, int& horzHeight, int& vertWidth, int& vertHeight) override;
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }
    void SetItemFont(HFONT font) override;
    int GetMinimumLength() override;
    void SetItemFocus() override;
    void Ok() override;
    void Cancel() override;
    BOOL PreCreateWindow(CREATESTRUCT& create) override;

protected:
    DECLARE_MESSAGE_MAP();
    BOOL OnSetCursor(CWnd* window, UINT hitTest, UINT message);

private:
    // What SetDefaultDimensions added for the arrows. A spin learns whether they stand side by side only as
    // its window is made, mostly after its default dimensions are set, so they cannot be counted again.
    int m_arrowsWidth = 0;
};
