// Control bars: child windows that take a strip of their frame's client area, either directly or from
// inside a dock bar. A bar's object belongs to whoever made it, unless m_bAutoDelete is set.
#pragma once

#include <optional>

#include "framework/bar_styles.h"
#include "framework/window.h"

class CDockBar;

// The timer that checks whether the pointer has left the bar whose help is in the status line.
constexpr UINT_PTR kStatusCheckTimer = 0xE001;
constexpr UINT kStatusCheckInterval = 200;

// Asks for the help context at the client point in lParam; 0 is none.
constexpr UINT WM_HELPHITTEST = 0x0366;

// Bits that OnToolHitTest may add to a tool's flags. The system's tooltip must not see them.
constexpr UINT TTF_NOTBUTTON = 0x80000000;
constexpr UINT TTF_ALWAYSTIP = 0x40000000;  // The tip shows even while the application is inactive.

class ZRVFW_API CControlBar : public CWnd {
    DECLARE_DYNAMIC(CControlBar);

public:
    // Whose fly-by help the status line shows.
    struct FlyByStatus {
        Watch<CControlBar> owner;
        int lastHit = -1;
    };
    static FlyByStatus& GetFlyByStatus();

    ~CControlBar() override;

    DWORD GetBarStyle() const { return m_dwStyle; }
    void SetBarStyle(DWORD style) { m_dwStyle = style; }

    // Names the sides that the bar may dock on, and makes its frame its owner unless it has one.
    void EnableDocking(DWORD dockStyle);

    // The frame that lays the bar out: a floating bar's mini frame, else the dock site.
    CFrameWnd* GetDockingFrame() const;
    BOOL IsFloating() const;

    // The size the bar wants. By default it has no thickness, and all the length there is when stretched.
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
    // The same for a combination of LM_ flags. A length of -1 leaves the length to the bar.
    virtual CSize CalcDynamicLayout(int length, DWORD mode);
    // The flags that fit where the bar is now.
    DWORD GetLayoutMode() const;
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;
    // Paints the borders.
    virtual void DoPaint(CDC* dc);

    // Shows or hides the bar at the next layout, so that several changes cost one repaint.
    virtual void DelayShow(BOOL show);
    // Whether the bar is shown, or will be at the next layout. Its parents do not count.
    virtual BOOL IsVisible();
    // Carries out a delayed show or hide, unless the layout only measures. Returns IsVisible.
    virtual BOOL RecalcDelayShow(AFX_SIZEPARENTPARAMS* layout);

    // A number for the tool at a client point, or -1. `info`, if given, is filled in for a tooltip.
    virtual int OnToolHitTest(CPoint /*point*/, TOOLINFO* /*info*/) { return -1; }
    // Shows a tool's help in the status line, and answers whether it did. This class knows only -1, which
    // gives the line back.
    virtual BOOL SetStatusText(int hit);

    // Takes the borders off a rectangle.
    [[nodiscard]] CRect CalcInsideRect(CRect rect) const;
    // Draws the borders just inside a rectangle.
    void DrawBorders(CDC& dc, CRect rect) const;

    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    BOOL PreTranslateMessage(MSG* message) override;
    // Also destroys the mini frame of a bar that floats alone.
    BOOL DestroyWindow() override;

    DWORD m_dwStyle = 0;
    DWORD m_dwDockStyle = 0;
    CFrameWnd* m_pDockSite = nullptr;  // The frame that the bar was made for, wherever it floats.
    CDockBar* m_pDockBar = nullptr;    // Null for a bar that the frame lays out directly.
    BOOL m_bAutoDelete = FALSE;

protected:
    CControlBar() = default;

    // Passes commands and notifications that the bar does not handle to its owner.
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    int OnCreate(CREATESTRUCT* create);
    void OnDestroy();
    void OnPaint();
    void OnTimer(UINT_PTR timer);
    LRESULT OnSizeParent(WPARAM, LPARAM layout);
    LRESULT OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM);

    DECLARE_MESSAGE_MAP();

private:
    void LeaveFrame();
    void UpdateFlyBy(int hit);

    std::optional<bool> m_showPending;  // The visibility that the next layout is to bring.
};
