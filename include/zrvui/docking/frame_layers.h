// What the library's frame classes share, as layers between each class and its base in the framework. A host
// derives from the classes of frames.h and in_place_frames.h, never from a layer; the library holds the
// layers' code for exactly those classes.
#pragma once

#include "controls/plug_in.h"
#include "framework/frame_window.h"
#include "zrvui/api.h"

class CControlBar;
class WZorvaMiniFrameWnd;
class WZorvaToolBar;

// Gives the Tab key a meaning inside the frame's menus: Tab and Shift+Tab move the selection, and Ctrl+Tab
// closes the menu. Every frame class has another Base, and so class-wide members of its own.
template <class Base>
class ZRVUI_API WMenuHookLayer : public Base {
public:
    BOOL PreTranslateMessage(MSG* message) override;

    void HandleMenuSelect(UINT item, HMENU menu, HWND window);
    void HandleEnterMenuLoop();
    void HandleExitMenuLoop();
    static LRESULT CALLBACK ZRVUI_MenuKBHookProc(int code, WPARAM key, LPARAM flags);

    static HHOOK m_hKBHook;        // Installed only while a menu is open.
    static HWND m_hPopupDownHwnd;  // The window whose menu that is.
    static UINT m_unMenuItemID;
    static int m_bPopupDown;  // The selection lies in a popup, not in the menu bar.

protected:
    using Base::Base;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void WatchMenu(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
};

// Docks and floats command bars.
template <class Base>
class ZRVUI_API WBarHostLayer : public WMenuHookLayer<WPlugInWindow<Base>> {
public:
    // Installs the dock bars on the sides that the style names. Throws CResourceException.
    void EnableDocking(DWORD dockStyle);
    // `rect` is the wanted place on the screen; null asks for a new last row.
    void ZorvaDockControlBar(WZorvaToolBar* bar, UINT dockBarId, const RECT* rect);
    // Floats a bar in a frame whose top-left corner is at the point. Throws CResourceException.
    void FloatBar(CControlBar* bar, CPoint point, DWORD style);

protected:
    using WMenuHookLayer<WPlugInWindow<Base>>::WMenuHookLayer;

    void _AddPlugIns() override;
    WZorvaMiniFrameWnd* CreateFloatingFrame(CControlBar* bar, DWORD style);

    // These pass a change in the system on to the items of the frame's bars. Only the multi-document frame
    // routes them; a class derived from another frame may do so in its own message map.
    LRESULT OnWinIniChange(WPARAM, LPARAM) { return RelayAfterDefault(); }
    LRESULT OnDevModeChange(WPARAM, LPARAM) { return RelayAfterDefault(); }
    LRESULT OnTimeChange(WPARAM, LPARAM) { return RelayAfterDefault(); }
    LRESULT OnFontChange(WPARAM, LPARAM) { return RelayAfterDefault(); }
    LRESULT OnPaletteChanged(WPARAM, LPARAM) { return RelayAfterDefault(); }
    LRESULT OnPaletteIsChanging(WPARAM, LPARAM) { return RelayAfterDefault(); }
    LRESULT OnCompacting(WPARAM, LPARAM) { return RelayAfterDefault(); }
    void OnSysColorChange();

private:
    LRESULT RelayAfterDefault();
};

// Keeps the bars that were made for a hidden frame out of sight until the frame appears.
template <class Base>
class ZRVUI_API WFirstShowLayer : public Base {
protected:
    // Shows the bars of `barFrame`, the first time that it has any.
    void ShowBarsOnce(CFrameWnd* barFrame);
    void OnUpdateOptionsListToolbars(CCmdUI* ui) { ui->Enable(); }

    BOOL m_bFirstShowPending = TRUE;
};

// An application's main frame.
template <class Base>
class ZRVUI_API WMainFrameLayer : public WFirstShowLayer<WBarHostLayer<Base>> {
public:
    void OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) override;

protected:
    void OnWindowPosChanged(WINDOWPOS* position);
    // Answers the notifications about layout, floating and docking. A host that handles the message itself
    // passes on to this the codes that it does not know.
    LRESULT OnNotifyApp(WPARAM code, LPARAM record);
};

// The frame of a server that is active in place. Its bars live in the container's frame.
template <class Base>
class ZRVUI_API WInPlaceLayer : public WFirstShowLayer<WMenuHookLayer<Base>> {
public:
    // Puts a WZorvaOleCntrFrameWnd in the place of the container's frame object, on the same window, and
    // deletes the old object. This frame owns the new one.
    void OleInitZorvaToolBars(CFrameWnd*& containerFrame);
    // The object for the container's main frame; null before in-place activation.
    CFrameWnd* GetMainFrame() const { return this->m_pMainFrame; }

protected:
    void OnSetFocus(CWnd* oldWindow);
    LRESULT OnNotifyApp(WPARAM code, LPARAM record);
};
