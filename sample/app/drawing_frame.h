// The window around the view of a drawing. The library's class cannot be created by a template, so a host
// derives one that can.
#pragma once

#include "zrvui/docking.h"

class DrawingFrame : public WZorvaMDIChildWnd {
    DECLARE_DYNCREATE(DrawingFrame);
};
