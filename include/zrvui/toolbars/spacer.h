// The gaps between groups of items.
#pragma once

#include "zrvui/toolbars/non_window_item.h"

// A gap that shows as an etched line on flat bars.
class ZRVUI_API WZorvaToolBarSpacer : public WZorvaToolBarNonWindowItem {
public:
    static constexpr int kThickness = 6;

    WZorvaToolBarSpacer();

    static WZorvaToolBarItem* ConstructItem();

    BOOL ItemRequiresSpacing() override { return FALSE; }
    BOOL IsSpacer() override { return TRUE; }
    BOOL IsSingleHeight(BOOL horizontal) override { return horizontal; }
    void Draw(CDC* dc) override;
    void GetToolBarItemRect(CRect* rect, DockPosition position) override;
    // The size on a horizontal bar; on a vertical one the spacer is turned.
    void SetItemSize(int width, int height) override;
};

class ZRVUI_API WZorvaToolBarInvisibleSpacer : public WZorvaToolBarSpacer {
public:
    static WZorvaToolBarItem* ConstructItem();

    void Draw(CDC* /*dc*/) override {}
};
