// A window's relatives, style and place, and the layout of its bars.
#include <algorithm>

#include "framework/window.h"
#include "framework/window_list.h"

namespace {

// GetParent names the owner of a WS_POPUP window but not that of an overlapped one, so the owner
// is asked for explicitly.
HWND ParentOrOwner(HWND window) {
    return GetWindowLong(window, GWL_STYLE) & WS_CHILD ? GetParent(window) : GetWindow(window, GW_OWNER);
}

// Removes before it adds, so a bit named in both ends up set: 0x5 without 0x1 and with 0x2 gives
// 0x6. FALSE means that the bits were already right and nothing was touched.
BOOL ModifyBits(HWND window, int index, DWORD remove, DWORD add, UINT swpFlags) {
    const auto before = static_cast<DWORD>(GetWindowLong(window, index));
    const DWORD after = (before & ~remove) | add;
    if (after == before) return FALSE;
    SetWindowLong(window, index, static_cast<LONG>(after));
    // The system caches frame metrics, so a changed border shows only after a call with
    // SWP_FRAMECHANGED, which the caller passes here. With 0 the window is not refreshed.
    if (swpFlags) {
        SetWindowPos(window, nullptr, 0, 0, 0, 0,
                     SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | swpFlags);
    }
    return TRUE;
}

// Takes the corners as two points, where a null window stands for the screen. With exactly two
// points, MapWindowPoints also swaps left and right for a mirrored window, so the rectangle stays
// well formed.
CRect MapRect(HWND from, HWND to, CRect rect) {
    MapWindowPoints(from, to, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The nearest monitor is taken, so a window that lies outside every screen gets an area too.
CRect WorkAreaAround(HWND window) {
    MONITORINFO monitor{.cbSize = sizeof monitor};
    GetMonitorInfo(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

}  // namespace

CWnd* CWnd::SetParent(CWnd* parent) {
    return FromHandle(::SetParent(m_hWnd, parent ? parent->m_hWnd : nullptr));
}

// Kept in this object only. The system's own owner, which GetTopLevelParent follows, stays as it
// was.
void CWnd::SetOwner(CWnd* owner) {
    m_hWndOwner = owner ? owner->m_hWnd : nullptr;
}

CWnd* CWnd::GetTopLevelParent() const {
    // The climb starts at the window itself, so one without parent or owner is its own answer.
    HWND top = m_hWnd;
    while (const HWND parent = ParentOrOwner(top)) top = parent;
    return FromHandle(top);
}

// Starts above this window and stops at the first frame. Ancestors without a permanent object are
// stepped over. For a view in frame B inside frame A this gives B, and GetTopLevelFrame gives A.
CFrameWnd* CWnd::GetParentFrame() const {
    for (HWND parent = ::GetParent(m_hWnd); parent; parent = ::GetParent(parent)) {
        CWnd* window = FromHandlePermanent(parent);
        if (CFrameWnd* frame = window ? window->AsFrame() : nullptr) return frame;
    }
    return nullptr;
}

// Starts at this window itself and climbs to the very top, so the last frame met is the outermost.
// Null when there is none.
CFrameWnd* CWnd::GetTopLevelFrame() const {
    CFrameWnd* outermost = nullptr;
    for (HWND ancestor = m_hWnd; ancestor; ancestor = ::GetParent(ancestor)) {
        CWnd* window = FromHandlePermanent(ancestor);
        if (CFrameWnd* frame = window ? window->AsFrame() : nullptr) outermost = frame;
    }
    return outermost;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT swpFlags) {
    return ModifyBits(m_hWnd, GWL_STYLE, remove, add, swpFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD remove, DWORD add, UINT swpFlags) {
    return ModifyBits(m_hWnd, GWL_EXSTYLE, remove, add, swpFlags);
}

CString CWnd::GetWindowText() const {
    const int length = GetWindowTextLength(m_hWnd);
    CString text;
    // The length leaves out the terminator, hence the 1 more. It may also be larger than the text,
    // so the buffer is released with the number of characters really copied.
    text.ReleaseBuffer(::GetWindowText(m_hWnd, text.GetBuffer(length), length + 1));
    return text;
}

CRect CWnd::GetClientRect() const {
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetWindowRect() const {
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CPoint CWnd::ClientToScreen(POINT point) const {
    ::ClientToScreen(m_hWnd, &point);
    return point;
}

CRect CWnd::ClientToScreen(const RECT& rect) const {
    return MapRect(m_hWnd, nullptr, rect);
}

CPoint CWnd::ScreenToClient(POINT point) const {
    ::ScreenToClient(m_hWnd, &point);
    return point;
}

CRect CWnd::ScreenToClient(const RECT& rect) const {
    return MapRect(nullptr, m_hWnd, rect);
}

void CWnd::MoveWindow(const RECT& rect, BOOL repaint) {
    ::MoveWindow(m_hWnd, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, repaint);
}

void CWnd::CenterWindow() {
    const CWnd* owner = GetWindow(GW_OWNER);
    // A hidden or minimized owner has no useful place on the screen, so the window is then centred
    // in the work area.
    const bool overOwner = owner && owner->IsWindowVisible() && !IsIconic(*owner);
    const CRect area = WorkAreaAround(overOwner ? *owner : *this);
    const CPoint centre = (overOwner ? owner->GetWindowRect() : area).CenterPoint();
    const CSize size = GetWindowRect().Size();
    // The lower bound is applied last, so a window larger than the work area keeps its left and
    // top edges in sight. Around a centre of 100, a window 400 wide would start at -100 and is put
    // at an area.left of 0.
    const int x = std::max(area.left, std::min(centre.x - size.cx / 2, area.right - size.cx));
    const int y = std::max(area.top, std::min(centre.y - size.cy / 2, area.bottom - size.cy));
    SetWindowPos(nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CWnd::CalcWindowRect(RECT* rect) {
    // A sunken edge counts as part of the room that the window is given.
    AdjustWindowRectEx(rect, GetStyle(), FALSE, GetExStyle() & ~WS_EX_CLIENTEDGE);
}

// `rect` is in the coordinates of the window's parent. Without a layout the window moves at once;
// with one, the move joins its batch. A layout whose hDWP is null is a mere query or a batch that
// has failed, and moves nothing.
void AfxRepositionWindow(AFX_SIZEPARENTPARAMS* layout, HWND window, const RECT& rect) {
    if (layout && !layout->hDWP) return;
    CRect current;
    GetWindowRect(window, &current);
    const CRect wanted(rect);
    if (MapRect(nullptr, GetParent(window), current) == wanted) return;

    // A moved bar paints itself anew: the bits copied from its old place can be stale under Wine, and the
    // bar then stays blank until something else repaints it.
    constexpr UINT kFlags = SWP_NOACTIVATE | SWP_NOZORDER | SWP_NOCOPYBITS;
    if (layout) {
        // DeferWindowPos may hand back another handle, which has to replace the old one. A null
        // after a failure turns later calls for this layout into no-ops.
        layout->hDWP = DeferWindowPos(layout->hDWP, window, nullptr, wanted.left, wanted.top, wanted.Width(),
                                      wanted.Height(), kFlags);
    } else {
        SetWindowPos(window, nullptr, wanted.left, wanted.top, wanted.Width(), wanted.Height(), kFlags);
    }
}

// Sends one shared layout to the bars from the top of the Z order down, so that order decides
// which bar is served first. What is then left of layout.rect goes to the left-over window.
// `rectParam` must not be null for reposQuery, which writes to it, nor for reposExtra, which reads
// it.
void CWnd::RepositionBars(UINT firstId, UINT lastId, UINT leftOverId, Reposition mode, RECT* rectParam,
                          const RECT* client, BOOL stretch) {
    const std::vector<HWND> children = ListChildren(m_hWnd);
    AFX_SIZEPARENTPARAMS layout{.rect = client ? CRect(*client) : GetClientRect(), .bStretch = stretch};
    // For a query hDWP stays null, which keeps AfxRepositionWindow from moving anything.
    if (mode != reposQuery) layout.hDWP = BeginDeferWindowPos(static_cast<int>(children.size()));

    HWND leftOver = nullptr;
    for (const HWND child : children) {
        // Cut to 16 bits so that an ID of -1 compares as 65535.
        const UINT id = LOWORD(::GetDlgCtrlID(child));
        CWnd* bar = FromHandlePermanent(child);
        if (leftOverId != 0 && id == leftOverId) {
            leftOver = child;
        } else if (bar && id >= firstId && id <= lastId) {
            bar->SendMessage(WM_SIZEPARENT, 0, reinterpret_cast<LPARAM>(&layout));
        }
    }

    if (mode == reposQuery) {
        *rectParam = stretch ? layout.rect : CRect(CPoint(), layout.sizeTotal);
        return;
    }
    if (leftOver) {
        if (mode == reposExtra) {
            // Here the rectangle holds four margins, not a place: 0, 0, 16, 16 turns a room of 800
            // by 600 into 784 by 584.
            layout.rect.DeflateRect(rectParam->left, rectParam->top, rectParam->right, rectParam->bottom);
        }
        FromHandle(leftOver)->CalcWindowRect(&layout.rect);
        AfxRepositionWindow(&layout, leftOver, layout.rect);
    }
    // The left-over window joins the batch before this, so that it moves together with the bars.
    if (layout.hDWP) EndDeferWindowPos(layout.hDWP);
}
