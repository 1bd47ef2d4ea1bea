// The window items that take typed input: combo boxes and edits. The host creates their windows; see
// window_item.h.
//
// Each notification of the control has a virtual handler. One that answers 0 leaves the notification to the
// bar, which passes it on to its owner window.
#pragma once

#include "controls/combo_box.h"
#include "controls/edit.h"
#include "controls/hover_timer.h"
#include "zrvui/toolbars/window_item.h"

// Turns the full-width digits and signs that an input method types into plain ones.
class ZRVUI_API WZorvaToolBarComboEdit : public WZorvaComboEdit {
    DECLARE_DYNAMIC(WZorvaToolBarComboEdit);

protected:
    void OnChar(UINT character, UINT repeatCount, UINT flags);
    DECLARE_MESSAGE_MAP();
};

class ZRVUI_API WZorvaToolBarCombo : public WTBWindowItemOf<WAutoSizeCombo> {
public:
    static WZorvaToolBarItem* ConstructItem();

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    void DiscardZorvaToolBarItem() override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    WZorvaComboEdit* ConstructComboEdit() override;
    int GetMaxHeight() override;
    int GetMinHeight() override;

    virtual int OnCBNCloseUp() { return 0; }
    virtual int OnCBNDblClk() { return 0; }
    virtual int OnCBNEditChange() { return 0; }
    virtual int OnCBNEditUpdate() { return 0; }
    virtual int OnCBNErrSpace() { return 0; }
    // These two end a choice as Esc and Enter do: they call Cancel and Ok.
    virtual int OnCBNSelEndCancel();
    virtual int OnCBNSelEndOK();
    virtual int OnCBNKillFocus() { return 0; }
    virtual int OnCBNSelChange() { return 0; }
    virtual int OnCBNSetFocus() { return 0; }

protected:
    void OnDestroy();
    DECLARE_MESSAGE_MAP();

private:
    int CallNotificationHandler(int code);
};

// A combo that drops its list when the pointer rests on it.
class ZRVUI_API WTBHoverTimerCombo : public WZorvaToolBarCombo, public WHoverTimerComboHelper {
public:
    static WZorvaToolBarItem* ConstructItem();

    int OnCBNDropDown() override;
    int OnCBNCloseUp() override;

protected:
    void _AddPlugIns() override;
};

class ZRVUI_API WZorvaToolBarEdit : public WTBWindowItemOf<WZorvaEdit> {
public:
    static WZorvaToolBarItem* ConstructItem();

    void CreateZorvaToolBarItem(WZorvaToolBar* bar, ItemCreationData& data) override;
    BOOL CanHaveFocus() override { return TRUE; }
    BOOL IsSizeable() override { return TRUE; }

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    // The notifications below are not reflected to the message map.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    virtual int OnENChange() { return 0; }
    virtual int OnENErrSpace() { return 0; }
    virtual int OnENHScroll() { return 0; }
    virtual int OnENKillFocus() { return 0; }
    virtual int OnENMaxText() { return 0; }
    virtual int OnENSetFocus() { return 0; }
    virtual int OnENUpdate() { return 0; }
    virtual int OnENVScroll() { return 0; }
};
