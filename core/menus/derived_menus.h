// The menus that follow from the main menu, and are made again whenever it changes.
#pragma once

#include "zrvui/api.h"

// Refills whichever of the embedding, in-place server and in-place container menus the customise manager
// holds.
ZRVUI_INTERNAL void ReconstructOLEMenusImpl(BOOL childMaximized);

// Refills the menu that a multi-document frame shows without documents. `style` is a NoDocumentMenuStyle.
ZRVUI_INTERNAL void BuildNoDocumentMenu(UINT style);
