#include "toolbars/bar/item_layout.h"

#include <algorithm>
#include <climits>

namespace {

constexpr int kSpacerWidth = 6;
constexpr int kVerticalSpacerHeight = 4;
constexpr int kDividerHeight = 6;
constexpr int kFitStep = 6;

using Items = std::span<const LayoutItem>;

struct Line {
    Items items;
    CSize size;  // With the side margins, and without the gap below.

    bool EndsAtSpacer() const { return items.back().spacer; }
};

bool IsVertical(const LayoutRules& rules) {
    return IsVerticalPosition(rules.position);
}

bool IsFloating(const LayoutRules& rules) {
    return rules.position == DockPosition::Floating;
}

bool HasDividers(const LayoutRules& rules) {
    return IsFloating(rules) && rules.flat;
}

int LineStart(const LayoutRules& rules) {
    return rules.margin.cx + (rules.gripperLeft ? kGripperSize : 0);
}

int GapBelow(const Line& line, const LayoutRules& rules) {
    if (!line.EndsAtSpacer()) return 0;
    if (IsVertical(rules)) return kVerticalSpacerHeight;
    return HasDividers(rules) ? kDividerHeight : 0;
}

CSize OwnSize(const LayoutItem& item, const LayoutRules& rules) {
    if (!item.spacer) return item.size;
    return IsVertical(rules) ? CSize(rules.cell.cx, kVerticalSpacerHeight)
                             : CSize(kSpacerWidth, rules.cell.cy);
}

CSize CellSize(const LayoutItem& item, const LayoutRules& rules) {
    const CSize own = OwnSize(item, rules);
    if (!rules.regulated || IsFloating(rules)) return own;
    return IsVertical(rules) ? CSize(rules.cell.cx, own.cy) : CSize(own.cx, rules.cell.cy);
}

// Steps along a line, one cell at a time.
class LineCursor {
public:
    explicit LineCursor(const LayoutRules& rules) : m_rules(rules), m_x(LineStart(rules)) {}

    // The item's cell, in the line's own coordinates.
    CRect Next(const LayoutItem& item) {
        if (!std::exchange(m_first, false)) m_x += std::max(item.leftMargin, 0);
        const CRect cell(CPoint(m_x, 0), CellSize(item, m_rules));
        m_x = cell.right + std::max(item.rightMargin, 0);
        return cell;
    }

private:
    const LayoutRules& m_rules;
    int m_x;
    bool m_first = true;
};

// How many of the items go on the next line. Groups between spacers stay together where they can, and the
// rest of a group that was broken gets a line to itself.
size_t CountOnLine(Items items, const LayoutRules& rules, int width, bool insideGroup) {
    int limit = width - rules.margin.cx;
    if (IsFloating(rules)) limit = std::min(limit, rules.screenWidth - 1);

    LineCursor cursor(rules);
    size_t throughLastSpacer = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const bool fits = cursor.Next(items[i]).right <= limit;
        const bool mayOverhang = i == 0 || (items[i].spacer && !IsVertical(rules));
        if (!fits && !mayOverhang) return throughLastSpacer ? throughLastSpacer : i;
        if (!items[i].spacer) continue;
        throughLastSpacer = i + 1;
        if (insideGroup) return throughLastSpacer;
    }
    return items.size();
}

Line MakeLine(Items items, const LayoutRules& rules) {
    CSize size(LineStart(rules), 0);
    LineCursor cursor(rules);
    for (const LayoutItem& item : items) {
        const CRect cell = cursor.Next(item);
        size.cy = std::max(size.cy, cell.bottom);
        if (!item.spacer) size.cx = cell.right;
    }
    return {items, size + CSize(rules.margin.cx, 0)};
}

int Widest(const std::vector<Line>& lines) {
    int widest = 0;
    for (const Line& line : lines) widest = std::max<int>(widest, line.size.cx);
    return widest;
}

std::vector<Line> WrapAt(Items items, const LayoutRules& rules, int width) {
    std::vector<Line> lines;
    while (!items.empty()) {
        const bool insideGroup = !lines.empty() && !lines.back().EndsAtSpacer();
        const size_t count = CountOnLine(items, rules, width, insideGroup);
        lines.push_back(MakeLine(items.first(count), rules));
        items = items.subspan(count);
    }
    return lines;
}

// A line that is too wide widens the bar, and the other lines then make use of that room.
std::vector<Line> Wrap(Items items, const LayoutRules& rules, int width) {
    std::vector<Line> lines = WrapAt(items, rules, width);
    while (!lines.empty() && Widest(lines) > width) {
        width = Widest(lines);
        lines = WrapAt(items, rules, width);
    }
    return lines;
}

CSize EmptySize(const LayoutRules& rules) {
    const CSize size = rules.cell + rules.margin + rules.margin;
    if (rules.gripperTop) return size + CSize(0, kGripperSize);
    return rules.gripperLeft ? size + CSize(kGripperSize, 0) : size;
}

int FirstLineTop(const LayoutRules& rules) {
    return rules.margin.cy + (rules.gripperTop ? kGripperSize : 0);
}

CSize SizeWithoutBottomMargin(const std::vector<Line>& lines, const LayoutRules& rules, int top) {
    for (const Line& line : lines) top += line.size.cy + GapBelow(line, rules);
    return {Widest(lines), top};
}

CSize BottomMargin(const std::vector<Line>& lines, const LayoutRules& rules) {
    return {0, lines.back().EndsAtSpacer() ? 0 : rules.margin.cy};
}

void PlaceLine(const Line& line, const LayoutRules& rules, CPoint origin, std::vector<PlacedItem>& places) {
    const CSize spacerSize(kSpacerWidth, IsVertical(rules) ? rules.cell.cx : rules.cell.cy);
    LineCursor cursor(rules);
    for (const LayoutItem& item : line.items) {
        CRect cell = cursor.Next(item);
        if (rules.regulated && IsFloating(rules)) cell.bottom = line.size.cy;
        const CSize slack = cell.Size() - OwnSize(item, rules);
        places.push_back({origin + cell.TopLeft() + CSize(slack.cx / 2, slack.cy / 2), spacerSize});
    }
    if (line.EndsAtSpacer() && HasDividers(rules)) {
        const CPoint below(LineStart(rules), places.back().position.y + rules.cell.cy);
        places.back() = {below,
                         CSize(rules.clientWidth - LineStart(rules) - rules.margin.cx, kDividerHeight)};
    }
}

}  // namespace

CSize MeasureLayout(Items items, const LayoutRules& rules, int width) {
    if (items.empty()) return EmptySize(rules);
    const std::vector<Line> lines = Wrap(items, rules, width);
    CSize size =
        SizeWithoutBottomMargin(lines, rules, IsFloating(rules) ? rules.margin.cy : FirstLineTop(rules));

    // The gripper of a floating bar goes by the shape that the bar is about to get, not by the one it has.
    if (IsFloating(rules) && !rules.captions) (size.cx > size.cy ? size.cx : size.cy) += kGripperSize;
    return size + BottomMargin(lines, rules);
}

ItemLayout PlaceLayout(Items items, const LayoutRules& rules, CPoint origin, int width) {
    if (items.empty()) return {EmptySize(rules), {}};
    const std::vector<Line> lines = Wrap(items, rules, width);
    ItemLayout layout{SizeWithoutBottomMargin(lines, rules, FirstLineTop(rules)) + BottomMargin(lines, rules),
                      {}};

    origin.y += FirstLineTop(rules);
    for (const Line& line : lines) {
        PlaceLine(line, rules, origin, layout.places);
        origin.y += line.size.cy + GapBelow(line, rules);
    }
    return layout;
}

CSize FitLayoutToHeight(Items items, const LayoutRules& rules, int height) {
    const int fullWidth = MeasureLayout(items, rules, INT_MAX).cx;
    for (int width = kFitStep;; width += kFitStep) {
        const CSize size = MeasureLayout(items, rules, width);
        if (size.cy <= height || width >= fullWidth) return size;
    }
}
