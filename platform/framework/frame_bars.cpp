// The half of CFrameWnd that keeps, docks, floats and shows control bars.
#include <algorithm>

#include "framework/exception.h"
#include "framework/frame_window.h"
#include "framework/mini_frame.h"

namespace {

struct Side {
    UINT id;
    DWORD style;
};

// The frame lays its children out in this order, so the top and the bottom get the whole width.
constexpr Side kSides[] = {{AFX_IDW_DOCKBAR_TOP, CBRS_TOP},
                           {AFX_IDW_DOCKBAR_BOTTOM, CBRS_BOTTOM},
                           {AFX_IDW_DOCKBAR_LEFT, CBRS_LEFT},
                           {AFX_IDW_DOCKBAR_RIGHT, CBRS_RIGHT}};

}  // namespace

CFrameWnd::~CFrameWnd() {
    for (CControlBar* bar : m_controlBars) bar->m_pDockSite = nullptr;
}

void CFrameWnd::AddControlBar(CControlBar* bar) {
    m_controlBars.push_back(bar);
    bar->m_pDockSite = this;
}

void CFrameWnd::RemoveControlBar(CControlBar* bar) {
    std::erase(m_controlBars, bar);
    bar->m_pDockSite = nullptr;
}

CControlBar* CFrameWnd::GetControlBar(UINT id) const {
    const auto found = std::ranges::find(m_controlBars, static_cast<int>(id), &CWnd::GetDlgCtrlID);
    return found == m_controlBars.end() ? nullptr : *found;
}

void CFrameWnd::EnableDocking(DWORD dockStyle) {
    CreateDockBars(dockStyle, RUNTIME_CLASS(CDockBar), nullptr);
}

void CFrameWnd::CreateDockBars(DWORD dockStyle, const CRuntimeClass* dockBarClass, CWnd* owner) {
    constexpr DWORD kWindowStyle = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
    for (const Side& side : kSides) {
        if (!(dockStyle & side.style & CBRS_ALIGN_ANY) || GetControlBar(side.id)) continue;

        CDockBar* dockBar = dockBarClass->Create<CDockBar>().release();
        if (!dockBar->Create(this, kWindowStyle | side.style, side.id)) throw CResourceException();
        dockBar->SetOwner(owner);
    }
}

void CFrameWnd::DockControlBar(CControlBar* bar, UINT dockBarId, const RECT* rect) {
    for (const Side& side : kSides) {
        const bool wanted =
            dockBarId ? side.id == dockBarId : side.style & bar->m_dwDockStyle & CBRS_ALIGN_ANY;
        if (auto* dockBar = dynamic_cast<CDockBar*>(GetControlBar(side.id)); dockBar && wanted) {
            return dockBar->DockControlBar(bar, rect);
        }
    }
}

bool CFrameWnd::MoveLoneFloatingBar(CControlBar* bar, CPoint point, DWORD style) {
    if (!bar->m_pDockSite || !bar->IsFloating()) return false;
    const CDockBar& dockBar = *bar->m_pDockBar;
    if (dockBar.GetDockedCount() != 1 || !(style & dockBar.GetBarStyle() & CBRS_ALIGN_ANY)) return false;

    dockBar.GetParent()->SetWindowPos(nullptr, point.x, point.y, 0, 0,
                                      SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

CMiniDockFrameWnd* CFrameWnd::CreateFloatingFrame(DWORD style) {
    const CRuntimeClass* frameClass =
        m_pFloatingFrameClass ? m_pFloatingFrameClass : RUNTIME_CLASS(CMiniDockFrameWnd);
    CMiniDockFrameWnd* frame = frameClass->Create<CMiniDockFrameWnd>().release();
    if (!frame) throw CMemoryException();
    if (!frame->Create(this, style)) throw CResourceException();
    return frame;
}

void CFrameWnd::FloatControlBar(CControlBar* bar, CPoint point, DWORD style) {
    if (MoveLoneFloatingBar(bar, point, style)) return;

    CMiniDockFrameWnd* frame = CreateFloatingFrame(style);
    frame->SetWindowPos(nullptr, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    frame->m_wndDockBar.DockControlBar(bar);
    frame->FollowBars();
}

void CFrameWnd::ShowControlBar(CControlBar* bar, BOOL show, BOOL delay) {
    bar->DelayShow(show);
    if (!delay) bar->RecalcDelayShow(nullptr);

    CFrameWnd* frame = bar->GetDockingFrame();
    if (auto* miniFrame = dynamic_cast<CMiniDockFrameWnd*>(frame)) {
        miniFrame->FollowBars(delay);
    } else if (frame && delay) {
        frame->DelayRecalcLayout();
    } else if (frame) {
        frame->RecalcLayout(FALSE);
    }
}

void CFrameWnd::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
    if (preview) {
        // A docked bar goes with its dock bar, and a floating one with its frame.
        for (const CControlBar* bar : m_controlBars) {
            CWnd* holder = bar->GetParentFrame();
            if (holder == this && bar->GetParent() != this) continue;

            const HWND window = holder && holder != this ? holder->m_hWnd : bar->m_hWnd;
            if (::ShowWindow(window, SW_HIDE)) state->hiddenWindows.push_back(window);
        }
    } else {
        for (const HWND window : std::exchange(state->hiddenWindows, {})) ::ShowWindow(window, SW_SHOWNA);
    }
    RecalcLayout();
}
