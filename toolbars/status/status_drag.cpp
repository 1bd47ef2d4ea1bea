// Moving the status bar to the other end of its frame, and pulling it to one or two lines.
#include "zrvui/toolbars/status_bar.h"

#include "framework/thread.h"
#include "framework/tracking_loop.h"

namespace {

constexpr int kResizeEdge = 3;

int GetMessageY() {
    return CPoint(static_cast<LPARAM>(GetMessagePos())).y;
}

const CWnd& MainWindowOr(const CWnd& frame) {
    const CWnd* main = AfxGetMainWnd();
    return main ? *main : frame;
}

}  // namespace

void WZorvaStatusBar::RecalcFrame() {
    if (CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout();
    Invalidate();
}

void WZorvaStatusBar::RestorePreviousDockState() {
    constexpr DWORD kTopStyle = CBRS_ALIGN_TOP | CBRS_BORDER_TOP | CBRS_BORDER_3D;
    if (IsPositionedBottom()) {
        m_record.m_place.previousPosition = kAtTop;
        m_dwStyle = (m_dwStyle & ~CBRS_ALIGN_BOTTOM) | kTopStyle;
    } else {
        m_record.m_place.previousPosition = kAtBottom;
        m_dwStyle = (m_dwStyle & ~(kTopStyle | CBRS_BORDER_BOTTOM)) | CBRS_ALIGN_BOTTOM;
    }
    RecalcFrame();
}

void WZorvaStatusBar::SetTwoLines(bool twoLines) {
    m_record.m_style &= ~(kStatusOneLine | kStatusTwoLines);
    m_record.m_style |= twoLines ? kStatusTwoLines : kStatusOneLine;
    RecalcFrame();
}

BOOL WZorvaStatusBar::OnSetCursor(CWnd* window, UINT hitTest, UINT message) {
    const CRect bar = GetWindowRect();
    const int depth = IsPositionedBottom() ? GetMessageY() - bar.top : bar.bottom - GetMessageY();
    if (depth < 0 || depth >= kResizeEdge) return WZorvaToolBar::OnSetCursor(window, hitTest, message);
    SetCursor(m_hVResizeCursor);
    return TRUE;
}

void WZorvaStatusBar::StartDrag(CPoint screenPoint) {
    if (m_drag.active || IsPianoEffectOn() || !DispatchPendingPaints()) return;
    BeginDrag(screenPoint, false);
    Move(screenPoint);
    Track();
}

void WZorvaStatusBar::Move(CPoint screenPoint) {
    m_dragRect = m_resizing ? GetResizedRect(screenPoint.y) : GetMovedRect(screenPoint.y);
    DrawFocusRect(FALSE);
}

CRect WZorvaStatusBar::GetResizedRect(int y) const {
    CRect rect = GetWindowRect();
    const int height = rect.Height();
    // Measured from the edge that faces the frame's middle, and towards that middle.
    const int pulled = IsPositionedBottom() ? rect.top - y : y - rect.bottom;
    int growth = 0;
    if (!HasTwoLines() && pulled > height / 2) growth = height;
    if (HasTwoLines() && -pulled > height / 4) growth = -(height / 2);

    if (IsPositionedBottom()) {
        rect.top -= growth;
    } else {
        rect.bottom += growth;
    }
    return rect;
}

CRect WZorvaStatusBar::GetMovedRect(int y) const {
    const CWnd& main = MainWindowOr(*m_frame);
    CRect rect = main.ClientToScreen(main.GetClientRect());
    const int height = GetWindowRect().Height();
    if (y < rect.CenterPoint().y) {
        rect.bottom = rect.top + height;
    } else {
        rect.top = rect.bottom - height;
    }
    return rect;
}

void WZorvaStatusBar::DrawFocusRect(BOOL remove) {
    if (m_drag.outline) m_drag.outline->Show(remove ? CRect() : m_dragRect, CDragOutline::Look::Frame);
}

void WZorvaStatusBar::EndDrag() {
    CancelDrag();
    if (m_resizing) {
        if (m_dragRect != GetWindowRect()) SetTwoLines(!HasTwoLines());
    } else {
        const int middle = MainWindowOr(*m_frame).GetWindowRect().CenterPoint().y;
        if (IsPositionedBottom() ? GetMessageY() < middle : GetMessageY() > middle)
            RestorePreviousDockState();
    }
    m_frame->SetFocus();
}
