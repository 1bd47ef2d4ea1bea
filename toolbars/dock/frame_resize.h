// Resizing a floating command bar by an edge of its frame.
#pragma once

#include "framework/geometry.h"

class CFrameWnd;
class WZorvaToolBar;

// Follows the mouse until the button is released, in the steps in which the bar's items wrap. `edge` is
// HTLEFT, HTRIGHT, HTTOP or HTBOTTOM, and `press` is on the screen.
void TrackFrameResize(CFrameWnd& frame, WZorvaToolBar& bar, UINT edge, CPoint press);
