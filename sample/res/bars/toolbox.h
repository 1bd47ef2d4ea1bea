// The toolbox, the bars that fly out of it, and the commands of its flyout buttons.
#pragma once

#define IDW_TOOLBOX_BAR 520
#define IDW_SHAPES_BAR 521
#define IDW_ZOOM_BAR 522
#define IDW_FILL_BAR 523
#define IDW_OUTLINE_BAR 524

#define ID_FLYOUT_SHAPES 34000
#define ID_FLYOUT_ZOOM 34001
#define ID_FLYOUT_FILL 34002
#define ID_FLYOUT_OUTLINE 34003
#define ID_FLYOUT_BUDDY 34004
