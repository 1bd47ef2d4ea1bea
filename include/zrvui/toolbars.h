// The command bars: their items, their manager and the dock bars that hold them.
#pragma once

#include "zrvui/toolbars/bar_data.h"
#include "zrvui/toolbars/bar_drag_state.h"
#include "zrvui/toolbars/bar_key.h"
#include "zrvui/toolbars/bar_style.h"
#include "zrvui/toolbars/bitmap_manager.h"
#include "zrvui/toolbars/button.h"
#include "zrvui/toolbars/dock_bar.h"
#include "zrvui/toolbars/item_array.h"
#include "zrvui/toolbars/mini_frame.h"
#include "zrvui/toolbars/non_window_item.h"
#include "zrvui/toolbars/resources.h"
#include "zrvui/toolbars/spacer.h"
#include "zrvui/toolbars/stacked_button.h"
#include "zrvui/toolbars/toolbar.h"
#include "zrvui/toolbars/toolbar_item.h"
#include "zrvui/toolbars/toolbar_manager.h"
