#include "zrvui/docking/frames.h"

#include "framework/app.h"
#include "framework/doc_template.h"
#include "zrvui/core/app_notification.h"
#include "zrvui/docking/frame_layers.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/toolbar.h"

template <class Base>
void WMainFrameLayer<Base>::OnWindowPosChanged(WINDOWPOS* position) {
    this->Default();
    if (position->flags & SWP_SHOWWINDOW) this->ShowBarsOnce(this);
}

template <class Base>
void WMainFrameLayer<Base>::OnSetPreviewMode(BOOL preview, CPrintPreviewState* state) {
    const bool loaded = WZorvaToolBar::IsZorvaToolBarsLoaded(this);
    if (loaded && preview) WZorvaToolBar::SetVisibleStates(TRUE, this);
    Base::OnSetPreviewMode(preview, state);
    if (loaded && !preview) WZorvaToolBar::SetVisibleStates(FALSE, this);
}

template <class Base>
LRESULT WMainFrameLayer<Base>::OnNotifyApp(WPARAM code, LPARAM record) {
    switch (static_cast<AppNotification>(code)) {
        case AppNotification::CanRecalcLayout: return !this->m_bFirstShowPending;
        case AppNotification::FloatBar: {
            auto& request = *reinterpret_cast<FloatBarRequest*>(record);
            this->FloatBar(request.bar, CPoint(request.x, request.y), request.style);
            request.done = TRUE;
            return 0;
        }
        case AppNotification::DockBar: {
            auto& request = *reinterpret_cast<DockBarRequest*>(record);
            this->ZorvaDockControlBar(request.bar, request.dockBarId, request.rect);
            request.done = TRUE;
            return 0;
        }
        default: return 0;
    }
}

template class WMainFrameLayer<CFrameWnd>;
template class WMainFrameLayer<CMDIFrameWnd>;

IMPLEMENT_DYNAMIC(WZorvaSDIFrameWnd, CFrameWnd);

BEGIN_MESSAGE_MAP(WZorvaSDIFrameWnd, CFrameWnd)
    ON_WM_WINDOWPOSCHANGED()
    ON_UPDATE_COMMAND_UI(ID_ZRVUI_TOOLBAR_LIST, OnUpdateOptionsListToolbars)
    ON_MESSAGE(WM_ZRVUI_NOTIFY_APP, OnNotifyApp)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(WZorvaMDIFrameWnd, CMDIFrameWnd);

BEGIN_MESSAGE_MAP(WZorvaMDIFrameWnd, CMDIFrameWnd)
    ON_WM_WINDOWPOSCHANGED()
    ON_UPDATE_COMMAND_UI(ID_ZRVUI_TOOLBAR_LIST, OnUpdateOptionsListToolbars)
    ON_MESSAGE(WM_ZRVUI_NOTIFY_APP, OnNotifyApp)
    ON_MESSAGE(WM_SETTINGCHANGE, OnWinIniChange)
    ON_MESSAGE(WM_DEVMODECHANGE, OnDevModeChange)
    ON_MESSAGE(WM_TIMECHANGE, OnTimeChange)
    ON_MESSAGE(WM_PALETTECHANGED, OnPaletteChanged)
    ON_MESSAGE(WM_PALETTEISCHANGING, OnPaletteIsChanging)
    ON_MESSAGE(WM_COMPACTING, OnCompacting)
    ON_WM_SYSCOLORCHANGE()
END_MESSAGE_MAP()

BOOL WZorvaMDIFrameWnd::OnCreateClient(CREATESTRUCT* create, CCreateContext* /*context*/) {
    return CreateClient(create, GetMenu());
}

IMPLEMENT_DYNAMIC(WZorvaMDIChildWnd, CMDIChildWnd);

BEGIN_MESSAGE_MAP(WZorvaMDIChildWnd, CMDIChildWnd)
    ON_WM_MDIACTIVATE()
END_MESSAGE_MAP()

void WZorvaMDIChildWnd::OnMDIActivate(BOOL active, CWnd* activated, CWnd* deactivated) {
    if (active) _SyncMenuHandle();
    CMDIChildWnd::OnMDIActivate(active, activated, deactivated);
}

void WZorvaMDIChildWnd::OnUpdateFrameMenu(BOOL active, CWnd* activated, HMENU menu) {
    _SyncMenuHandle();
    CMDIChildWnd::OnUpdateFrameMenu(active, activated, menu);
}

void WZorvaMDIChildWnd::_SyncMenuHandle() {
    const CWinApp* app = AfxGetApp();
    if (!app || app->GetDocTemplates().empty()) return;
    if (const auto* first = dynamic_cast<const CMultiDocTemplate*>(app->GetDocTemplates().front().get())) {
        m_hMenuShared = first->m_hMenuShared;
    }
}
