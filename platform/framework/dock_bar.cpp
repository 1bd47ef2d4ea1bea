#include "framework/dock_bar.h"

#include <algorithm>

#include "framework/mini_frame.h"

namespace {

// The borders of a side face the frame's edge and the sides before it; the pane draws its own.
DWORD OuterBorders(DWORD style) {
    if (style & CBRS_ALIGN_TOP) return CBRS_BORDER_TOP;
    if (style & CBRS_ALIGN_BOTTOM) return CBRS_BORDER_BOTTOM;
    return CBRS_BORDER_TOP | CBRS_BORDER_BOTTOM |
           (style & CBRS_ALIGN_LEFT ? CBRS_BORDER_LEFT : CBRS_BORDER_RIGHT);
}

}  // namespace

IMPLEMENT_DYNCREATE(CDockBar, CControlBar);

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
    ON_WM_DESTROY()
    ON_WM_NCCALCSIZE()
    ON_WM_NCPAINT()
    ON_MESSAGE(WM_SIZEPARENT, OnSizeParent)
END_MESSAGE_MAP()

CDockBar::CDockBar(BOOL floating) : m_bFloating(floating) {
    m_bAutoDelete = !floating;
}

CDockBar::~CDockBar() {
    ReleaseBars();
}

BOOL CDockBar::Create(CWnd* parent, DWORD style, UINT id) {
    m_dwStyle = style & CBRS_ALL;
    if (m_dwStyle & CBRS_BORDER_ANY) {
        m_dwStyle = (m_dwStyle & ~CBRS_BORDER_ANY) | OuterBorders(style) | CBRS_BORDER_3D;
    }
    const char* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    return CWnd::Create(windowClass, nullptr, style & ~CBRS_ALL, CRect(), parent, id);
}

void CDockBar::OnDestroy() {
    ReleaseBars();
    CControlBar::OnDestroy();
}

void CDockBar::ReleaseBars() {
    for (CControlBar* bar : std::exchange(m_arrBars, {nullptr})) {
        if (bar) bar->m_pDockBar = nullptr;
    }
}

int CDockBar::GetDockedCount() const {
    return static_cast<int>(std::ranges::count_if(m_arrBars, [](const CControlBar* bar) { return bar; }));
}

int CDockBar::GetDockedVisibleCount() const {
    return static_cast<int>(
        std::ranges::count_if(m_arrBars, [](CControlBar* bar) { return bar && bar->IsVisible(); }));
}

int CDockBar::FindBar(const CControlBar* bar) const {
    const auto found = std::ranges::find(m_arrBars, bar);
    return found == m_arrBars.end() ? -1 : static_cast<int>(found - m_arrBars.begin());
}

void CDockBar::DockControlBar(CControlBar* bar, const RECT* rect) {
    const bool horizontal = IsHorizontal();
    CDockBar* const former = bar->m_pDockBar;
    const Watch<CFrameWnd> formerMiniFrame = bar->IsFloating() ? bar->GetDockingFrame() : nullptr;
    if (former != this) Adopt(*bar);

    // Measuring makes a bar build its contents, which one that starts out hidden may never need.
    const CRect given = rect ? CRect(*rect) : CRect(0, 0, 0, 0);
    const bool measure = former || bar->IsVisible() || (!m_bFloating && given.IsRectEmpty());
    const CSize size = measure ? bar->CalcDynamicLayout(-1, bar->GetLayoutMode()) : given.Size();
    CPoint corner(-kBarBorder, -kBarBorder);
    DockPlace place{.slot = m_arrBars.size(), .ownRow = true};
    if (rect) {
        // The rectangle may be a mere point, or reach to INT_MAX along the row.
        const CRect wanted = AsHorizontal(given, horizontal);
        const int thickness = wanted.IsRectEmpty() ? AsHorizontal(size, horizontal).cy : wanted.Height();
        corner = ScreenToClient(given.TopLeft());
        place = FindDockPlace(MeasureSlots(horizontal),
                              AsHorizontal(corner, horizontal) + CSize(0, thickness / 2));
    }
    InsertBar(bar, place);
    bar->SetWindowPos(nullptr, corner.x, corner.y, size.cx, size.cy,
                      SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOCOPYBITS);

    if (CFrameWnd* frame = GetDockingFrame()) frame->DelayRecalcLayout();
    if (formerMiniFrame && former->GetDockedCount() == 0) formerMiniFrame->DestroyWindow();
}

void CDockBar::Adopt(CControlBar& bar) {
    constexpr DWORD kPlaceBits = CBRS_ALIGN_ANY | CBRS_BORDER_ANY | CBRS_FLOATING;
    bar.m_dwStyle = (bar.m_dwStyle & ~kPlaceBits) | (m_dwStyle & CBRS_ALIGN_ANY) |
                    (m_bFloating ? CBRS_FLOATING : CBRS_BORDER_ANY);

    // Without a size, the bar does not flash up at its old coordinates in the new parent.
    bar.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    const bool hadFocus = GetFocus() == bar.m_hWnd || ::IsChild(bar.m_hWnd, GetFocus());
    if (hadFocus && bar.IsFloating() && bar.m_pDockSite) bar.m_pDockSite->SetFocus();
    // Wine takes its time over a change of parent, even to the same one.
    if (::GetParent(bar.m_hWnd) != m_hWnd) bar.SetParent(this);
    if (bar.m_pDockBar) bar.m_pDockBar->RemoveControlBar(&bar);
    bar.m_pDockBar = this;
}

// A bar that is here already moves: its old slot goes once the new one is made.
void CDockBar::InsertBar(CControlBar* bar, DockPlace place) {
    int old = FindBar(bar);
    const size_t count = place.ownRow ? 2 : 1;
    *m_arrBars.insert(m_arrBars.begin() + static_cast<int>(place.slot), count, nullptr) = bar;
    if (old < 0) return;

    if (old >= static_cast<int>(place.slot)) old += static_cast<int>(count);
    m_arrBars.erase(m_arrBars.begin() + old);
    CloseEmptyRows();
}

void CDockBar::RemoveControlBar(CControlBar* bar) {
    if (std::erase(m_arrBars, bar) == 0) return;
    bar->m_pDockBar = nullptr;
    CloseEmptyRows();

    CFrameWnd* frame = GetDockingFrame();
    if (!frame) return;
    frame->DelayRecalcLayout();
    if (m_bFloating && GetDockedVisibleCount() == 0) frame->ShowWindow(SW_HIDE);
    if (m_bFloating && GetDockedCount() == 0) frame->PostMessage(WM_CLOSE);
}

void CDockBar::CloseEmptyRows() {
    const auto surplus = std::ranges::unique(m_arrBars);
    m_arrBars.erase(surplus.begin(), surplus.end());
}

std::vector<DockSlot> CDockBar::MeasureSlots(bool horizontal) const {
    const auto measure = [&](CControlBar* bar) -> DockSlot {
        if (!bar) return std::nullopt;
        const CPoint corner =
            m_bFloating ? CPoint(-kBarBorder, -kBarBorder) : ScreenToClient(bar->GetWindowRect().TopLeft());
        const CSize size = bar->IsVisible() ? bar->CalcDynamicLayout(-1, bar->GetLayoutMode()) : CSize();
        return AsHorizontal(CRect(corner, size), horizontal);
    };
    std::vector<DockSlot> slots(m_arrBars.size());
    std::ranges::transform(m_arrBars, slots.begin(), measure);
    return slots;
}

CSize CDockBar::CalcFixedLayout(BOOL stretch, BOOL horizontal) {
    // A frame that has no size yet is no reason to break up the rows.
    const int room = AsHorizontal(m_room, horizontal).cx;
    return LayOutRows(stretch, horizontal, room > 0 ? room : INT_MAX);
}

CSize CDockBar::LayOutRows(BOOL stretch, BOOL horizontal, int length) {
    const RowLayout layout = PackRows(MeasureSlots(horizontal), length);
    if (!m_measuring) MoveBars(layout, horizontal);

    const CSize borders = AsHorizontal(-CalcInsideRect({}).Size(), horizontal);
    CSize size = layout.size;
    if (size.cy != 0) size += borders;
    if (stretch) size.cx = CControlBar::CalcFixedLayout(TRUE, TRUE).cx;
    return AsHorizontal(size, horizontal);
}

void CDockBar::MoveBars(const RowLayout& layout, bool horizontal) {
    const std::vector<CControlBar*> bars = m_arrBars;
    for (auto wrap = layout.wraps.rbegin(); wrap != layout.wraps.rend(); ++wrap) {
        m_arrBars.insert(m_arrBars.begin() + static_cast<int>(*wrap), nullptr);
    }

    AFX_SIZEPARENTPARAMS batch{.hDWP = BeginDeferWindowPos(static_cast<int>(bars.size()))};
    for (size_t slot = 0; slot < bars.size(); ++slot) {
        if (bars[slot] && bars[slot]->IsVisible()) {
            AfxRepositionWindow(&batch, *bars[slot], AsHorizontal(layout.places[slot], horizontal));
        }
    }
    EndDeferWindowPos(batch.hDWP);

    for (CControlBar* bar : bars) {
        if (bar) bar->RecalcDelayShow(nullptr);
    }
}

LRESULT CDockBar::OnSizeParent(WPARAM wParam, LPARAM layout) {
    const auto& params = *reinterpret_cast<const AFX_SIZEPARENTPARAMS*>(layout);
    const ScopedValue measuring(m_measuring, !params.hDWP);
    const ScopedValue room(m_room, params.rect.Size());
    return CControlBar::OnSizeParent(wParam, layout);
}

// The borders lie outside the client area, so that the bars' own outer borders can hide under them.
void CDockBar::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS* rects) {
    RECT& rect = rects->rgrc[0];
    if (!CRect(rect).IsRectEmpty()) rect = CalcInsideRect(rect);
}

void CDockBar::OnNcPaint() {
    CWindowDC dc(this);
    DrawBorders(dc, CRect(CPoint(), GetWindowRect().Size()));
}
