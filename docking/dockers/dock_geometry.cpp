#include "docking/dockers/dock_geometry.h"

#include <algorithm>
#include <cstdlib>
#include <initializer_list>

#include "framework/dock_rows.h"

namespace {

constexpr int kSnapDistance = 50;

bool EndsLine(std::span<const DockedRect> dockers, std::size_t index) {
    return index + 1 == dockers.size() || dockers[index + 1].line != dockers[index].line;
}

int LineThickness(std::span<const DockedRect> dockers, int line) {
    int thickness = kDockLead;
    for (const DockedRect& docker : dockers) {
        if (docker.line == line) thickness = std::max(thickness, docker.rect.Height());
    }
    return thickness;
}

CSize FirstNear(std::initializer_list<CSize> shifts) {
    const auto* const found = std::ranges::find_if(shifts, [](CSize shift) {
        return std::abs(shift.cx) < kSnapDistance && std::abs(shift.cy) < kSnapDistance;
    });
    return found == shifts.end() ? CSize() : *found;
}

}  // namespace

DockRows LayOutRows(std::span<const DockedRect> dockers, int barLength, bool minimized) {
    DockRows rows;
    CPoint next(kDockLead, 2 * kDockMargin);
    for (std::size_t index = 0; index < dockers.size(); ++index) {
        const bool last = EndsLine(dockers, index);
        const int length = last ? barLength - next.x - kDockMargin : dockers[index].rect.Width();
        const int thickness = minimized ? kDockLead : LineThickness(dockers, dockers[index].line);
        const CRect rect = rows.rects.emplace_back(next, CSize(std::max(length, 0), thickness));
        next = last ? CPoint(kDockLead, rect.bottom + kDockSplitterSize)
                    : CPoint(rect.right + kDockGap, rect.top);
        rows.thickness = rect.bottom + kDockMargin;
    }
    return rows;
}

int IndexFromPoint(std::span<const DockedRect> dockers, CPoint point) {
    for (std::size_t index = 0; index + 1 < dockers.size(); ++index) {
        const CRect& rect = dockers[index].rect;
        const bool inLine = point.y <= rect.bottom && (point.x < rect.right || EndsLine(dockers, index));
        if (point.y < rect.top || inLine) return static_cast<int>(index);
    }
    return static_cast<int>(dockers.size()) - 1;
}

DockWhere GetTargetLocation(const CRect& target, CPoint point, bool groupZone) {
    constexpr int kEdgeFraction = 10;
    const CSize edge(target.Width() / kEdgeFraction, target.Height() / kEdgeFraction);
    if (point.x < target.left + edge.cx) return kWhereLeft;
    if (point.x > target.right - edge.cx) return kWhereRight;
    if (point.y < target.top + edge.cy) return kWhereAbove;
    if (point.y > target.bottom - edge.cy) return kWhereBelow;
    if (groupZone) return kWhereInto;
    return point.x < target.left + target.Width() / 2 ? kWhereLeft : kWhereRight;
}

CRect InsertionStrip(const CRect& target, const CRect& bar, DockWhere where) {
    constexpr int kHalf = 2;
    if (where == kWhereLeft || where == kWhereRight) {
        const int x = where == kWhereLeft ? target.left : target.right;
        return {x - kHalf, target.top, x + kHalf, target.bottom};
    }
    const int y = where == kWhereAbove ? target.top : target.bottom;
    return {bar.left, y - kHalf, bar.right, y + kHalf};
}

DockerParts PartsAround(const CRect& window, const CRect& client, bool horizontal, bool hasPageButton,
                        DockerParts::Splitter splitter) {
    const CRect row = AsHorizontal(window, horizontal);
    const CRect bar = AsHorizontal(client, horizontal);
    CRect strip(row.left - kDockMargin - kDockButtonSize, row.top, row.left - kDockMargin, row.bottom);
    if (!horizontal) strip.bottom -= kDockMargin;

    // The buttons stand at the top of an upright caption, and at the right of a level one.
    const auto takeButton = [&] {
        const int top = horizontal ? strip.top : strip.bottom - kDockButtonSize;
        strip.DeflateRect(0, horizontal ? kDockButtonSize + 1 : 0, 0, horizontal ? 0 : kDockButtonSize + 1);
        return AsHorizontal(CRect(strip.left, top, strip.right, top + kDockButtonSize), horizontal);
    };
    DockerParts parts;
    parts.window = window;
    parts.close = takeButton();
    if (hasPageButton) parts.closePage = takeButton();
    parts.caption = AsHorizontal(strip, horizontal);

    CRect gap;
    if (splitter == DockerParts::Splitter::WithinLine) {
        gap = {row.right, row.top - 1, row.right + kDockSplitterSize, row.bottom + 1};
    } else if (splitter == DockerParts::Splitter::BetweenLines) {
        gap = {bar.left + kDockMargin, row.bottom, bar.right - kDockMargin, row.bottom + kDockSplitterSize};
    }
    parts.splitter = AsHorizontal(gap, horizontal);
    return parts;
}

void DockResize::MoveTo(CPoint point) {
    // In a cramped frame the limits can cross.
    position = std::max(least, std::min<int>(kind == Kind::WithinLine ? point.x : point.y, most));
    if (kind == Kind::WithinLine) {
        outline.MoveToXY(position, outline.top);
    } else {
        (farSide ? outline.top : outline.bottom) = position;
    }
}

CSize SnapInside(const CRect& outline, const CRect& frame) {
    const CSize first = frame.TopLeft() - outline.TopLeft();
    const CSize last = frame.BottomRight() - outline.BottomRight();
    return FirstNear({first, {last.cx, first.cy}, {first.cx, last.cy}, last});
}

CSize SnapBeside(const CRect& outline, const CRect& other) {
    const CSize aligned = other.TopLeft() - outline.TopLeft();
    const CSize after = other.BottomRight() - outline.TopLeft();
    const CSize before = other.TopLeft() - outline.BottomRight();
    return FirstNear(
        {{after.cx, aligned.cy}, {before.cx, aligned.cy}, {aligned.cx, after.cy}, {aligned.cx, before.cy}});
}
