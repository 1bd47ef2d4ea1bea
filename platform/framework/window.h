// CWnd, the object behind a window.
//
// An object that created or subclassed its window gets all of that window's messages, and destroys the
// window when it dies. Any other window is represented by a temporary object, which lasts until the thread
// is next idle: keep the handle of such a window, not the pointer. Windows belong to their thread.
#pragma once

#include "framework/command_target.h"
#include "framework/dc.h"
#include "framework/geometry.h"
#include "framework/handle.h"
#include "framework/menu.h"
#include "framework/scoped.h"
#include "framework/string.h"
#include "framework/window_messages.h"

class CFrameWnd;

// Goes with WM_SIZEPARENT to each bar of a window in Z order; the bar takes its place out of `rect`.
struct AFX_SIZEPARENTPARAMS {
    HDWP hDWP = nullptr;  // null when the layout is only being measured
    CRect rect;
    CSize sizeTotal;
    BOOL bStretch = TRUE;
};

// Moves a child window as part of a layout, or at once when `layout` is null.
ZRVFW_API void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* layout, HWND window, const RECT& rect);

// The name of a window class with these properties, which is registered on first use.
ZRVFW_API const char* AfxRegisterWndClass(UINT classStyle, HCURSOR cursor = nullptr,
                                          HBRUSH background = nullptr, HICON icon = nullptr);

// The class brush that stands for a system colour.
inline HBRUSH SysColorClassBrush(int color) {
    return reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(color) + 1);
}

class ZRVFW_API CWnd : public CCmdTarget {
    DECLARE_DYNCREATE(CWnd);

public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override;

    // Object and handle

    static CWnd* FromHandle(HWND window);
    static CWnd* FromHandlePermanent(HWND window);  // null rather than a temporary object

    // Represents a window without getting its messages.
    BOOL Attach(HWND window);
    // Lets go of an attached or subclassed window, which lives on.
    HWND Detach();
    BOOL SubclassWindow(HWND window);
    BOOL SubclassDlgItem(UINT id, CWnd* parent);

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // Creation. A null class name chooses a plain class with the arrow cursor. When creation fails,
    // PostNcDestroy has run, so a window that deletes itself is gone.

    BOOL Create(const char* className, const char* title, DWORD style, const RECT& rect, CWnd* parent,
                UINT id, void* param = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, const RECT& rect,
                  CWnd* parent, UINT id, void* param = nullptr);
    BOOL CreateEx(DWORD exStyle, const char* className, const char* title, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menuOrId, void* param = nullptr);
    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual BOOL DestroyWindow();

    // Relatives

    CWnd* GetParent() const { return FromHandle(::GetParent(m_hWnd)); }
    CWnd* SetParent(CWnd* parent);
    // Who gets this window's notifications: its parent, unless another was set.
    CWnd* GetOwner() const { return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent(); }
    void SetOwner(CWnd* owner);
    CWnd* GetWindow(UINT relation) const { return FromHandle(::GetWindow(m_hWnd, relation)); }
    CWnd* GetDlgItem(int id) const { return FromHandle(::GetDlgItem(m_hWnd, id)); }
    CWnd* GetTopLevelParent() const;  // through parents and owners
    CFrameWnd* GetParentFrame() const;
    CFrameWnd* GetTopLevelFrame() const;  // the outermost frame, which may be this window
    BOOL IsChild(const CWnd* window) const { return window && ::IsChild(m_hWnd, window->m_hWnd); }
    virtual CFrameWnd* AsFrame() { return nullptr; }

    // State

    DWORD GetStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_STYLE)); }
    DWORD GetExStyle() const { return static_cast<DWORD>(::GetWindowLong(m_hWnd, GWL_EXSTYLE)); }
    // Answer whether anything changed. Non-zero `swpFlags` go to SetWindowPos afterwards.
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT swpFlags = 0);
    BOOL ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags = 0);
    int GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }
    void SetDlgCtrlID(int id) { ::SetWindowLongPtr(m_hWnd, GWLP_ID, id); }
    CString GetWindowText() const;
    void SetWindowText(const char* text) { ::SetWindowText(m_hWnd, text); }
    HFONT GetFont() const { return reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)); }
    void SetFont(HFONT font, BOOL redraw = TRUE) {
        SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
    CMenu* GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }
    BOOL ShowWindow(int command) { return ::ShowWindow(m_hWnd, command); }
    BOOL IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    void SetFocus() { ::SetFocus(m_hWnd); }
    void SetCapture() { ::SetCapture(m_hWnd); }
    UINT_PTR SetTimer(UINT_PTR id, UINT milliseconds) {
        return ::SetTimer(m_hWnd, id, milliseconds, nullptr);
    }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

    // Place

    CRect GetClientRect() const;
    CRect GetWindowRect() const;
    [[nodiscard]] CPoint ClientToScreen(POINT point) const;
    [[nodiscard]] CRect ClientToScreen(const RECT& rect) const;
    [[nodiscard]] CPoint ScreenToClient(POINT point) const;
    [[nodiscard]] CRect ScreenToClient(const RECT& rect) const;
    void MoveWindow(const RECT& rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(HWND insertAfter, int x, int y, int width, int height, UINT flags) {
        return ::SetWindowPos(m_hWnd, insertAfter, x, y, width, height, flags);
    }
    // Centres the window over its owner, or else the screen, and keeps it in the work area.
    void CenterWindow();
    // Grows a client rectangle to the window rectangle that has it.
    virtual void CalcWindowRect(RECT* rect);

    // Lays out the children with IDs in the range by sending them WM_SIZEPARENT, and gives what they leave
    // to the child `leftOverId`. reposQuery moves nothing and answers in `rectParam` what would be left or,
    // without `stretch`, the size that the bars take; reposExtra keeps the margins in `rectParam` free.
    enum Reposition { reposDefault, reposQuery, reposExtra };
    void RepositionBars(UINT firstId, UINT lastId, UINT leftOverId, Reposition mode = reposDefault,
                        RECT* rectParam = nullptr, const RECT* client = nullptr, BOOL stretch = TRUE);

    // Painting

    void Invalidate(BOOL erase = TRUE) { InvalidateRect(nullptr, erase); }
    void InvalidateRect(const RECT* rect, BOOL erase = TRUE) {
        if (m_hWnd) ::InvalidateRect(m_hWnd, rect, erase);  // a null window would mean the whole screen
    }
    void UpdateWindow() { ::UpdateWindow(m_hWnd); }

    // Messages

    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return ::SendMessage(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const {
        return m_hWnd && ::PostMessage(m_hWnd, message, wParam, lParam);
    }
    // Hands a message to the object without going through the system.
    LRESULT CallWindowProc(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The same for every descendant that has an object, parents before their children.
    void SendMessageToDescendants(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    // The innermost message that a window object of this thread is handling, or null.
    static const MSG* GetCurrentMessage();

    // Sees the queued messages of this window and its descendants first; TRUE consumes one.
    virtual BOOL PreTranslateMessage(MSG* message);
    // Gives keyboard and mouse messages the dialog manager's treatment.
    BOOL PreTranslateInput(MSG* message);
    // A message to the parent that is about this control; TRUE keeps it from the parent.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    // Called on each top-level window when the thread falls idle: a visible one and its descendants get
    // WM_IDLEUPDATECMDUI.
    virtual void OnIdleUpdate();

    // Runs the thread's message loop until EndModalLoop or the end of the window, and answers the result
    // given there, or -1. A quit message ends the loop too, and is posted again.
    int RunModalLoop();
    void EndModalLoop(int result);

    HWND m_hWnd = nullptr;
    HWND m_hWndOwner = nullptr;

    DECLARE_MESSAGE_MAP();

    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // The object has its handle but no message yet.
    virtual void PreSubclassWindow() {}
    // The window is gone. An object that deletes itself does so here.
    virtual void PostNcDestroy() {}

    // Gives the current message the handling that it would have had without a handler.
    LRESULT Default();

    int OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
    void OnClose() { Default(); }
    void OnDestroy() { Default(); }
    void OnNcDestroy();
    void OnTimer(UINT_PTR /*id*/) { Default(); }
    void OnSize(UINT /*type*/, int /*width*/, int /*height*/) { Default(); }
    void OnShowWindow(BOOL /*show*/, UINT /*status*/) { Default(); }
    void OnWindowPosChanging(WINDOWPOS*) { Default(); }
    void OnWindowPosChanged(WINDOWPOS*) { Default(); }
    void OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
    void OnNcCalcSize(BOOL /*calcValidRects*/, NCCALCSIZE_PARAMS*) { Default(); }
    void OnEnable(BOOL /*enable*/) { Default(); }
    void OnActivate(UINT /*state*/, CWnd* /*other*/, BOOL /*minimized*/) { Default(); }
    BOOL OnNcActivate(BOOL /*active*/) { return Default() != 0; }
    int OnMouseActivate(CWnd* /*top*/, UINT /*hitTest*/, UINT /*message*/) {
        return static_cast<int>(Default());
    }
    void OnSetFocus(CWnd* /*previous*/) { Default(); }
    void OnKillFocus(CWnd* /*next*/) { Default(); }
    void OnPaint() { Default(); }
    void OnNcPaint() { Default(); }
    BOOL OnEraseBkgnd(CDC*) { return Default() != 0; }
    HBRUSH OnCtlColor(CDC*, CWnd* /*control*/, UINT /*type*/) { return reinterpret_cast<HBRUSH>(Default()); }
    void OnDrawItem(int /*id*/, DRAWITEMSTRUCT*) { Default(); }
    void OnMeasureItem(int /*id*/, MEASUREITEMSTRUCT*) { Default(); }
    void OnMouseMove(UINT /*keys*/, CPoint) { Default(); }
    void OnLButtonDown(UINT /*keys*/, CPoint) { Default(); }
    void OnLButtonUp(UINT /*keys*/, CPoint) { Default(); }
    void OnLButtonDblClk(UINT /*keys*/, CPoint) { Default(); }
    void OnRButtonDown(UINT /*keys*/, CPoint) { Default(); }
    void OnRButtonUp(UINT /*keys*/, CPoint) { Default(); }
    void OnRButtonDblClk(UINT /*keys*/, CPoint) { Default(); }
    void OnNcMouseMove(UINT /*hitTest*/, CPoint) { Default(); }
    void OnNcLButtonDown(UINT /*hitTest*/, CPoint) { Default(); }
    void OnNcLButtonUp(UINT /*hitTest*/, CPoint) { Default(); }
    void OnNcLButtonDblClk(UINT /*hitTest*/, CPoint) { Default(); }
    LRESULT OnNcHitTest(CPoint) { return Default(); }
    BOOL OnSetCursor(CWnd*, UINT /*hitTest*/, UINT /*message*/) { return Default() != 0; }
    void OnContextMenu(CWnd*, CPoint) { Default(); }
    void OnCaptureChanged(CWnd* /*next*/) { Default(); }
    void OnCancelMode() { Default(); }
    void OnHScroll(UINT /*code*/, int /*position*/, CWnd* /*control*/) { Default(); }
    void OnVScroll(UINT /*code*/, int /*position*/, CWnd* /*control*/) { Default(); }
    void OnKeyDown(UINT /*key*/, UINT /*repeats*/, UINT /*flags*/) { Default(); }
    void OnKeyUp(UINT /*key*/, UINT /*repeats*/, UINT /*flags*/) { Default(); }
    void OnChar(UINT /*character*/, UINT /*repeats*/, UINT /*flags*/) { Default(); }
    UINT OnGetDlgCode() { return static_cast<UINT>(Default()); }
    void OnInitMenu(CMenu*) { Default(); }
    void OnInitMenuPopup(CMenu*, UINT /*index*/, BOOL /*systemMenu*/) { Default(); }
    void OnMenuSelect(UINT /*id*/, UINT /*flags*/, HMENU) { Default(); }
    void OnEnterIdle(UINT /*why*/, CWnd*) { Default(); }
    void OnSysCommand(UINT /*command*/, LPARAM) { Default(); }
    void OnSysColorChange() { Default(); }
    void OnSettingChange(UINT /*flags*/, const char* /*section*/) { Default(); }

private:
    struct Modal {
        bool running = false;
        int result = -1;
    };

    bool IsCommandEnabled(UINT id);
    LRESULT ReflectOrDefault(UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_superProc = nullptr;
    Modal m_modal;
};

// While it lives, the next window that the thread creates is subclassed by `window` before its first
// message. This is how an object gets a window that the system creates: a dialog, a sheet, an MDI child.
class ZRVFW_API WindowCreationHook : NonCopyable {
public:
    explicit WindowCreationHook(CWnd& window);
    ~WindowCreationHook();

    // Whether a window came. If so, the object has also seen its end, should creation have failed.
    bool HasFired() const { return !m_hook; }

private:
    static LRESULT CALLBACK OnHook(int code, WPARAM wParam, LPARAM lParam);

    CWnd& m_window;
    WindowCreationHook* m_outer;
    UniqueHook m_hook;
};
