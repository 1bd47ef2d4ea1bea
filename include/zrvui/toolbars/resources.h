// The resources and commands that the toolbars share with their host. Resource scripts can include this file.
#pragma once

// The name of a new bar, before its number.
#define IDS_ZRVUI_NEW_BAR_NAME 23048
// A format that takes the names of a property bar and of the application mode, in that order. A mode's name
// is the string whose ID is the mode's.
#define IDS_ZRVUI_PROPERTY_BAR_CAPTION 23197

// What the sound events are called in the control panel.
#define IDS_ZRVUI_SOUND_TOOLBAR_DOCK 23175
#define IDS_ZRVUI_SOUND_TOOLBAR_UNDOCK 23176
#define IDS_ZRVUI_SOUND_TOOLBAR_FLYOUT 23177
#define IDS_ZRVUI_SOUND_TOOLBAR_FLYIN 23178

// Entries of the bars' context menu. The host's update handlers decide whether they are available.
#define ID_ZRVUI_CUSTOMIZE 43099
#define ID_ZRVUI_TOOLBAR_LIST 43147
