// What the command core asks of the subsystems above it, which define these functions.
#pragma once

#include "framework/win32.h"

class CFrameWnd;
struct DYNAMIC_COMMAND_INFO;

BOOL AddMacroButtonToToolBar(CFrameWnd* frame, const char* barName, const char* category, const char* command,
                             int image, BOOL atEnd);
void RemoveMacroButtonsFromToolBars(const DYNAMIC_COMMAND_INFO& command);
// Tells the menus page that a dynamic command has left the main menu.
void SetMenuPageDynamicMenusChanged(BOOL changed);
