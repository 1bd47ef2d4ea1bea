// The multi-document interface: a main frame whose pane is the system's MDI client, and the child frames in
// it. The main frame shows the active child's shared menu, and its own default menu when there is no child.
#pragma once

#include "framework/frame_window.h"

#define ON_WM_MDIACTIVATE()  \
    ZRVFW_ON(WM_MDIACTIVATE, \
             OnMDIActivate(self.m_hWnd == ZRVFW_L(HWND), ZRVFW_WND(lParam), ZRVFW_WND(wParam)))

class CMDIChildWnd;

class ZRVFW_API CMDIFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIFrameWnd);

public:
    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDIActivate(CWnd* child);

    // The popup of a menu bar that lists the open windows: the last one with a window command in it.
    virtual HMENU GetWindowMenuPopup(HMENU menuBar);

    // Puts up the given menu or, for null, the one that goes with the active child.
    virtual void OnUpdateFrameMenu(HMENU menu);

    CFrameWnd* GetActiveFrame() override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCmdMsg(RoutedMessage& message) override;

    HWND m_hWndMDIClient = nullptr;

protected:
    BOOL CreateClient(CREATESTRUCT* create, CMenu* windowMenu);
    BOOL OnCreateClient(CREATESTRUCT* create, CCreateContext* context) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnDestroy();
    void OnSize(UINT type, int width, int height);
    void OnWindowNew();
    void OnWindowCommand(UINT id);
    void OnUpdateWindowCommand(CCmdUI* ui);
    DECLARE_MESSAGE_MAP();

private:
    friend class CMDIChildWnd;

    void ShowMenu(HMENU menu);
};

class ZRVFW_API CMDIChildWnd : public CFrameWnd {
    DECLARE_DYNCREATE(CMDIChildWnd);

public:
    // A null parent stands for the thread's main window.
    BOOL Create(const char* className, const char* title, DWORD style = WS_OVERLAPPEDWINDOW,
                const RECT& rect = rectDefault, CMDIFrameWnd* parent = nullptr,
                CCreateContext* context = nullptr);
    BOOL LoadFrame(UINT resourceId, DWORD style = kDefaultFrameStyle, CWnd* parent = nullptr,
                   CCreateContext* context = nullptr) override;
    BOOL DestroyWindow() override;

    CMDIFrameWnd* GetMDIFrame() const;

    // Without a show command, a new child is maximised if the active one is.
    void ActivateFrame(int showCommand = -1) override;
    void OnUpdateFrameTitle(BOOL addToTitle) override;
    // Gives the main frame the menu for this child becoming active, or for `activated` taking its place.
    virtual void OnUpdateFrameMenu(BOOL active, CWnd* activated, HMENU menu);
    CWnd* GetMessageBar() override;
    BOOL PreTranslateMessage(MSG* message) override;

    // Borrowed from the document template.
    HMENU m_hMenuShared = nullptr;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int OnCreate(CREATESTRUCT* create);
    void OnSize(UINT type, int width, int height);
    void OnSetFocus(CWnd* oldWindow);
    void OnMDIActivate(BOOL active, CWnd* activated, CWnd* deactivated);
    DECLARE_MESSAGE_MAP();
};
