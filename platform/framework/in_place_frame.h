// The frames of a server that is active inside another application's window: as much of them as it takes to
// put control bars into that window.
#pragma once

#include "framework/frame_window.h"

class ZRVFW_API COleIPFrameWnd : public CFrameWnd {
    DECLARE_DYNCREATE(COleIPFrameWnd);

public:
    ~COleIPFrameWnd() override;

    // The object for the container's main frame. It is deleted with this frame.
    CFrameWnd* m_pMainFrame = nullptr;

protected:
    LRESULT OnIdleUpdateCmdUI(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP();
};

// The same for a whole document that is active in place.
class ZRVFW_API COleDocIPFrameWnd : public COleIPFrameWnd {
    DECLARE_DYNCREATE(COleDocIPFrameWnd);
};

// Is attached to the container's frame window, whose messages it does not see, and holds bars in it. Deleting
// it destroys those bars and leaves the window alone.
class ZRVFW_API COleCntrFrameWnd : public CFrameWnd {
    DECLARE_DYNAMIC(COleCntrFrameWnd);

public:
    explicit COleCntrFrameWnd(COleIPFrameWnd* inPlaceFrame = nullptr) : m_pInPlaceFrame(inPlaceFrame) {}
    ~COleCntrFrameWnd() override;

    // Commands are the server's business.
    BOOL OnCmdMsg(RoutedMessage& message) override;

    COleIPFrameWnd* const m_pInPlaceFrame;

protected:
    void PostNcDestroy() override {}
};
