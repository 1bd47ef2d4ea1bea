#include "zrvui/docking/dock_object.h"

#include <algorithm>
#include <utility>

#include "docking/dockers/docker_helpers.h"
#include "framework/thread.h"
#include "zrvui/docking/docking_manager.h"
#include "zrvui/docking/float_frame.h"

namespace {

constexpr int kMinThickness = 36;

}  // namespace

WZorvaDockingManager* WZorvaDockObj::m_pDockManager = nullptr;

BOOL WZorvaDockObj::CreateObj(CRuntimeClass* runtimeClass, DockBarPos position, CPoint point) {
    if (position != m_nDockPos) {
        m_nPrevDockPos = IsSidePos(m_nDockPos) ? m_nDockPos : kDockBarFloating;
        m_nDockPos = position;
    }
    m_strTitle.Empty();
    m_pRTC = runtimeClass;

    CWnd* parent = AfxGetMainWnd();
    if (position != kDockBarFloating) {
        WZorvaDockBar* bar = DockBarAt(position);
        if (!bar) return FALSE;
        m_nDockLine = bar->FindLastLine(kDockTypeWindow);
        parent = bar;
    }
    if (!CreateDockingObj(parent, &point)) return FALSE;

    SetDockPos(position);
    SetDefaultRects();
    SetCurRect(position == kDockBarLeft || position == kDockBarRight ? m_rectDefaultVert : m_rectDefaultHorz);
    return TRUE;
}

void WZorvaDockObj::SetDockPos(DockBarPos position) {
    if (position == m_nDockPos) return;
    if (!IsHiddenPos(position) && !IsHiddenPos(m_nDockPos)) m_nPrevDockPos = m_nDockPos;
    m_nDockPos = position;
}

void WZorvaDockObj::SetWDockingFloatFrame(WDockingFloatFrame* frame) {
    m_pFloatFrame = frame;
}

HWND WZorvaDockObj::GetDockHwnd() {
    const CWnd* window = GetDockWindow();
    return window ? window->m_hWnd : nullptr;
}

// A page that was never shown has no parent window, so only the lists can tell.
WZorvaDockObj* WZorvaDockObj::FindGroup() {
    if (!m_pDockManager || !GetDockingContainer()) return nullptr;
    for (const auto& bar : m_pDockManager->m_bars) {
        if (!bar) continue;
        for (WZorvaDockObj* group : bar->GetDockers()) {
            if (WZorvaDockBar::IndexFromObj(ItemsOf(*group), this) >= 0) return group;
        }
    }
    return nullptr;
}

WDockingFloatFrame* WZorvaDockObj::FindFloatFrame() {
    WZorvaDockObj* group = FindGroup();
    const HWND window = (group ? group : this)->GetDockHwnd();
    return window ? dynamic_cast<WDockingFloatFrame*>(CWnd::FromHandlePermanent(GetParent(window))) : nullptr;
}

void WZorvaDockObj::SetObjTitle(const CString& title) {
    m_strTitle = title;
    if (m_nDockPos == kDockBarFloating) {
        if (WDockingFloatFrame* frame = FindFloatFrame()) frame->SetWindowText(title);
    } else if (WZorvaDockBar* bar = DockBarAt(m_nDockPos)) {
        bar->Invalidate();
    }
}

CRect WZorvaDockObj::GetMinRect() {
    return IsHorizontalPos(m_nDockPos) ? CRect(0, 0, 0, kMinThickness) : CRect(0, 0, kMinThickness, 0);
}

void WZorvaDockObj::SetCurRect(const CRect& rect) {
    const CSize least = GetMinRect().Size();
    m_rectCur = CRect(rect.TopLeft(),
                      CSize(std::max<int>(rect.Width(), least.cx), std::max<int>(rect.Height(), least.cy)));
}

void WZorvaDockObj::SetDefaultRects() {
    if (!GetDockHwnd()) return;
    m_rectDefaultFloat = m_rectDefaultVert = m_rectDefaultHorz = m_rectCur = GetDockWindow()->GetWindowRect();
}

CRect WZorvaDockObj::GetDefaultRect(DockBarPos position) {
    if (IsSidePos(position)) return IsHorizontalPos(position) ? m_rectDefaultHorz : m_rectDefaultVert;
    if (position != kDockBarFloating) return {};

    m_rectDefaultFloat.MoveToXY(GetSystemMetrics(SM_CXFULLSCREEN) / 2 - m_rectDefaultFloat.Width() / 2,
                                GetSystemMetrics(SM_CYFULLSCREEN) / 2 - m_rectDefaultFloat.Height() / 2);
    return m_rectDefaultFloat;
}

void WZorvaDockObj::SetLastRect(DockBarPos position, const CRect& rect) {
    if (IsHiddenPos(position)) return;
    m_lastRects.at(position) = IsWindowMinimized() && !m_rectMinimized.IsRectEmpty() ? m_rectMinimized : rect;
}

void WZorvaDockObj::GetLastRect(DockBarPos position, CRect& rect) {
    rect = m_lastRects.at(VisiblePos(position));
    if (rect.IsRectEmpty()) rect = GetDefaultRect(VisiblePos(position));
}

CRect WZorvaDockObj::GetPlacedRect() {
    if (IsWindowMinimized()) return m_rectMinimized;
    if (!GetDockHwnd()) return {};

    CRect rect = GetDockWindow()->GetWindowRect();
    if (const WDockingFloatFrame* frame = FindFloatFrame()) rect.MoveToXY(frame->GetWindowRect().TopLeft());
    return rect;
}

void WZorvaDockObj::RememberPlace() {
    if (IsHiddenPos(m_nDockPos)) return;
    if (const CRect rect = GetPlacedRect(); !rect.IsRectEmpty()) SetLastRect(m_nDockPos, rect);
}

BOOL WZorvaDockObj::IsWindowMinimized() const {
    const WZorvaDockBar* bar = DockBarAt(m_nDockPos);
    return bar && bar->IsBarMinimized();
}

void WZorvaDockObj::SetNewMinimizedState(BOOL minimized) {
    if (minimized) {
        if (m_rectMinimized.IsRectEmpty()) m_rectMinimized = m_rectCur;
    } else {
        if (m_rectMinimized.IsRectEmpty()) GetLastRect(m_nDockPos, m_rectMinimized);
        SetCurRect(std::exchange(m_rectMinimized, CRect()));
    }
    if (const HWND window = GetDockHwnd()) ShowWindow(window, minimized ? SW_HIDE : SW_SHOWNA);
}
