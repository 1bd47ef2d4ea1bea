// The palettes, and the special items for command bars.
#pragma once

#include "zrvui/palettes/cell_bar.h"
#include "zrvui/palettes/cell_bar_dialog.h"
#include "zrvui/palettes/cell_bar_holder.h"
#include "zrvui/palettes/doc_tabs.h"
#include "zrvui/palettes/launcher.h"
#include "zrvui/palettes/multi_spin.h"
#include "zrvui/palettes/osp_manager.h"
#include "zrvui/palettes/resources.h"
#include "zrvui/palettes/special_buttons.h"
#include "zrvui/palettes/spin_items.h"
#include "zrvui/palettes/status_items.h"
