// The dock bar that the library's frames put on their four sides for the command bars.
#pragma once

#include "framework/dock_bar.h"
#include "zrvui/api.h"

class ZRVUI_API WDockBar : public CDockBar {
    DECLARE_DYNCREATE(WDockBar);

public:
    // With smart docking a bar is neither pushed back nor wrapped here: WZorvaToolBar::FlowBars moves it.
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;

    // Keeps the outer border only where another bar lies between this one and the frame's edge. `layout` is
    // the part of the frame's client area that is still free.
    void UpdateBorders(const RECT& layout);

    // The slots include the row separators, for which GetBarAt answers null.
    int GetSlotCount() const;
    CControlBar* GetBarAt(int slot) const;

protected:
    void OnInitMenuPopup(CMenu* popup, UINT index, BOOL systemMenu);
    void OnContextMenu(CWnd* window, CPoint screenPoint);
    LRESULT OnSizeParent(WPARAM wParam, LPARAM layout);
    DECLARE_MESSAGE_MAP();
};
