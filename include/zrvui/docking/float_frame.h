// The small frames that floating dockers live in. A frame borrows its docker, whose window fills it, and
// deletes itself when its own window is destroyed. Closing it hides the docker that it still holds.
#pragma once

#include "framework/mini_frame.h"
#include "zrvui/docking/dock_object.h"

// The bit of a docker's custom data that outlives its frame.
constexpr DWORD kDockerRolledUp = 0x1;

// The hit codes of the two title buttons, which are also their tool codes for tooltips.
constexpr UINT kHitRollupButton = 100;
constexpr UINT kHitCloseButton = 101;

// Its caption drags the docker, and a double click there docks it where it came from.
class ZRVUI_API WDockingFloatFrame : public CMiniFrameWnd {
    DECLARE_DYNCREATE(WDockingFloatFrame);

public:
    // Frames a docker's window at its last floating size. When that fails, the frame object is gone.
    virtual BOOL Create(CWnd* dockWindow, CPoint topLeft, BOOL show);

    CWnd* GetDockObj() const { return m_pDockObj; }
    // The docker that the frame lets go of forgets the frame too.
    void SetDockObj(CWnd* dockWindow);

    BOOL PreTranslateMessage(MSG* message) override;

protected:
    virtual CSize GetDockerSize() { return GetClientRect().Size(); }
    WZorvaDockObj* GetDocker() const { return WZorvaDockObj::FromWindow(m_pDockObj); }
    // What the frame adds around an empty client area at (0, 0).
    CRect GetBorders();
    void Resize(CSize size);

    void OnNcLButtonDown(UINT hitCode, CPoint point);
    void OnNcLButtonDblClk(UINT hitCode, CPoint point);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnClose();
    void OnGetMinMaxInfo(MINMAXINFO* limits);
    void OnSysCommand(UINT command, LPARAM lParam);
    LRESULT OnMenuChar(WPARAM keyAndMenu, LPARAM);
    DECLARE_MESSAGE_MAP();

private:
    void FitDocker();

    Watch<CWnd> m_pDockObj;
};

// Paints its own title band, with a button that rolls the frame up to that band and one that closes it.
class ZRVUI_API WCmnUIRollupDockingFloatFrame : public WDockingFloatFrame {
    DECLARE_DYNCREATE(WCmnUIRollupDockingFloatFrame);

public:
    BOOL Create(CWnd* dockWindow, CPoint topLeft, BOOL show) override;
    BOOL PreCreateWindow(CREATESTRUCT& create) override;
    void CalcWindowRect(RECT* rect) override;

    // The standard small caption, or else a thin grip. Setting it repaints nothing.
    static BOOL IsShowStandardTitle() { return m_bShowStandardTitle; }
    static void SetFloatingTitleStyle(int style) { m_bShowStandardTitle = style; }
    // Re-frames the window in place for the title style now set; a rolled-up frame stays rolled up.
    void ApplyTitleStyle();

protected:
    // A rolled-up docker keeps the height that it will return to.
    CSize GetDockerSize() override;

    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* sizes);
    void OnNcPaint();
    BOOL OnNcActivate(BOOL active);
    LRESULT OnSetText(WPARAM, LPARAM);
    LRESULT OnNcHitTest(CPoint point);
    void OnNcLButtonDown(UINT hitCode, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    BOOL OnSetCursor(CWnd* window, UINT hitCode, UINT message);
    void OnTimer(UINT_PTR id);
    void OnSize(UINT type, int width, int height);
    void OnGetMinMaxInfo(MINMAXINFO* limits);
    LRESULT OnCMNotifyWnd(WPARAM question, LPARAM query);
    DECLARE_MESSAGE_MAP();

private:
    static int GetTitleHeight();
    int CalcRolledUpHeight();
    // In window coordinates, like the buttons.
    CRect GetTitleBand();
    void CalcButtonRects(const CRect& band);
    UINT HitCodeAt(CPoint screenPoint) const;
    void PaintTitle(BOOL active);
    void PaintCaption(CDC& dc, const CRect& band, const CRect& textArea, BOOL active);
    void PaintGripper(CDC& dc, CRect rect);
    void PaintRollupBtn(CDC& dc);
    void PaintCloseBox(CDC& dc);
    void PaintButton(CDC& dc, UINT button, const CRect& rect, const CRect& glyph) const;
    void UpdateBtns(UINT hitCode, BOOL force);
    void StartFlatLookTimer();
    void RollupFrame(BOOL rollUp);
    BOOL IsRolledUp() const;
    void SetRollupFlag(BOOL rolledUp);

    bool m_bFlatLookTimer = false;
    bool m_paintingTitle = false;
    UINT m_nPressedBtn = 0;
    UINT m_nHotBtn = 0;
    int m_unrolledClientHeight = 0;  // 0 unless the button rolled the frame up.
    CRect m_rectRollupBtn;
    CRect m_rectCloseBtn;

    static BOOL m_bShowStandardTitle;
};
