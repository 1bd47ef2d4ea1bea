// The resources of the dockers. Resource scripts can include this file.
#pragma once

// The host's: the strip with the glyphs of the caption buttons, and the cursor of a docker that would float.
#define IDB_ZRVUI_DOCKER_GLYPHS 23044
#define IDC_ZRVUI_DOCKER_FLOAT 0x5A00

// The library's own: the tips of the caption buttons, and what the sound events are called.
#define IDS_ZRVUI_COLLAPSE_DOCKER 28035
#define IDS_ZRVUI_EXPAND_DOCKER 28036
#define IDS_ZRVUI_CLOSE_DOCKER_GROUP 28037
#define IDS_ZRVUI_CLOSE_ACTIVE_DOCKER 28038
#define IDS_ZRVUI_SOUND_DOCKER_DOCK 28039
#define IDS_ZRVUI_SOUND_DOCKER_UNDOCK 28040
#define IDS_ZRVUI_SOUND_DOCKER_ROLL_UP 28041
#define IDS_ZRVUI_SOUND_DOCKER_ROLL_DOWN 28042
#define IDS_ZRVUI_SOUND_DOCKER_STACK 28043
#define IDS_ZRVUI_SOUND_DOCKER_ADD_GROUP 28044
