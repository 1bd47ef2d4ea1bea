// How the status bar keeps its regions, what all regions share, and the animation region.
#include "zrvui/toolbars/status_bar.h"

#include <algorithm>
#include <utility>

namespace {

constexpr UINT kAnimateRegionId = 14;
constexpr UINT kAnimationId = 15;

}  // namespace

WSBRegion* WZorvaStatusBar::GetRegion(CRuntimeClass* regionClass, DWORD_PTR initData) {
    std::unique_ptr<WSBRegion> region = regionClass ? regionClass->Create<WSBRegion>() : nullptr;
    if (!region || !region->CreateSBRegion(this, initData)) return nullptr;

    const CRect client = GetClientRect();
    CRect rect(kSideMargin, kRegionMargin, client.right - GetGripWidth(), client.bottom);
    if (region->IsModal()) {
        for (const auto& other : m_regions) other->ShowRegion(SW_HIDE);
    } else {
        if (HasModalRegion()) region->ShowRegion(SW_HIDE);
        rect.right = GetRegionsEdge();
        rect.left = rect.right - region->GetWidthFromHeight(0);
    }
    region->SetRegionPos(rect);

    WSBRegion* added = m_regions.emplace_back(std::move(region)).get();
    ShowHideItems();
    Invalidate();
    UpdateWindow();
    return added;
}

BOOL WZorvaStatusBar::ReleaseRegion(WSBRegion* region) {
    const auto found = std::ranges::find(m_regions, region, &std::unique_ptr<WSBRegion>::get);
    if (found == m_regions.end()) return FALSE;
    m_regions.erase(found);

    if (m_regions.empty() && std::exchange(m_textOutdated, false)) m_textShown = false;
    const bool modal = HasModalRegion();
    for (const auto& other : m_regions) other->ShowRegion(!modal || other->IsModal() ? SW_SHOWNA : SW_HIDE);
    LayOut();
    return TRUE;
}

void WZorvaStatusBar::GetAdjustedRect(CRect* rect) const {
    *rect = GetClientRect();
    rect->DeflateRect(kSideMargin, kRegionMargin, GetGripWidth() + kSideMargin, kRegionMargin);
}

void WZorvaStatusBar::NotifyOnLButton(UINT /*flags*/, CPoint /*point*/, BOOL doubleClick) {
    if (doubleClick) RestorePreviousDockState();
}

bool WZorvaStatusBar::HasModalRegion() const {
    return std::ranges::any_of(m_regions, &WSBRegion::IsModal);
}

int WZorvaStatusBar::GetRegionsEdge() const {
    int edge = GetClientRect().right - GetGripWidth();
    for (const auto& region : m_regions) {
        const int left = ScreenToClient(region->GetWindowRect()).left;
        if (!region->IsModal() && left < edge) edge = left - 1;
    }
    return edge;
}

void WZorvaStatusBar::LayOutRegions() {
    const CRect client = GetClientRect();
    int edge = client.right - GetGripWidth();
    for (const auto& region : m_regions) {
        const int width = region->GetWidthFromHeight(client.Height() - kRegionMargin);
        if (region->IsModal()) {
            region->MoveWindow(CRect(kSideMargin, kRegionMargin, GetRightMargin(), client.bottom));
        } else {
            region->MoveWindow(CRect(edge - width, kRegionMargin, edge, client.bottom));
            edge -= width;
        }
    }
}

IMPLEMENT_DYNCREATE(WSBRegion, CWnd);

BEGIN_MESSAGE_MAP(WSBRegion, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
END_MESSAGE_MAP()

BOOL WSBRegion::CreateRegionWindow(WZorvaStatusBar* bar, UINT id, DWORD exStyle) {
    const char* windowClass =
        AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_ARROW), SysColorClassBrush(COLOR_BTNFACE));
    return CreateEx(exStyle, windowClass, nullptr, WS_CHILD | WS_VISIBLE, m_layoutRect, bar, id);
}

WZorvaStatusBar* WSBRegion::GetStatusBar() const {
    return dynamic_cast<WZorvaStatusBar*>(GetParent());
}

BOOL WSBRegion::SetRegionPos(CRect rect) {
    return SetWindowPos(HWND_TOP, rect.left, rect.top, rect.Width(), rect.Height(), 0);
}

void WSBRegion::OnLButtonDown(UINT flags, CPoint point) {
    if (WZorvaStatusBar* bar = GetStatusBar()) bar->NotifyOnLButton(flags, point, FALSE);
}

void WSBRegion::OnLButtonDblClk(UINT flags, CPoint point) {
    if (WZorvaStatusBar* bar = GetStatusBar()) bar->NotifyOnLButton(flags, point, TRUE);
}

IMPLEMENT_DYNCREATE(WSBAnimateRegion, WSBRegion);

BEGIN_MESSAGE_MAP(WSBAnimateRegion, WSBRegion)
    ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

BOOL WSBAnimateRegion::CreateSBRegion(WZorvaStatusBar* bar, DWORD_PTR initData) {
    const AnimateInitData init = initData ? *reinterpret_cast<AnimateInitData*>(initData) : AnimateInitData{};
    m_modal = init.modal;
    bar->GetAdjustedRect(&m_layoutRect);
    m_layoutRect.left = 0;
    m_layoutRect.right = init.width;
    return CreateRegionWindow(bar, kAnimateRegionId, init.exStyle & WS_EX_STATICEDGE) &&
           m_animation.Create(init.style | WS_CHILD | WS_VISIBLE, m_layoutRect, this, kAnimationId);
}

int WSBAnimateRegion::GetWidthFromHeight(int height) {
    if (height != 0) m_layoutRect.bottom = height;
    return m_layoutRect.Width();
}

void WSBAnimateRegion::OnWindowPosChanged(WINDOWPOS* position) {
    if (m_animation.m_hWnd) m_animation.MoveWindow(m_layoutRect);
    WSBRegion::OnWindowPosChanged(position);
}
