// The message-map entries of the window messages. Each calls the member of the message's name, with the
// arguments that CWnd declares for it. Any other message is mapped with ON_MESSAGE.
#pragma once

#include "framework/message_map.h"

// Sent by the framework.
constexpr UINT WM_SIZEPARENT = 0x0361;        // lParam: AFX_SIZEPARENTPARAMS*
constexpr UINT WM_SETMESSAGESTRING = 0x0362;  // wParam: a string ID, or lParam: a text
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;   // wParam: disable the commands that have no handler
constexpr UINT WM_INITIALUPDATE = 0x0364;

// Stands in message maps for all seven WM_CTLCOLOR... messages.
constexpr UINT kAnyCtlColorMessage = 0x0019;

// Whatever follows the message is pasted behind `self.`, so an entry has to begin with the name of
// a member. What the handler returns is dropped and msg.result is not set.
#define ZRVFW_ON(message, ...) ZRVFW_ENTRY(Window, message, 0, 0, self.__VA_ARGS__, true)
// For messages whose sender reads the answer: the handler's return value goes into msg.result.
// From WM_CREATE, for one, -1 makes the creation of the window fail.
#define ZRVFW_ON_RESULT(message, ...) ZRVFW_ENTRY(Window, message, 0, 0, msg.result = self.__VA_ARGS__, true)
#define ZRVFW_W(Type) static_cast<Type>(msg.wParam)
// The pointer is the sender's own, so what a handler writes through it, as into a MINMAXINFO,
// reaches the sender directly. It must not be kept after the call.
#define ZRVFW_L(Type) reinterpret_cast<Type>(msg.lParam)
// `param` is the bare field name, wParam or lParam, which the preprocessor pastes into
// `msg.param`.
#define ZRVFW_WND(param) CWnd::FromHandle(reinterpret_cast<HWND>(msg.param))
#define ZRVFW_MENU(param) CMenu::FromHandle(reinterpret_cast<HMENU>(msg.param))
// The CDC is a temporary that lives until the full expression with the handler call has ended. A
// handler must not keep the pointer.
#define ZRVFW_DC CDC(reinterpret_cast<HDC>(msg.wParam)).Pointer()
// For client-area messages wParam holds the MK_ key bits and the point is in client coordinates.
// For the WM_NC... messages it holds a hit-test code and the point is in screen coordinates.
#define ZRVFW_ON_MOUSE(message, Handler) ZRVFW_ON(message, Handler(ZRVFW_W(UINT), CPoint(msg.lParam)))
// Splits lParam into the repeat count and the key flags. 0x401E0001 gives a count of 1 and flags
// of 0x401E, in which 0x4000 says that the key was already down.
#define ZRVFW_ON_KEY(message, Handler) \
    ZRVFW_ON(message, Handler(ZRVFW_W(UINT), LOWORD(msg.lParam), HIWORD(msg.lParam)))
// The thumb position passes through short to keep its sign: 0xFFF6 arrives as -10, not as 65526.
// It has 16 bits, so for longer ranges a handler has to ask the scroll bar itself. lParam is null
// for a window's own scroll bar.
#define ZRVFW_ON_SCROLL(message, Handler) \
    ZRVFW_ON(message, Handler(LOWORD(msg.wParam), static_cast<short>(HIWORD(msg.wParam)), ZRVFW_WND(lParam)))

// Life
#define ON_WM_CREATE() ZRVFW_ON_RESULT(WM_CREATE, OnCreate(ZRVFW_L(CREATESTRUCT*)))
#define ON_WM_CLOSE() ZRVFW_ON(WM_CLOSE, OnClose())
#define ON_WM_DESTROY() ZRVFW_ON(WM_DESTROY, OnDestroy())
#define ON_WM_NCDESTROY() ZRVFW_ON(WM_NCDESTROY, OnNcDestroy())
// The timer ID is passed without a cast, as it can be as wide as a pointer.
#define ON_WM_TIMER() ZRVFW_ON(WM_TIMER, OnTimer(msg.wParam))

// Place and state
#define ON_WM_SIZE() ZRVFW_ON(WM_SIZE, OnSize(ZRVFW_W(UINT), LOWORD(msg.lParam), HIWORD(msg.lParam)))
#define ON_WM_SHOWWINDOW() ZRVFW_ON(WM_SHOWWINDOW, OnShowWindow(ZRVFW_W(BOOL), static_cast<UINT>(msg.lParam)))
#define ON_WM_WINDOWPOSCHANGING() ZRVFW_ON(WM_WINDOWPOSCHANGING, OnWindowPosChanging(ZRVFW_L(WINDOWPOS*)))
#define ON_WM_WINDOWPOSCHANGED() ZRVFW_ON(WM_WINDOWPOSCHANGED, OnWindowPosChanged(ZRVFW_L(WINDOWPOS*)))
#define ON_WM_GETMINMAXINFO() ZRVFW_ON(WM_GETMINMAXINFO, OnGetMinMaxInfo(ZRVFW_L(MINMAXINFO*)))
// lParam points to a whole NCCALCSIZE_PARAMS only when wParam is TRUE. Otherwise it points to a
// single RECT, and a handler may touch no more than rgrc[0].
#define ON_WM_NCCALCSIZE() ZRVFW_ON(WM_NCCALCSIZE, OnNcCalcSize(ZRVFW_W(BOOL), ZRVFW_L(NCCALCSIZE_PARAMS*)))
#define ON_WM_ENABLE() ZRVFW_ON(WM_ENABLE, OnEnable(ZRVFW_W(BOOL)))

// Activation and focus
#define ON_WM_ACTIVATE() \
    ZRVFW_ON(WM_ACTIVATE, OnActivate(LOWORD(msg.wParam), ZRVFW_WND(lParam), HIWORD(msg.wParam)))
#define ON_WM_NCACTIVATE() ZRVFW_ON_RESULT(WM_NCACTIVATE, OnNcActivate(ZRVFW_W(BOOL)))
#define ON_WM_MOUSEACTIVATE()         \
    ZRVFW_ON_RESULT(WM_MOUSEACTIVATE, \
                    OnMouseActivate(ZRVFW_WND(wParam), LOWORD(msg.lParam), HIWORD(msg.lParam)))
// The window named here is the one that loses the focus; in WM_KILLFOCUS it is the one that gains
// it.
#define ON_WM_SETFOCUS() ZRVFW_ON(WM_SETFOCUS, OnSetFocus(ZRVFW_WND(wParam)))
#define ON_WM_KILLFOCUS() ZRVFW_ON(WM_KILLFOCUS, OnKillFocus(ZRVFW_WND(wParam)))

// Painting
#define ON_WM_PAINT() ZRVFW_ON(WM_PAINT, OnPaint())
#define ON_WM_NCPAINT() ZRVFW_ON(WM_NCPAINT, OnNcPaint())
// A nonzero answer tells the system that the background has been erased.
#define ON_WM_ERASEBKGND() ZRVFW_ON_RESULT(WM_ERASEBKGND, OnEraseBkgnd(ZRVFW_DC))
// One entry serves all the colour messages, so the kind of control comes from the message being
// handled: WM_CTLCOLORSTATIC, 0x0138, less WM_CTLCOLORMSGBOX, 0x0132, gives 6, which is
// CTLCOLOR_STATIC. The brush that the handler returns becomes the result.
#define ON_WM_CTLCOLOR()                                                                                   \
    ZRVFW_ENTRY(Window, kAnyCtlColorMessage, 0, 0,                                                         \
                msg.result = reinterpret_cast<LRESULT>(self.OnCtlColor(                                    \
                    ZRVFW_DC, ZRVFW_WND(lParam), CWnd::GetCurrentMessage()->message - WM_CTLCOLORMSGBOX)), \
                true)
#define ON_WM_DRAWITEM() ZRVFW_ON(WM_DRAWITEM, OnDrawItem(ZRVFW_W(int), ZRVFW_L(DRAWITEMSTRUCT*)))
#define ON_WM_MEASUREITEM() ZRVFW_ON(WM_MEASUREITEM, OnMeasureItem(ZRVFW_W(int), ZRVFW_L(MEASUREITEMSTRUCT*)))

// Mouse
#define ON_WM_MOUSEMOVE() ZRVFW_ON_MOUSE(WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() ZRVFW_ON_MOUSE(WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() ZRVFW_ON_MOUSE(WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() ZRVFW_ON_MOUSE(WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() ZRVFW_ON_MOUSE(WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() ZRVFW_ON_MOUSE(WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() ZRVFW_ON_MOUSE(WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_NCMOUSEMOVE() ZRVFW_ON_MOUSE(WM_NCMOUSEMOVE, OnNcMouseMove)
#define ON_WM_NCLBUTTONDOWN() ZRVFW_ON_MOUSE(WM_NCLBUTTONDOWN, OnNcLButtonDown)
#define ON_WM_NCLBUTTONUP() ZRVFW_ON_MOUSE(WM_NCLBUTTONUP, OnNcLButtonUp)
#define ON_WM_NCLBUTTONDBLCLK() ZRVFW_ON_MOUSE(WM_NCLBUTTONDBLCLK, OnNcLButtonDblClk)
#define ON_WM_NCHITTEST() ZRVFW_ON_RESULT(WM_NCHITTEST, OnNcHitTest(CPoint(msg.lParam)))
#define ON_WM_SETCURSOR() \
    ZRVFW_ON_RESULT(WM_SETCURSOR, OnSetCursor(ZRVFW_WND(wParam), LOWORD(msg.lParam), HIWORD(msg.lParam)))
// lParam is -1 when the menu was asked for with the keyboard, and the point is then no place of
// the mouse.
#define ON_WM_CONTEXTMENU() ZRVFW_ON(WM_CONTEXTMENU, OnContextMenu(ZRVFW_WND(wParam), CPoint(msg.lParam)))
#define ON_WM_CAPTURECHANGED() ZRVFW_ON(WM_CAPTURECHANGED, OnCaptureChanged(ZRVFW_WND(lParam)))
#define ON_WM_CANCELMODE() ZRVFW_ON(WM_CANCELMODE, OnCancelMode())
#define ON_WM_HSCROLL() ZRVFW_ON_SCROLL(WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() ZRVFW_ON_SCROLL(WM_VSCROLL, OnVScroll)

// Keyboard
#define ON_WM_KEYDOWN() ZRVFW_ON_KEY(WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() ZRVFW_ON_KEY(WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() ZRVFW_ON_KEY(WM_CHAR, OnChar)
#define ON_WM_GETDLGCODE() ZRVFW_ON_RESULT(WM_GETDLGCODE, OnGetDlgCode())

// Menus
#define ON_WM_INITMENU() ZRVFW_ON(WM_INITMENU, OnInitMenu(ZRVFW_MENU(wParam)))
#define ON_WM_INITMENUPOPUP() \
    ZRVFW_ON(WM_INITMENUPOPUP, OnInitMenuPopup(ZRVFW_MENU(wParam), LOWORD(msg.lParam), HIWORD(msg.lParam)))
// Flags of 0xFFFF with a null menu mean that the menu has closed. For an item that opens a pop-up,
// the first argument is its position and not a command ID.
#define ON_WM_MENUSELECT() \
    ZRVFW_ON(WM_MENUSELECT, OnMenuSelect(LOWORD(msg.wParam), HIWORD(msg.wParam), ZRVFW_L(HMENU)))
#define ON_WM_ENTERIDLE() ZRVFW_ON(WM_ENTERIDLE, OnEnterIdle(ZRVFW_W(UINT), ZRVFW_WND(lParam)))
// The system uses the low four bits of wParam itself, so a handler has to mask with 0xFFF0 before
// it compares with an SC_ value.
#define ON_WM_SYSCOMMAND() ZRVFW_ON(WM_SYSCOMMAND, OnSysCommand(ZRVFW_W(UINT), msg.lParam))

// The system
#define ON_WM_SYSCOLORCHANGE() ZRVFW_ON(WM_SYSCOLORCHANGE, OnSysColorChange())
#define ON_WM_SETTINGCHANGE() ZRVFW_ON(WM_SETTINGCHANGE, OnSettingChange(ZRVFW_W(UINT), ZRVFW_L(const char*)))
