// The I-beam that shows where a dragged item would land on a bar.
#pragma once

#include "controls/drop_target.h"
#include "zrvui/toolbars/toolbar.h"

class WZorvaToolBar::WToolbarHilite final : public WHilite {
public:
    WToolbarHilite(CWnd& bar, const CRect& rect) : m_bar(bar), m_rect(rect) {}
    ~WToolbarHilite() override { Hide(); }

    void Show() override;
    void Hide() override;
    BOOL IsEqual(const WHilite& other) const override;

private:
    void Invert() const;

    CWnd& m_bar;
    const CRect m_rect;  // In the bar's client coordinates.
    bool m_shown = false;
};
