// The trackbar item, which can have a small numeric edit beside it on horizontal bars. The host creates the
// trackbar's window (see window_item.h); the item owns the edit and creates it.
#pragma once

#include <memory>

#include "zrvui/toolbars/window_item.h"

class WZorvaToolBarSlider;

// Takes a whole number, and hands it to its slider when it loses the focus.
class ZRVUI_API WTBSliderEdit : public CEdit {
    DECLARE_DYNAMIC(WTBSliderEdit);

public:
    explicit WTBSliderEdit(WZorvaToolBarSlider* owner = nullptr) : m_owner(owner) {}

    BOOL PreCreateWindow(CREATESTRUCT& create) override;

protected:
    void OnChar(UINT character, UINT repeatCount, UINT flags);
    // The keys that move the thumb go to the trackbar.
    void OnKeyUp(UINT key, UINT repeatCount, UINT flags);
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) { OnKeyUp(key, repeatCount, flags); }
    void OnKillFocus(CWnd* next);
    DECLARE_MESSAGE_MAP();

private:
    WZorvaToolBarSlider* m_owner;
};

class ZRVUI_API WZorvaToolBarSlider : public WTBWindowItemOf<WPlugInWindow<CSliderCtrl>> {
public:
    // The gap between the trackbar and the edit.
    static constexpr int m_nSliderEditMargin = 2;
    // For UpdateSliderEdit.
    static constexpr int kCurrentPosition = -1;

    static WZorvaToolBarItem* ConstructItem();

    void InitItem() override;
    BOOL Archive(CArchive& archive, UINT version) override;
    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void DiscardZorvaToolBarItem() override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }

    void GetToolBarItemRect(CRect* rect, DockPosition position) override;
    void SetPosition(CPoint topLeft) override;
    void SetOrientation(DockPosition position) override;
    void SetItemFont(HFONT font) override;
    void ShowItem(BOOL show) override;
    void EnableItem(BOOL enable) override;
    int GetMinimumLength() override;
    void SetItemLength(int length) override;

    void SetItemFocus() override;
    BOOL ItemHasFocus() override;
    BOOL OnTab(BOOL forward) override;

    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    // A new object without a window, which the slider then owns.
    virtual WTBSliderEdit* CreateSliderEdit();
    virtual void UpdateSliderEdit(int position);

protected:
    // Fits the edit to the ends of the range, at the trackbar's cost or gain.
    virtual void ResizeSliderEdit();

public:
    // The trackbar's notifications. The edit is up to date when they are called.
    virtual int OnTBBottom() { return 0; }
    virtual int OnTBEndTrack() { return 0; }
    virtual int OnTBLineDown() { return 0; }
    virtual int OnTBLineUp() { return 0; }
    virtual int OnTBPageDown() { return 0; }
    virtual int OnTBPageUp() { return 0; }
    virtual int OnTBThumbPosition() { return 0; }
    virtual int OnTBThumbTrack() { return 0; }
    virtual int OnTBTop() { return 0; }

protected:
    LRESULT OnSetPos(WPARAM redraw, LPARAM position);
    DECLARE_MESSAGE_MAP();

    std::unique_ptr<WTBSliderEdit> m_edit;
    CSize m_sliderSize{50, 22};  // The height is also the edit's.
    int m_editWidth = 28;
    // A derived class sets these two before a bar adopts the item.
    BOOL m_hasEdit = FALSE;
    WORD m_editShare = 100;  // The edit's greatest width, in percent of the trackbar's.

private:
    bool HasEditWindow() const { return m_edit && m_edit->m_hWnd; }
    bool IsEditBeside() const { return m_edit && IsHorizontal(); }
    void MakeEditObject();
    void MakeEditWindow(WZorvaToolBar* bar);
    void MeasureSlider();
    int MeasureRangeTexts() const;
    void PlaceEdit(int offsetY);
    void FocusEdit();

    bool m_editFitted = false;
    int m_widthFromEdit = 0;  // What fitting the edit has added to the trackbar.
};
