// The icon strip that both trees of the customise pages show.
#pragma once

#include "framework/handle.h"
#include "framework/tree_view.h"

// Gives the tree 16-pixel icons from the host's bitmap, with green as the transparent colour, unless `icons`,
// which keeps them, holds them already. A tree whose host has no such bitmap goes without, and tries again
// the next time.
void ShowTreeIcons(CTreeCtrl& tree, UniqueHandle<HIMAGELIST, CloseWith<ImageList_Destroy>>& icons,
                   UINT bitmapId);
