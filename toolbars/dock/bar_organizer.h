// Arranges the command bars of one frame: puts them where their records say, or flows those that stick out
// past the end of their dock bar into further rows. An organiser lives for one call and borrows the bars.
//
// `useSaved` chooses between a bar's recorded place and its present one. All four sides are handled as if
// they were horizontal.
#pragma once

#include <vector>

#include "zrvui/toolbars/toolbar.h"

// The bars of one side, or the floating ones.
class WBarLocation {
public:
    virtual ~WBarLocation() = default;

    virtual void AddBar(WZorvaToolBar* bar, bool useSaved) = 0;
    virtual void PlaceBars(CFrameWnd& frame) = 0;
    virtual void ReflowRows(CFrameWnd& /*frame*/) {}
    virtual void Clear() = 0;
};

// Bars with the same top edge, from left to right. A row is never empty.
using WBarRow = std::vector<WZorvaToolBar*>;

class ZRVUI_INTERNAL WDockLocation : public WBarLocation {
public:
    explicit WDockLocation(DockPosition side) : m_side(side) {}

    void AddBar(WZorvaToolBar* bar, bool useSaved) override;
    void PlaceBars(CFrameWnd& frame) override;
    void ReflowRows(CFrameWnd& frame) override;
    void Clear() override { m_rows.clear(); }

private:
    bool IsHorizontal() const { return !IsVerticalPosition(m_side); }
    CRect RectOf(const WZorvaToolBar* bar, bool useSaved) const;
    int NextRowTop(CFrameWnd& frame, const CWnd& dockBar, const WBarRow& row) const;
    void MoveToNextRow(CFrameWnd& frame, const CWnd& dockBar, WZorvaToolBar* bar);

    DockPosition m_side;
    std::vector<WBarRow> m_rows;  // From the top down.
};

class ZRVUI_INTERNAL WFloatLocation : public WBarLocation {
public:
    void AddBar(WZorvaToolBar* bar, bool /*useSaved*/) override { m_bars.push_back(bar); }
    void PlaceBars(CFrameWnd& frame) override;
    void Clear() override { m_bars.clear(); }

private:
    WZorvaToolBarArray m_bars;
};

class ZRVUI_INTERNAL WBarOrganizer {
public:
    void Initialize(CWnd* frame, WZorvaToolBarArray* bars);
    void PlaceSavedBars() { Arrange(true, &WBarLocation::PlaceBars); }
    void FlowDockedBars() { Arrange(false, &WBarLocation::ReflowRows); }

private:
    void Arrange(bool useSaved, void (WBarLocation::*step)(CFrameWnd&));
    WBarLocation& LocationOf(UINT dockBarId);

    WDockLocation m_top{DockPosition::Top};
    WDockLocation m_bottom{DockPosition::Bottom};
    WDockLocation m_left{DockPosition::Left};
    WDockLocation m_right{DockPosition::Right};
    WFloatLocation m_floating;

    CFrameWnd* m_frame = nullptr;
    WZorvaToolBarArray* m_bars = nullptr;
    bool m_busy = false;
};
