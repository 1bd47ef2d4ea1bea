// The frames of a host that runs as a server inside another application's window. Their operations are in
// frame_layers.h.
#pragma once

#include "framework/in_place_frame.h"
#include "zrvui/docking/frame_layers.h"

class ZRVUI_API WZorvaOleIPFrameWnd : public WInPlaceLayer<COleIPFrameWnd> {
    DECLARE_DYNAMIC(WZorvaOleIPFrameWnd);
    DECLARE_MESSAGE_MAP();
};

class ZRVUI_API WZorvaOleDocIPFrameWnd : public WInPlaceLayer<COleDocIPFrameWnd> {
    DECLARE_DYNCREATE(WZorvaOleDocIPFrameWnd);
    DECLARE_MESSAGE_MAP();
};

// Stands for the container's frame window, and holds the server's bars in it. Their commands go to the
// in-place frame.
class ZRVUI_API WZorvaOleCntrFrameWnd : public WBarHostLayer<COleCntrFrameWnd> {
    DECLARE_DYNAMIC(WZorvaOleCntrFrameWnd);

public:
    explicit WZorvaOleCntrFrameWnd(COleIPFrameWnd* inPlaceFrame) : WBarHostLayer(inPlaceFrame) {}
};
