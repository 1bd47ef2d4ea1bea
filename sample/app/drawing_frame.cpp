/*
 * Defines the run-time class information through which DrawingFrame can be created dynamically.
 */
#include "app/drawing_frame.h"

IMPLEMENT_DYNCREATE(DrawingFrame, WZorvaMDIChildWnd);
