// The palettes, and the special items for command bars.
#pragma once

#include "zrvui/palettes/doc_tabs.h"
#include "zrvui/palettes/launcher.h"
#include "zrvui/palettes/multi_spin.h"
#include "zrvui/palettes/resources.h"
#include "zrvui/palettes/special_buttons.h"
#include "zrvui/palettes/spin_items.h"
#include "zrvui/palettes/status_items.h"
