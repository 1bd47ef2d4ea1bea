#include "framework/in_place_frame.h"
#include "framework/mdi.h"
#include "zrvui/docking/frame_layers.h"
#include "zrvui/toolbars/toolbar.h"

template <class Base>
void WFirstShowLayer<Base>::ShowBarsOnce(CFrameWnd* barFrame) {
    if (!m_bFirstShowPending || !barFrame || !WZorvaToolBar::IsZorvaToolBarsLoaded(barFrame)) return;

    WZorvaToolBar::FrameIsVisible();
    WZorvaToolBar::SetVisibleStates(FALSE, barFrame);
    m_bFirstShowPending = FALSE;
}

template class WFirstShowLayer<WBarHostLayer<CFrameWnd>>;
template class WFirstShowLayer<WBarHostLayer<CMDIFrameWnd>>;
template class WFirstShowLayer<WMenuHookLayer<COleIPFrameWnd>>;
template class WFirstShowLayer<WMenuHookLayer<COleDocIPFrameWnd>>;
