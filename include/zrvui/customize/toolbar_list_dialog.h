// The toolbar list dialog, which a bar's context menu opens when the host leaves that to the library. It is
// the toolbars page in a dialog of the host's (IDD_ZRVUI_TOOLBAR_LIST), with one difference that matters:
// it gathers the changes and applies them all on OK, and Cancel drops them, except resets that the user
// confirmed. It can be collapsed to the list alone, and remembers that in the profile. Its Customize button
// applies the changes and closes it, and the launcher then asks the frame for the customise sheet.
//
// WZorvaToolBar::LaunchZorvaToolBarListDlg makes and runs one on the stack.
#pragma once

#include <memory>

#include "controls/plug_in.h"
#include "framework/dialog.h"
#include "zrvui/api.h"

class BarListHalf;
class CFrameWnd;

// The profile entry that says whether the dialog opens expanded.
inline constexpr char kToolBarListSection[] = "ZORVA TOOLBARS";
inline constexpr char kToolBarListExpandedKey[] = "EXPAND LIST DIALOG";

class ZRVUI_API WDlgToolBars : public WPlugInWindow<CDialog> {
public:
    explicit WDlgToolBars(CWnd* parent);
    ~WDlgToolBars() override;

    // Before DoModal. Null is the main frame.
    void SetFrame(CFrameWnd* frame);
    // Whether the user left with the Customize button.
    BOOL IsCustomizeChosen() const { return m_customizeChosen; }

protected:
    void _AddPlugIns() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnExpand();
    void OnNewToolBar();
    void OnDeleteOrReset();
    void OnRename();
    void OnCustomize();
    void OnClickBarList(NMHDR* header, LRESULT* result);
    void OnBeginLabelEditBarList(NMHDR* header, LRESULT* result);
    void OnEndLabelEditBarList(NMHDR* header, LRESULT* result);
    void OnItemChangedBarList(NMHDR* header, LRESULT* result);
    void OnKeyDownBarList(NMHDR* header, LRESULT* result);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    LRESULT OnQueryClassName(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP();

private:
    // What the expanded layout was, so that the dialog can go back to it.
    struct ExpandedLayout {
        CSize size;
        int okLeft = 0;
        int cancelLeft = 0;
        int helpLeft = 0;
        int listHeight = 0;
    };

    void ShowExpanded(BOOL expanded);
    void SetExpandCaption(BOOL expanded);
    // The button size and look that the sliders and radios now say, as the system style; whether it differs
    // from what the dialog began with.
    bool TakeNewStyle(CSize& cell);

    std::unique_ptr<BarListHalf> m_half;
    BOOL m_customizeChosen = FALSE;
    BOOL m_expanded = TRUE;
    CString m_expandCaption;
    ExpandedLayout m_layout;
    UINT m_initialRadio = 0;
    int m_initialSizePosition = 0;
};
