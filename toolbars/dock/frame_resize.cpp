#include "toolbars/dock/frame_resize.h"

#include <optional>

#include "controls/settings.h"
#include "framework/drag_outline.h"
#include "framework/tracking_loop.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

// A size that the bar can take.
struct Fit {
    CRect window;
    int floatWidth = 0;
};

// The size that suits the frame's client rectangle with one edge moved. The opposite edge stays.
Fit FitToEdge(CFrameWnd& frame, WZorvaToolBar& bar, CRect client, UINT edge, CSize motion) {
    const CRect before = frame.GetWindowRect();
    if (edge == HTLEFT || edge == HTRIGHT) {
        (edge == HTLEFT ? client.left : client.right) += motion.cx;
        bar.FitItemsToWidth(client);
    } else {
        (edge == HTTOP ? client.top : client.bottom) += motion.cy;
        bar.FitItemsToHeight(client);
    }

    Fit fit{client, bar.IsSingleRow(client) ? kUnlimitedWidth : client.Width()};
    frame.CalcWindowRect(&fit.window);
    if (edge == HTLEFT) fit.window.OffsetRect(before.right - fit.window.right, 0);
    if (edge == HTTOP) fit.window.OffsetRect(0, before.bottom - fit.window.bottom);
    return fit;
}

// The size that the user settled on, or nothing after a cancel.
std::optional<Fit> ChooseFit(CFrameWnd& frame, WZorvaToolBar& bar, UINT edge, CPoint press) {
    const CRect client = frame.ClientToScreen(frame.GetClientRect());
    const auto outline = IsFullWindowDragEnabled() ? nullptr : std::make_unique<CDragOutline>();

    Fit fit;
    const auto step = [&](CPoint point) {
        const CRect last = fit.window;
        fit = FitToEdge(frame, bar, client, edge, point - press);
        if (outline) return outline->Show(fit.window, CDragOutline::Look::Frame);

        bar.SetFloatWidth(fit.floatWidth);
        if (fit.window != last) frame.MoveWindow(fit.window);
    };
    step(press);

    const ScopedCapture capture(frame);
    return TrackDrag(frame, step) ? std::optional(fit) : std::nullopt;
}

}  // namespace

void TrackFrameResize(CFrameWnd& frame, WZorvaToolBar& bar, UINT edge, CPoint press) {
    if (!DispatchPendingPaints() || GetCapture()) return;
    const std::optional<Fit> fit = ChooseFit(frame, bar, edge, press);
    if (!fit) return;

    // Hidden, the frame takes its new place and size in what looks like one step.
    bar.SetFloatWidth(fit->floatWidth);
    frame.ShowWindow(SW_HIDE);
    frame.SetWindowPos(nullptr, fit->window.left, fit->window.top, 0, 0,
                       SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame.RecalcLayout();
    frame.ShowWindow(SW_SHOWNA);
    bar.MarkChanged();
}
