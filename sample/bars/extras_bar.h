#pragma once

class CFrameWnd;

// Gives the Extras bar a button for each macro, unless it has macro buttons. The default layout cannot list
// them, because it knows commands only by their IDs.
void PlaceMacroButtons(CFrameWnd& frame);
