// The frame of a floating command bar or an open flyout. The library's frames make one each time they float
// a bar; it deletes itself, and is destroyed when the bar leaves it.
#pragma once

#include "controls/plug_in.h"
#include "controls/popup_window.h"
#include "framework/mini_frame.h"
#include "zrvui/api.h"

class WZorvaToolBar;

class ZRVUI_API WZorvaMiniFrameWnd : public WPlugInWindow<CMiniDockFrameWnd>, public WPopupWindowHelper {
    DECLARE_DYNCREATE(WZorvaMiniFrameWnd);

public:
    WZorvaMiniFrameWnd();

    // Takes its look from the kind of `bar`, which the caller then docks in m_wndDockBar. After a failure the
    // object is gone.
    BOOL Create(CWnd* parent, DWORD barStyle, CControlBar* bar);
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void _AddPlugIns() override;

    void OnNcLButtonDown(UINT hit, CPoint point);
    void OnNcLButtonDblClk(UINT hit, CPoint point);
    LRESULT OnNcHitTest(CPoint point);
    void OnClose();
    void OnWindowPosChanging(WINDOWPOS* position);
    DECLARE_MESSAGE_MAP();

private:
    // Null once the bar has left, and for a control bar of another kind.
    WZorvaToolBar* GetBar() const;
    void TrimSystemMenu();
};
