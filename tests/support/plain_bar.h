// A control bar of a fixed size, as a host might write one.
#pragma once

#include "framework/control_bar.h"
#include "framework/dock_rows.h"
#include "framework/frame_window.h"

class PlainBar : public CControlBar {
public:
    // The size is the one for a horizontal place.
    PlainBar(CFrameWnd& frame, CSize size, DWORD barStyle = 0, UINT id = AFX_IDW_TOOLBAR) : m_size(size) {
        SetBarStyle(barStyle);
        Create(nullptr, "Plain", WS_CHILD | WS_VISIBLE, CRect(), &frame, id);
        EnableDocking(CBRS_ALIGN_ANY);
    }

    CSize CalcFixedLayout(BOOL, BOOL horizontal) override { return AsHorizontal(m_size, horizontal); }
    void OnUpdateCmdUI(CFrameWnd* target, BOOL) override { m_updatedFor = target; }

    CFrameWnd* m_updatedFor = nullptr;

private:
    CSize m_size;
};
