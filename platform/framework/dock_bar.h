// The control bar along one side of a frame, or inside a mini frame, that holds other bars in rows. Their
// windows are its children; their objects are borrowed.
#pragma once

#include <vector>

#include "framework/control_bar.h"
#include "framework/dock_rows.h"

class ZRVFW_API CDockBar : public CControlBar {
    DECLARE_DYNCREATE(CDockBar);

public:
    // A dock bar on a side deletes itself with its window; a floating one is a member of its mini frame.
    explicit CDockBar(BOOL floating = FALSE);
    ~CDockBar() override;

    // `style` holds the window style and the bar style together.
    BOOL Create(CWnd* parent, DWORD style, UINT id);

    // Docks a bar at the row and place nearest to a screen rectangle, or without one in a new last row.
    void DockControlBar(CControlBar* bar, const RECT* rect = nullptr);
    // A mini frame that loses its last bar is hidden at once and closed a little later.
    void RemoveControlBar(CControlBar* bar);

    int GetDockedCount() const;
    int GetDockedVisibleCount() const;
    // The bar's index in m_arrBars, or -1.
    int FindBar(const CControlBar* bar) const;

    // Keeps the bars within the side's length: pushes them back from the far end, and wraps full rows.
    CSize CalcFixedLayout(BOOL stretch, BOOL horizontal) override;
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    void DoPaint(CDC*) override {}

    // The bars, row by row. A null opens the array and closes every row.
    std::vector<CControlBar*> m_arrBars{nullptr};
    const BOOL m_bFloating;

protected:
    // Places the bars in rows of the given length, and returns the dock bar's size.
    CSize LayOutRows(BOOL stretch, BOOL horizontal, int length);

    void OnDestroy();
    void OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* rects);
    void OnNcPaint();
    LRESULT OnSizeParent(WPARAM, LPARAM layout);

    DECLARE_MESSAGE_MAP();

private:
    bool IsHorizontal() const { return m_dwStyle & CBRS_ORIENT_HORZ; }
    std::vector<DockSlot> MeasureSlots(bool horizontal) const;
    void MoveBars(const RowLayout& layout, bool horizontal);
    void Adopt(CControlBar& bar);
    void InsertBar(CControlBar* bar, DockPlace place);
    void CloseEmptyRows();
    void ReleaseBars();

    CSize m_room{INT_MAX, INT_MAX};  // What the frame's layout last offered.
    bool m_measuring = false;        // The layout only asks for sizes: no window may move.
};
