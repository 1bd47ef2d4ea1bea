// What the toolbars ask of the subsystems above them, which define these functions. The toolbar list
// dialog is asked for through WZorvaToolBar::LaunchZorvaToolBarListDlg, which hosts may call too, and which
// the customisation dialogs define.
#pragma once

#include "framework/geometry.h"
#include "zrvui/api.h"

class CControlBar;
class CFrameWnd;
class CWnd;
class WZorvaToolBar;

// The frame that bars belong to: the thread's main window, or the container's frame behind an in-place one.
ZRVUI_INTERNAL CWnd* ZRVUIGetMainFrame();

// Both take screen coordinates. A bar docked without a rectangle goes into a new last row.
ZRVUI_INTERNAL void ZRVUIFloatControlBar(CFrameWnd* frame, CControlBar* bar, CPoint point, DWORD style);
ZRVUI_INTERNAL void ZRVUIDockControlBar(CFrameWnd* frame, WZorvaToolBar* bar, UINT dockBarId,
                                        const RECT* rect);
