// Keeps the main window's place in the workspace.
#pragma once

#include "utilities/workspace_manager.h"

// Moves the window to where it was, or else over most of the screen, and answers whether it was maximised.
bool RestorePlacement(HWND window, WWorkspaceManager& workspace);
void SavePlacement(HWND window, WWorkspaceManager& workspace);
