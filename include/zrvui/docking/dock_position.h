// Where a docker can be: on a side of the frame, floating, or in the hidden copy of one of those places.
#pragma once

// The numbers are stored in the docking file.
enum DockBarPos : int {
    kDockBarTop,
    kDockBarBottom,
    kDockBarLeft,
    kDockBarRight,
    kDockBarFloating,
    kDockBarHiddenTop,
    kDockBarHiddenBottom,
    kDockBarHiddenLeft,
    kDockBarHiddenRight,
    kDockBarHiddenFloating,
};

constexpr int kVisibleDockBarCount = kDockBarHiddenTop;
constexpr int kDockBarCount = kDockBarHiddenFloating + 1;
constexpr DockBarPos kDockBarSides[] = {kDockBarTop, kDockBarBottom, kDockBarLeft, kDockBarRight};

constexpr bool IsDockBarPos(int number) {
    return number >= 0 && number < kDockBarCount;
}

constexpr bool IsSidePos(DockBarPos position) {
    return position >= kDockBarTop && position <= kDockBarRight;
}

constexpr bool IsHorizontalPos(DockBarPos position) {
    return position == kDockBarTop || position == kDockBarBottom;
}

constexpr bool IsHiddenPos(DockBarPos position) {
    return position >= kDockBarHiddenTop;
}

// Each leaves a position as it is that is of the wanted kind already.
constexpr DockBarPos VisiblePos(DockBarPos position) {
    return static_cast<DockBarPos>(position % kVisibleDockBarCount);
}

constexpr DockBarPos HiddenPos(DockBarPos position) {
    return static_cast<DockBarPos>(VisiblePos(position) + kVisibleDockBarCount);
}

// Names a list of a docking bar. One list holds all the dockers, whatever their own type.
enum DockType : int { kDockTypeNone = 0, kDockTypeWindow = 4 };
