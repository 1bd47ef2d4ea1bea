// The context menu of the bars, which the dock bars share.
#pragma once

class CFrameWnd;
class CMenu;

// Lets the host decide whether the menu's entries for customising and for the toolbar list are available.
void UpdateBarMenuCommands(CMenu& popup, CFrameWnd* frame);
