// The style word of a command bar. It is also the flags of a default bar definition, and is stored in the
// toolbar configuration file.
#pragma once

#include "framework/geometry.h"

constexpr UINT kBarVisible = 0x1;         // Shown at first; only default definitions use it.
constexpr UINT kBarReadOnly = 0x2;        // Items cannot be added, removed, moved or resized.
constexpr UINT kBarPianoEffect = 0x4;     // A held mouse button slides from item to item.
constexpr UINT kBarNoUserShow = 0x8;      // Not offered to the user while it is hidden.
constexpr UINT kBarSystemDefined = 0x10;  // One of the host's defaults: cannot be deleted or renamed.
constexpr UINT kBarNoVerticalDock = 0x20;
constexpr UINT kBarPropertyBar = 0x1000;  // Has one item list per application mode.

// The side of a default definition, and of the position queries.
constexpr UINT kBarSideTop = 0;
constexpr UINT kBarSideBottom = 0x100;
constexpr UINT kBarSideLeft = 0x200;
constexpr UINT kBarSideRight = 0x400;
constexpr UINT kBarSideFloating = 0x800;
constexpr UINT kBarSideMask = 0xF00;

constexpr UINT kBarDim = 0x4000;
constexpr UINT kBarFlat = 0x8000;
constexpr UINT kBarLookMask = 0xE000;

constexpr UINT kBarSmallButtons = 0x10000;
constexpr UINT kBarLargeButtons = 0x20000;
constexpr UINT kBarHugeButtons = 0x40000;
constexpr UINT kBarButtonSizeMask = 0x70000;

constexpr UINT kBarImageOnly = 0x80000;
constexpr UINT kBarImageAndText = 0x100000;
constexpr UINT kBarTextBelowImage = 0x200000;
constexpr UINT kBarTextOnly = 0x400000;
constexpr UINT kBarButtonTextMask = 0x780000;

// The bits that all bars of a frame share.
constexpr UINT kBarSystemStyleMask = kBarLookMask | kBarButtonSizeMask | kBarButtonTextMask;

constexpr SIZE kSmallButtonSize{24, 22};
constexpr SIZE kLargeButtonSize{32, 30};
constexpr SIZE kHugeButtonSize{40, 38};

constexpr SIZE ButtonSizeOfStyle(UINT style) {
    if (style & kBarSmallButtons) return kSmallButtonSize;
    return style & kBarLargeButtons ? kLargeButtonSize : kHugeButtonSize;
}
