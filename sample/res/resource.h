// The IDs of the application's own resources and commands. The library's begin at 23000 and at 43000.
#pragma once

#include "framework/ids.h"

// Menus, with the icons, keys and strings that go with them
#define IDR_MAINFRAME 128
#define IDR_DRAWING 129
#define IDR_MASTER_MENU 130
#define IDR_CONTEXT_MENUS 131

// Key tables. A table's ID is also that of its name.
#define IDR_MAIN_KEYS 140
#define IDR_SELECTION_KEYS 141

// Factory images
#define IDR_FACTORY_MENUS 150
#define IDR_FACTORY_SINGLE_MENUS 151
#define IDR_FACTORY_MENUS_500 152

// Dialogs and their controls
#define IDD_ABOUT 200
#define IDD_TEXT 201
#define IDC_TEXT 1000

// The dockers' dialogs, in the order of their docker IDs
#define IDD_DOCKER_TOOLS 210
#define IDD_DOCKER_ZOOM 211
#define IDD_DOCKER_GRID 212
#define IDD_DOCKER_FILL 213
#define IDD_DOCKER_OUTLINE 214
#define IDD_DOCKER_ARRANGE 215
#define IDD_DOCKER_NOTES 216
#define IDC_NOTES 1001

// Strings
#define IDS_STARTER_TITLE 300
#define IDS_NO_RECENT_FILES 301
#define IDS_CUSTOMIZE_CAPTION 302

// The application modes. A mode's ID is also that of its name.
#define IDS_MODE_NOTHING_SELECTED 400
#define IDS_MODE_SHAPE_SELECTED 401
#define IDS_MODE_TEXT_SELECTED 402
#define IDS_MODE_DRAWING 403

// Each topic in res/bars/ has ten numbers from 500 up for its bars and, for new commands, a hundred from
// 34000.

// Commands. Workspaces store these numbers, and the code relies on the order within each group.
#define ID_EDIT_DUPLICATE 33000
#define ID_EDIT_TEXT 33001

#define ID_VIEW_ZOOM_IN 33100
#define ID_VIEW_ZOOM_OUT 33101
#define ID_VIEW_ZOOM_ACTUAL 33102
#define ID_VIEW_ZOOM_FIT 33103
#define ID_VIEW_GRID 33104
#define ID_VIEW_SNAP 33105
#define ID_VIEW_STATUS_BAR 33106
// One for each docker, in the order of their IDs.
#define ID_VIEW_DOCKER_TOOLS 33110
#define ID_VIEW_DOCKER_ZOOM 33111
#define ID_VIEW_DOCKER_GRID 33112
#define ID_VIEW_DOCKER_FILL 33113
#define ID_VIEW_DOCKER_OUTLINE 33114
#define ID_VIEW_DOCKER_ARRANGE 33115
#define ID_VIEW_DOCKER_NOTES 33116
#define ID_VIEW_DOCKER_FIRST ID_VIEW_DOCKER_TOOLS
#define ID_VIEW_DOCKER_LAST ID_VIEW_DOCKER_NOTES
#define ID_VIEW_PALETTES 33107
#define ID_VIEW_BAR_FIRST 33150
#define ID_VIEW_BAR_LAST 33199

#define ID_TOOL_PICK 33200
#define ID_TOOL_RECTANGLE 33201
#define ID_TOOL_ELLIPSE 33202
#define ID_TOOL_TRIANGLE 33203
#define ID_TOOL_STAR 33204
#define ID_TOOL_LINE 33205
#define ID_TOOL_TEXT 33206
#define ID_TOOLS_TIDY_UP 33250
#define ID_TOOLS_CHECK_PAGE 33251

#define ID_FILL_NONE 33300
#define ID_FILL_BLACK 33301
#define ID_FILL_WHITE 33302
#define ID_FILL_RED 33303
#define ID_FILL_ORANGE 33304
#define ID_FILL_YELLOW 33305
#define ID_FILL_GREEN 33306
#define ID_FILL_BLUE 33307
#define ID_FILL_VIOLET 33308

#define ID_OUTLINE_NONE 33400
#define ID_OUTLINE_BLACK 33401
#define ID_OUTLINE_WHITE 33402
#define ID_OUTLINE_RED 33403
#define ID_OUTLINE_ORANGE 33404
#define ID_OUTLINE_YELLOW 33405
#define ID_OUTLINE_GREEN 33406
#define ID_OUTLINE_BLUE 33407
#define ID_OUTLINE_VIOLET 33408

#define ID_LINE_THIN 33500
#define ID_LINE_MEDIUM 33501
#define ID_LINE_THICK 33502
#define ID_LINE_HEAVY 33503

#define ID_ARRANGE_TO_FRONT 33600
#define ID_ARRANGE_FORWARD 33601
#define ID_ARRANGE_BACKWARD 33602
#define ID_ARRANGE_TO_BACK 33603

#define ID_MACRO_REPEAT 33700

// Handed out by the library to macros and other dynamic commands.
#define ID_DYNAMIC_FIRST 40000
#define ID_DYNAMIC_LAST 40999
