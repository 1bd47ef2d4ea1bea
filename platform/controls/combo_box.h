// The family's combo boxes: the system's, with plug-ins, an appearance and an object for the edit box.
#pragma once

#include <memory>

#include "controls/plug_in.h"
#include "framework/controls.h"

// The edit box inside a combo. It tells the combo when the pointer comes and goes.
class ZRVCTL_API WZorvaComboEdit : public CEdit {
    DECLARE_DYNAMIC(WZorvaComboEdit);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class ZRVCTL_API WZorvaComboBox : public WPlugInWindow<CComboBox> {
public:
    // Null for a drop-down list.
    WZorvaComboEdit* GetComboEdit() const { return m_edit.get(); }

protected:
    // The combo owns the object until it hands it to DestructComboEdit.
    virtual WZorvaComboEdit* ConstructComboEdit();
    virtual void DestructComboEdit(WZorvaComboEdit* edit);

    void SubclassEditBox();
    // Gives up the edit's object, and leaves its window to the combo.
    void ReleaseEditBox();

    void _AddPlugIns() override;
    int OnCreate(CREATESTRUCT* create);
    DECLARE_MESSAGE_MAP();

private:
    std::unique_ptr<WZorvaComboEdit> m_edit;
};

// A combo whose list is as wide and as tall as its entries need.
class ZRVCTL_API WAutoSizeCombo : public WZorvaComboBox {
public:
    // A long list takes the room below the combo, but never more than the first and never less than the
    // second.
    virtual int GetMaxHeight() = 0;
    virtual int GetMinHeight() = 0;

    // Sizes the list; to be called for CBN_DROPDOWN. Answers 0, which leaves the notification to the parent.
    virtual int OnCBNDropDown();

private:
    int GetWidestEntry() const;
};
