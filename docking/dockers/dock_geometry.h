// The geometry of a docking bar, on plain values. A left or right bar is a top or bottom one with its axes
// exchanged, so the rules are written for rows: x runs along a line and y across the lines.
#pragma once

#include <span>
#include <vector>

#include "zrvui/docking/docking_bar.h"

constexpr int kDockMargin = 2;
constexpr int kDockButtonSize = 18;  // Also the thickness of a caption.
constexpr int kDockSplitterSize = 8;
constexpr int kDockLead = 22;  // Before the first docker of a line. Also the least thickness of a line.
constexpr int kDockGap = kDockSplitterSize + kDockButtonSize;  // Between the dockers of a line.

// From screen terms to those of a row, and back.
constexpr DockWhere AsHorizontal(DockWhere where, bool horizontal) {
    if (horizontal) return where;
    switch (where) {
        case kWhereLeft: return kWhereAbove;
        case kWhereRight: return kWhereBelow;
        case kWhereAbove: return kWhereLeft;
        case kWhereBelow: return kWhereRight;
        default: return where;
    }
}

// Whether a side's inner edge is its top or left one.
constexpr bool IsFarSide(DockBarPos side) {
    return side == kDockBarBottom || side == kDockBarRight;
}

struct DockedRect {
    CRect rect;
    int line = 0;
};

struct DockRows {
    std::vector<CRect> rects;
    int thickness = 0;
};

// Only the sizes of the dockers count. The last of each line takes the rest of the bar's length.
DockRows LayOutRows(std::span<const DockedRect> dockers, int barLength, bool minimized);

// The docker that a drop at the point is relative to. There must be one.
int IndexFromPoint(std::span<const DockedRect> dockers, CPoint point);

// The outer tenths of a target mean its four sides. The rest means the target itself with `groupZone`, and
// otherwise the nearer end.
DockWhere GetTargetLocation(const CRect& target, CPoint point, bool groupZone);

// The strip that shows which edge of the target a docker would go to.
CRect InsertionStrip(const CRect& target, const CRect& bar, DockWhere where);

// What a bar has around one docker, in the bar's own client coordinates. A missing part is empty.
struct DockerParts {
    enum class Splitter { None, WithinLine, BetweenLines };

    CRect window;
    CRect caption;
    CRect close;
    CRect closePage;
    CRect splitter;
};

DockerParts PartsAround(const CRect& window, const CRect& client, bool horizontal, bool hasPageButton,
                        DockerParts::Splitter splitter);

// The move of a splitter or of the bar's inner edge, in screen coordinates in terms of rows.
struct DockResize {
    enum class Kind { WithinLine, BetweenLines, Edge };

    void MoveTo(CPoint point);

    Kind kind = Kind::Edge;
    bool farSide = false;
    CRect outline;
    int least = 0;
    int most = 0;
    int position = 0;
};

// How far an outline must move to lie flush with a near corner inside the frame, or with a near edge of
// another floating docker.
ZRVUI_INTERNAL CSize SnapInside(const CRect& outline, const CRect& frame);
CSize SnapBeside(const CRect& outline, const CRect& other);
