// The half that the toolbars page and the toolbar list dialog share: the list of a frame's toolbars and of
// the status bar, each with a check box, and what the user does in it. The page changes the bars at once;
// the dialog edits only the list, and its OK applies the list to the bars.
//
// The dialog that holds the half owns it, and the half owns the image list of the check boxes.
#pragma once

#include <memory>
#include <vector>

#include "framework/controls.h"
#include "framework/dialog.h"
#include "framework/watch.h"
#include "zrvui/api.h"

class CFrameWnd;
class WZorvaToolBar;

// A list view in report style whose state images are check boxes. An entry's data is its bar, or null for a
// bar that is still to be made.
class BarListView : public CWnd {
public:
    int GetCount() const;
    CString GetText(int index) const;
    void SetText(int index, const char* text);
    bool IsChecked(int index) const;
    void SetChecked(int index, bool checked);
    WZorvaToolBar* GetBar(int index) const;
    // Answers the index of the new last entry.
    int Append(const char* text, bool checked, WZorvaToolBar* bar);
    void Delete(int index);
    void DeleteAll();
    // -1 when none is selected.
    int GetSelected() const;
    void SelectAndFocus(int index);
    void EnsureVisible(int index);
    // Starts editing once the messages in hand are handled, so that it may be asked while an edit ends.
    void EditLabelSoon(int index);
    // The widest text and room for the check box.
    void FitColumn();
    // The entry whose check box is at the point of the client area, or -1.
    int HitCheckBox(CPoint point) const;
    CRect GetItemRect(int index) const;
};

enum class BarListMode {
    Live,      // Each change reaches the bars at once.
    Deferred,  // Only the list changes; ApplyToBars does the rest.
};

// What both dialogs do with the list and the buttons beside it.
class BarListHalf {
public:
    BarListHalf(CDialog& dialog, BarListMode mode);
    ~BarListHalf();
    BarListHalf(const BarListHalf&) = delete;
    BarListHalf& operator=(const BarListHalf&) = delete;

    void SetFrame(CFrameWnd* frame);
    CFrameWnd* GetFrame() const { return m_frame; }

    // Binds the list, the two sliders and the Delete/Reset button.
    void Bind(CDataExchange* exchange);

    // The first button size on offer, and whether the size slider may be used at all: the dialog's font may
    // be too tall for small buttons, or for any choice.
    void SetUpSizeSlider();
    // One column, and the check boxes from the first bitmap or, on a black button face, from the second when
    // there is one.
    void SetUpList(UINT bitmapId, UINT onBlackBitmapId);
    // Puts a control out of sight, where it cannot be reached.
    void Banish(int controlId);
    // The frame's bars in array order, leaving out the hidden ones that the user is not offered, and then the
    // status bar.
    void Fill();
    void SetSizeSliderFromStyle();
    // Selects and focuses the first entry, when there is one.
    void SelectFirst();

    // MFC command update of one control of the dialog, routed from the dialog on. Only push buttons are
    // disabled for want of a handler.
    void UpdateItem(UINT controlId, BOOL disableIfNoHandler);
    bool IsCustomizeButtonDisabled() const;

    // The handlers.
    void NewToolBar();
    void DeleteOrReset();
    void Rename();
    void OnClick();
    void OnBeginLabelEdit(NMHDR* header, LRESULT* result);
    void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    void OnItemChanged(NMHDR* header, LRESULT* result);
    void OnKeyDown(NMHDR* header, LRESULT* result);
    // False when the request is not for the list, or no entry is selected.
    bool ShowContextMenu(const CWnd* window, CPoint screenPoint);

    // Deferred: carries out the list as the dialog's OK describes, except the button size and look.
    void DeleteCollectedBars();
    struct Visibility {
        std::vector<UINT> show;
        std::vector<UINT> hide;
    };
    // Renames the bars whose entries were renamed, and answers the bars to show and to hide. A status bar
    // entry whose check differs is applied at once.
    Visibility ApplyNamesAndChecks();
    void CreateNewBars(CSize cell);

    // The button cell that goes with a position of the size slider, and the style bit.
    static CSize CellOfSizePosition(int position);
    static UINT StyleOfSizePosition(int position);
    static int SizePositionOfStyle(UINT style);

    void MarkChanged() const;
    void RecalcFrameLayout() const;
    // After bars changed size: the frame's layout, and its rows of bars packed again as they are at a start.
    void RepackFrame() const;
    // Gives the bar the cell and lays it out again, with the small frame that it floats in.
    static void ResizeBar(WZorvaToolBar& bar, CSize cell);

    BarListView m_list;
    CSliderCtrl m_sizeSlider;
    CSliderCtrl m_borderSlider;
    CWnd m_deleteButton;
    CSize m_cell{24, 22};  // The button size of the size slider, for the bars that New makes at once.

private:
    struct ImageListCloser {
        void operator()(struct _IMAGELIST* list) const;
    };

    bool IsResettable(const WZorvaToolBar* bar) const;
    bool IsShown(const WZorvaToolBar& bar) const;
    void Toggle(int index);
    CString GetUniqueName() const;
    bool IsUniqueName(const CString& name) const;
    // Shows the message and opens the entry's label for editing again.
    void RefuseName(int index, const CString& message);
    void AskAndReset(int index);

    CDialog& m_dialog;
    const BarListMode m_mode;
    CFrameWnd* m_frame = nullptr;
    std::unique_ptr<struct _IMAGELIST, ImageListCloser> m_checkImages;
    std::vector<Watch<WZorvaToolBar>> m_barsToDelete;
};

// What the size slider offers, for the height of a text in the dialog's font: every size, only the two
// larger ones when small buttons could not hold the text, or, for a text too tall for any, no choice.
struct SizeSliderChoice {
    int first;  // The first position on offer; the last is always 2.
    bool enabled;

    friend bool operator==(const SizeSliderChoice&, const SizeSliderChoice&) = default;
};
ZRVUI_INTERNAL SizeSliderChoice ChooseSizeSlider(int textHeight);

// The place where a bar that New makes floats: the first at (100, 100), and each further one a small
// caption's height lower and to the right, while that leaves room on the screen.
CPoint NextNewBarPosition(CPoint previous);
