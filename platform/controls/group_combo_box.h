// A drop-down list whose entries come in groups, with a line between one group and the next. The lines are
// drawn, not listed: indices, the selection and the item data count the entries alone.
//
// The control must be owner-drawn with fixed heights and keep its strings (CBS_OWNERDRAWFIXED |
// CBS_HASSTRINGS), and not sorted. Entries are added at the end.
#pragma once

#include <vector>

#include "controls/api.h"
#include "framework/controls.h"

class ZRVCTL_API WGroupComboBox : public CComboBox {
public:
    // Answers the new entry's index, or a negative CB_ERR or CB_ERRSPACE.
    int AddString(const char* text, int group);
    void ResetContent();
    // Whether a line is drawn above the entry: it opens a group other than the first entry's.
    BOOL StartsGroup(int index) const;

    DWORD_PTR GetItemData(int index) const { return SendMessage(CB_GETITEMDATA, index); }
    int SetItemData(int index, DWORD_PTR data) {
        return static_cast<int>(SendMessage(CB_SETITEMDATA, index, data));
    }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, index)); }
    // The first entry with that data, or -1.
    int FindItemData(DWORD_PTR data) const;

protected:
    void PreSubclassWindow() override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void DrawEntry(const DRAWITEMSTRUCT& item) const;

    std::vector<int> m_groups;  // One for each entry.
};
