// The two windows that carry a cell bar. A docked bar lives in its holder, a control bar that the frame lays
// out just before the dock bar of its side, so that cell bars lie between the frame's edge and the toolbars.
// A floating bar lives in a small frame; the holder then stays in the layout without thickness.
//
// The cell bar owns its holder. The floating frame deletes itself, like every frame.
#pragma once

#include "controls/data_link.h"
#include "controls/plug_in.h"
#include "controls/popup_window.h"
#include "framework/mini_frame.h"
#include "zrvui/palettes/cell_bar.h"

class ZRVUI_API WCellBarHolder : public CControlBar {
    DECLARE_DYNAMIC(WCellBarHolder);

public:
    void SetCellBar(WZorvaCellBar* bar) { m_cellBar = bar; }
    WZorvaCellBar* GetCellBar() const { return m_cellBar; }
    void SetDockPos(DockPos position) { m_dockPos = position; }
    DockPos GetDockPos() const { return m_dockPos; }
    // From WM_DESTROY on.
    bool IsBeingDestroyed() const { return m_beingDestroyed; }

    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd* /*target*/, BOOL /*disableIfNoHandler*/) override {}

protected:
    LRESULT OnSizeParent(WPARAM wParam, LPARAM layout);
    void OnWindowPosChanging(WINDOWPOS* position);
    void OnWindowPosChanged(WINDOWPOS* position);
    void OnDestroy();
    DECLARE_MESSAGE_MAP();

private:
    // Null while the bar floats, or when there is none.
    WZorvaCellBar* GetDockedBar() const;

    WZorvaCellBar* m_cellBar = nullptr;
    DockPos m_dockPos = kCellBarUnplaced;
    bool m_beingDestroyed = false;
};

class ZRVUI_API WCellBarMiniFrameWnd : public WPlugInWindow<CMiniFrameWnd>,
                                       public WPopupWindowHelper,
                                       public WLinkCtrlDataView {
    DECLARE_DYNCREATE(WCellBarMiniFrameWnd);

public:
    static constexpr DWORD kSizingBorder = 0x4;  // The creation style of an ordinary floating palette.

    WCellBarMiniFrameWnd();

    void SetCellBar(WZorvaCellBar* bar) { m_cellBar = bar; }
    WZorvaCellBar* GetCellBar() const { return m_cellBar; }

    // Without a caption for a bar in pop-up mode. FALSE when the window could not be made; the object is
    // then gone.
    virtual BOOL Create(CWnd* parent, DWORD creationStyle, CRect rect);
    // Fits the frame to its bar, and takes the bar's text as its title.
    void RecalcLayout(BOOL notify = TRUE) override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    void _AddPlugIns() override;

    void OnDestroy();
    void OnClose();
    void OnSysCommand(UINT command, LPARAM lParam);
    void OnNcLButtonDown(UINT hit, CPoint point);
    void OnNcLButtonDblClk(UINT hit, CPoint point);
    int OnMouseActivate(CWnd* top, UINT hitTest, UINT message);
    void OnActivate(UINT state, CWnd* other, BOOL minimized);
    DECLARE_MESSAGE_MAP();

private:
    void ActivateTopLevelParent() const;

    WZorvaCellBar* m_cellBar = nullptr;
};
