// The toolbars page of the customise sheet. It lists the toolbars of one frame and the status bar, and lets
// the user show, hide, make, delete, reset and rename them and choose the buttons' size and look and the
// border. Every change reaches the bars at once and marks the frame's toolbar manager as changed; Cancel
// takes nothing back. The host owns the page, and adds it to its sheet.
#pragma once

#include <memory>

#include "controls/plug_in.h"
#include "framework/property_sheet.h"
#include "zrvui/api.h"

class BarListHalf;
class CFrameWnd;

class ZRVUI_API WUICustomizePage : public WPlugInWindow<CPropertyPage> {
    DECLARE_DYNAMIC(WUICustomizePage);

public:
    // The bars of the main frame when `frame` is null.
    explicit WUICustomizePage(CFrameWnd* frame = nullptr);
    ~WUICustomizePage() override;

    // Brings every control up to date with the bars. Nothing happens before the page has its window.
    void UpdatePage();
    // Shows or hides the button that carries out the customise command. The choice holds for the page's
    // next window too.
    BOOL ShowCustomizeButton(BOOL show);
    // Whether the main frame's toolbar manager is marked as changed.
    static BOOL HasToolbarsChanged();

protected:
    void _AddPlugIns() override;
    void DoDataExchange(CDataExchange* exchange) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnNewToolBar();
    void OnDeleteOrReset();
    void OnRename();
    void OnClickBarList(NMHDR* header, LRESULT* result);
    void OnBeginLabelEditBarList(NMHDR* header, LRESULT* result);
    void OnEndLabelEditBarList(NMHDR* header, LRESULT* result);
    void OnItemChangedBarList(NMHDR* header, LRESULT* result);
    void OnKeyDownBarList(NMHDR* header, LRESULT* result);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    void OnHScroll(UINT code, int position, CWnd* scrollBar);
    void OnTextBelowBMPClicked();
    void OnTextButtonClicked();
    void OnBMPButtonClicked();
    void OnUseCaptionsClicked();
    void OnWindowPosChanged(WINDOWPOS* position);
    DECLARE_MESSAGE_MAP();

private:
    // The item size and the layout of every bar, after a change of the size or the look.
    void ResizeBars(bool onlyChanged);
    void ApplyButtonSize(int position);

    std::unique_ptr<BarListHalf> m_half;
    BOOL m_showCustomizeButton = FALSE;
};
