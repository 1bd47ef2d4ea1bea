#include "framework/control_bar.h"

#include <algorithm>
#include <limits>

#include "framework/dock_bar.h"
#include "framework/frame_window.h"
#include "framework/ids.h"

namespace {

// The length that a stretched bar asks for.
constexpr int kAllLength = std::numeric_limits<short>::max();

bool IsForOwner(UINT message) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_MEASUREITEM:
        case WM_DELETEITEM:
        case WM_COMPAREITEM:
        case WM_VKEYTOITEM:
        case WM_CHARTOITEM: return true;
        default: return false;
    }
}

// Cuts a strip of at most `size` off the edge of `room` that the style names, and returns it.
CRect TakeStrip(CRect& room, CSize size, DWORD style) {
    size = {std::clamp<int>(size.cx, 0, std::max(room.Width(), 0)),
            std::clamp<int>(size.cy, 0, std::max(room.Height(), 0))};
    CRect strip(room.TopLeft(), size);
    if (style & CBRS_ALIGN_TOP) {
        room.top += size.cy;
    } else if (style & CBRS_ALIGN_BOTTOM) {
        room.bottom -= size.cy;
        strip.MoveToXY(room.left, room.bottom);
    } else if (style & CBRS_ALIGN_LEFT) {
        room.left += size.cx;
    } else {
        room.right -= size.cx;
        strip.MoveToXY(room.right, room.top);
    }
    return strip;
}

}  // namespace

IMPLEMENT_DYNAMIC(CControlBar, CWnd);

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
    ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::~CControlBar() {
    LeaveFrame();
}

BOOL CControlBar::PreCreateWindow(CREATESTRUCT& create) {
    create.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(create);
}

int CControlBar::OnCreate(CREATESTRUCT* create) {
    if (CWnd::OnCreate(create) == -1) return -1;
    if (CWnd* parent = GetParent(); parent && parent->AsFrame()) parent->AsFrame()->AddControlBar(this);
    return 0;
}

BOOL CControlBar::DestroyWindow() {
    if (IsFloating() && m_pDockBar->GetDockedCount() == 1) return GetDockingFrame()->DestroyWindow();
    return CWnd::DestroyWindow();
}

void CControlBar::OnDestroy() {
    if (GetFlyByStatus().owner == this) SetStatusText(-1);
    LeaveFrame();
    CWnd::OnDestroy();
}

void CControlBar::LeaveFrame() {
    if (m_pDockBar) m_pDockBar->RemoveControlBar(this);
    if (m_pDockSite) m_pDockSite->RemoveControlBar(this);
}

void CControlBar::PostNcDestroy() {
    if (m_bAutoDelete) delete this;
}

LRESULT CControlBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!IsForOwner(message)) return CWnd::DefWindowProc(message, wParam, lParam);
    const CWnd* owner = GetOwner();
    return owner ? owner->SendMessage(message, wParam, lParam) : 0;
}

void CControlBar::EnableDocking(DWORD dockStyle) {
    m_dwDockStyle = dockStyle;
    if (!m_hWndOwner) SetOwner(GetParent());
}

CFrameWnd* CControlBar::GetDockingFrame() const {
    CFrameWnd* frame = GetParentFrame();
    return frame ? frame : m_pDockSite;
}

BOOL CControlBar::IsFloating() const {
    return m_pDockBar && m_pDockBar->m_bFloating;
}

CSize CControlBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    return AsHorizontal(CSize(stretch ? kAllLength : 0, 0), horizontal);
}

CSize CControlBar::CalcDynamicLayout(int /*length*/, DWORD mode) {
    return CalcFixedLayout((mode & LM_STRETCH) != 0, (mode & LM_HORZ) != 0);
}

DWORD CControlBar::GetLayoutMode() const {
    if ((m_dwStyle & CBRS_SIZE_DYNAMIC) && (m_dwStyle & CBRS_FLOATING)) return LM_HORZ | LM_MRUWIDTH;
    return m_dwStyle & CBRS_ORIENT_HORZ ? LM_HORZ | LM_HORZDOCK : LM_VERTDOCK;
}

LRESULT CControlBar::OnSizeParent(WPARAM, LPARAM layout) {
    auto& params = *reinterpret_cast<AFX_SIZEPARENTPARAMS*>(layout);
    if (!RecalcDelayShow(&params) || !(m_dwStyle & CBRS_ALIGN_ANY)) return 0;

    const CSize wanted = CalcDynamicLayout(-1, GetLayoutMode() | (params.bStretch ? LM_STRETCH : 0));
    const CRect strip = TakeStrip(params.rect, wanted, m_dwStyle);

    const bool horizontal = m_dwStyle & CBRS_ORIENT_HORZ;
    const CSize size = AsHorizontal(strip.Size(), horizontal);
    const CSize total = AsHorizontal(params.sizeTotal, horizontal);
    params.sizeTotal = AsHorizontal(CSize(std::max(total.cx, size.cx), total.cy + size.cy), horizontal);

    if (params.hDWP) AfxRepositionWindow(&params, m_hWnd, strip);
    return 0;
}

void CControlBar::DelayShow(BOOL show) {
    const bool shown = GetStyle() & WS_VISIBLE;
    m_showPending = shown == (show != FALSE) ? std::nullopt : std::optional(!shown);
}

BOOL CControlBar::IsVisible() {
    return m_showPending.value_or((GetStyle() & WS_VISIBLE) != 0);
}

BOOL CControlBar::RecalcDelayShow(AFX_SIZEPARENTPARAMS* layout) {
    if (m_showPending && (!layout || layout->hDWP)) {
        ShowWindow(*std::exchange(m_showPending, std::nullopt) ? SW_SHOWNA : SW_HIDE);
    }
    return IsVisible();
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM disableIfNoHandler, LPARAM) {
    if (!IsVisible() || (m_pDockBar && !m_pDockBar->IsVisible())) return 0;

    CWnd* owner = GetOwner();
    CFrameWnd* target = owner && owner->AsFrame() ? owner->AsFrame() : GetParentFrame();
    if (target) OnUpdateCmdUI(target, disableIfNoHandler != 0);
    return 0;
}

void CControlBar::OnPaint() {
    CPaintDC dc(this);
    if (IsVisible()) DoPaint(&dc);
}

void CControlBar::DoPaint(CDC* dc) {
    DrawBorders(*dc, GetClientRect());
}

CRect CControlBar::CalcInsideRect(CRect rect) const {
    const int width = m_dwStyle & CBRS_BORDER_3D ? kBarBorder : 1;
    const auto border = [&](DWORD side) { return m_dwStyle & side ? width : 0; };
    rect.DeflateRect(border(CBRS_BORDER_LEFT), border(CBRS_BORDER_TOP), border(CBRS_BORDER_RIGHT),
                     border(CBRS_BORDER_BOTTOM));
    return rect;
}

void CControlBar::DrawBorders(CDC& dc, CRect rect) const {
    // The border bits are in the order of the system's BF_ flags.
    static_assert(CBRS_BORDER_LEFT >> 8 == BF_LEFT && CBRS_BORDER_ANY >> 8 == BF_RECT);
    const UINT sides = (m_dwStyle & CBRS_BORDER_ANY) >> 8;
    if (m_dwStyle & CBRS_BORDER_3D) {
        DrawEdge(dc, &rect, EDGE_ETCHED, sides);
    } else {
        DrawEdge(dc, &rect, BDR_SUNKENOUTER, sides | BF_FLAT);
    }
}

CControlBar::FlyByStatus& CControlBar::GetFlyByStatus() {
    static FlyByStatus status;
    return status;
}

BOOL CControlBar::PreTranslateMessage(MSG* message) {
    if ((m_dwStyle & CBRS_FLYBY) && message->message == WM_MOUSEMOVE && !GetCapture()) {
        UpdateFlyBy(OnToolHitTest(ScreenToClient(message->pt), nullptr));
    }
    return CWnd::PreTranslateMessage(message);
}

void CControlBar::UpdateFlyBy(int hit) {
    FlyByStatus& status = GetFlyByStatus();
    if (hit == status.lastHit && (hit == -1 || status.owner == this)) return;
    SetStatusText(hit);
    status.lastHit = status.owner ? hit : -1;
}

BOOL CControlBar::SetStatusText(int hit) {
    if (hit != -1) return FALSE;

    KillTimer(kStatusCheckTimer);
    if (GetFlyByStatus().owner != this) return FALSE;
    GetFlyByStatus() = {};
    if (const CWnd* owner = GetOwner()) owner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    return TRUE;
}

void CControlBar::OnTimer(UINT_PTR timer) {
    if (timer != kStatusCheckTimer) return CWnd::OnTimer(timer);

    CPoint pointer;
    GetCursorPos(&pointer);
    const HWND under = WindowFromPoint(pointer);
    const bool inside = under == m_hWnd || ::IsChild(m_hWnd, under);
    if (!inside && GetCapture() != m_hWnd) SetStatusText(-1);
}
