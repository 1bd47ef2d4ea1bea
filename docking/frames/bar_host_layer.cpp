#include <memory>
#include <type_traits>

#include "controls/popup_window.h"
#include "framework/exception.h"
#include "framework/in_place_frame.h"
#include "framework/mdi.h"
#include "zrvui/core/menu_tip_plugin.h"
#include "zrvui/docking/frame_layers.h"
#include "zrvui/toolbars/dock_bar.h"
#include "zrvui/toolbars/flyout_bar.h"
#include "zrvui/toolbars/mini_frame.h"
#include "zrvui/toolbars/toolbar.h"

namespace {

void MoveIntoFrame(CControlBar& bar, CMiniDockFrameWnd& frame) {
    auto* toolBar = dynamic_cast<WZorvaToolBar*>(&bar);
    if (toolBar) toolBar->SaveDockState();
    frame.m_wndDockBar.DockControlBar(&bar);
    if (toolBar) toolBar->UpdateDockState(AFX_IDW_DOCKBAR_FLOAT);

    // A hidden bar is laid out when it is shown.
    if (!bar.IsVisible()) return;
    if (toolBar) toolBar->UpdateOrientation(TRUE);
    frame.RecalcLayout();
    if (toolBar) toolBar->RepositionItems();
}

}  // namespace

template <class Base>
void WBarHostLayer<Base>::EnableDocking(DWORD dockStyle) {
    // The platform's own floating of other control bars takes its plain frame.
    this->m_pFloatingFrameClass = RUNTIME_CLASS(CMiniDockFrameWnd);
    CWnd* owner = nullptr;
    if constexpr (std::is_same_v<Base, COleCntrFrameWnd>) owner = this->m_pInPlaceFrame;
    this->CreateDockBars(dockStyle, RUNTIME_CLASS(WDockBar), owner);
}

template <class Base>
void WBarHostLayer<Base>::ZorvaDockControlBar(WZorvaToolBar* bar, UINT dockBarId, const RECT* rect) {
    if (!this->GetControlBar(dockBarId)) return;

    bar->SaveDockState();
    bar->UpdateDockState(dockBarId);
    if (bar->IsVisible()) bar->UpdateOrientation(bar->IsHorizontal());
    this->DockControlBar(bar, dockBarId, rect);
}

template <class Base>
void WBarHostLayer<Base>::FloatBar(CControlBar* bar, CPoint point, DWORD style) {
    if (this->MoveLoneFloatingBar(bar, point, style)) return;

    WZorvaMiniFrameWnd* frame = CreateFloatingFrame(bar, style);
    MoveIntoFrame(*bar, *frame);
    const HWND place = frame->GetExStyle() & WS_EX_TOPMOST ? HWND_TOPMOST : HWND_TOP;
    frame->SetWindowPos(place, point.x, point.y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if constexpr (std::is_same_v<Base, CMDIFrameWnd>) {
        if (bar == WZorvaToolBar::GetFlyoutBar()) frame->MakeModal(TRUE);
    }
    if (bar->GetStyle() & WS_VISIBLE) frame->ShowWindow(SW_SHOWNA);
    frame->UpdateWindow();
}

template <class Base>
WZorvaMiniFrameWnd* WBarHostLayer<Base>::CreateFloatingFrame(CControlBar* bar, DWORD /*style*/) {
    auto* frame = new WZorvaMiniFrameWnd;
    if (!frame->Create(this, CBRS_ALIGN_LEFT, bar)) throw CResourceException();
    return frame;
}

template <class Base>
void WBarHostLayer<Base>::_AddPlugIns() {
    this->AddPlugIn(std::make_unique<WPopupOwnerFramePlugIn>());
    this->AddPlugIn(std::make_unique<WMenuTipWithSCKeysPlugin>());
}

template <class Base>
void WBarHostLayer<Base>::OnSysColorChange() {
    Base::OnSysColorChange();
    WZorvaToolBar::BroadcastSystemMessage(this);
}

template <class Base>
LRESULT WBarHostLayer<Base>::RelayAfterDefault() {
    const LRESULT result = this->Default();
    WZorvaToolBar::BroadcastSystemMessage(this);
    return result;
}

template class WBarHostLayer<CFrameWnd>;
template class WBarHostLayer<CMDIFrameWnd>;
template class WBarHostLayer<COleCntrFrameWnd>;
