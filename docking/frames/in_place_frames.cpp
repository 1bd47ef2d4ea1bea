#include "zrvui/docking/in_place_frames.h"

#include <memory>

#include "zrvui/core/app_notification.h"
#include "zrvui/docking/frame_layers.h"
#include "zrvui/toolbars/resources.h"

template <class Base>
void WInPlaceLayer<Base>::OleInitZorvaToolBars(CFrameWnd*& containerFrame) {
    auto wrapper = std::make_unique<WZorvaOleCntrFrameWnd>(this);
    const std::unique_ptr<CFrameWnd> old(containerFrame);
    if (old) wrapper->Attach(old->Detach());
    containerFrame = this->m_pMainFrame = wrapper.release();
}

template <class Base>
void WInPlaceLayer<Base>::OnSetFocus(CWnd* oldWindow) {
    Base::OnSetFocus(oldWindow);
    this->ShowBarsOnce(GetMainFrame());
}

template <class Base>
LRESULT WInPlaceLayer<Base>::OnNotifyApp(WPARAM code, LPARAM /*record*/) {
    switch (static_cast<AppNotification>(code)) {
        case AppNotification::MainFrameWanted:
            return GetMainFrame() ? reinterpret_cast<LRESULT>(GetMainFrame()->m_hWnd) : 0;
        case AppNotification::CanRecalcLayout: return !this->m_bFirstShowPending;
        default: return 0;
    }
}

template class WInPlaceLayer<COleIPFrameWnd>;
template class WInPlaceLayer<COleDocIPFrameWnd>;

IMPLEMENT_DYNAMIC(WZorvaOleIPFrameWnd, COleIPFrameWnd);

BEGIN_MESSAGE_MAP(WZorvaOleIPFrameWnd, COleIPFrameWnd)
    ON_WM_SETFOCUS()
    ON_UPDATE_COMMAND_UI(ID_ZRVUI_TOOLBAR_LIST, OnUpdateOptionsListToolbars)
    ON_MESSAGE(WM_ZRVUI_NOTIFY_APP, OnNotifyApp)
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(WZorvaOleDocIPFrameWnd, COleDocIPFrameWnd);

BEGIN_MESSAGE_MAP(WZorvaOleDocIPFrameWnd, COleDocIPFrameWnd)
    ON_WM_SETFOCUS()
    ON_UPDATE_COMMAND_UI(ID_ZRVUI_TOOLBAR_LIST, OnUpdateOptionsListToolbars)
    ON_MESSAGE(WM_ZRVUI_NOTIFY_APP, OnNotifyApp)
END_MESSAGE_MAP()

IMPLEMENT_DYNAMIC(WZorvaOleCntrFrameWnd, COleCntrFrameWnd);
