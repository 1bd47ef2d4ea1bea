// Small pop-up frames for whatever floats over a main frame. Like every frame they delete themselves.
#pragma once

#include "framework/dock_bar.h"
#include "framework/frame_window.h"

// A frame with a small caption, which understands the MFS_ styles.
class ZRVFW_API CMiniFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMiniFrameWnd);

public:
    BOOL PreCreateWindow(CREATESTRUCT& create) override;

protected:
    int OnCreate(CREATESTRUCT* create);
    BOOL OnNcActivate(BOOL active);
    LRESULT OnActivateApp(WPARAM active, LPARAM);
    LRESULT OnNcHitTest(CPoint point);
    void OnGetMinMaxInfo(MINMAXINFO* limits);
    DECLARE_MESSAGE_MAP();

private:
    void FollowApp(bool active);

    bool m_appActive = false;
};

// The frame of a floating control bar. It fits itself to the bar and takes the bar's text as its title.
class ZRVFW_API CMiniDockFrameWnd : public CMiniFrameWnd {
    DECLARE_DYNCREATE(CMiniDockFrameWnd);

public:
    BOOL Create(CWnd* parent, DWORD barStyle);
    void RecalcLayout(BOOL notify = TRUE) override;
    // Shows the frame if it has a visible bar, and else hides it. With `delay`, showing waits for idle time.
    void FollowBars(bool delay = false);
    void OnIdleUpdate() override;

    CDockBar m_wndDockBar{TRUE};

protected:
    // Creates the frame and its dock bar. On failure the object is gone.
    BOOL CreateFrame(CWnd* parent, DWORD barStyle, DWORD style, DWORD exStyle, UINT classStyle);

    // Hides the bars, and stays for when they are shown again. Only a frame without bars is destroyed.
    void OnClose();
    int OnMouseActivate(CWnd* top, UINT hitTest, UINT message);
    DECLARE_MESSAGE_MAP();

private:
    bool m_showPending = false;
};
