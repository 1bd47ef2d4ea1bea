// The resources and commands that the toolbars share with their host. Resource scripts can include this file.
#pragma once

// The name of a new bar, before its number.
#define IDS_ZRVUI_NEW_BAR_NAME 23048
// A format that takes the names of a property bar and of the application mode, in that order. A mode's name
// is the string whose ID is the mode's.
#define IDS_ZRVUI_PROPERTY_BAR_CAPTION 23197

// The one entry of a floating frame's system menu that closes it.
#define IDS_ZRVUI_HIDE 23040

// What the sound events are called in the control panel.
#define IDS_ZRVUI_SOUND_TOOLBAR_DOCK 23175
#define IDS_ZRVUI_SOUND_TOOLBAR_UNDOCK 23176
#define IDS_ZRVUI_SOUND_TOOLBAR_FLYOUT 23177
#define IDS_ZRVUI_SOUND_TOOLBAR_FLYIN 23178

// Entries of the bars' context menu. The host's update handlers decide whether they are available.
#define ID_ZRVUI_CUSTOMIZE 43099
#define ID_ZRVUI_TOOLBAR_LIST 43147
// The entry for help on an item, which the library carries out.
#define ID_ZRVUI_WHATS_THIS 43082
// Their texts. The list's has two lines: for the top of the menu, and for the end of a menu that is too short
// for all the bars. With one line the entry is left out.
#define IDS_ZRVUI_MENU_TOOLBAR_LIST 23047
#define IDS_ZRVUI_MENU_CUSTOMIZE 23180
#define IDS_ZRVUI_MENU_WHATS_THIS 23167

// The library's own: the name of the toolbar category, and a format for the help text of its commands.
#define IDS_ZRVUI_ALL_TOOLBARS 28031
#define IDS_ZRVUI_SHOW_TOOLBAR_HELP 28032

// The status bar's name, and the two verbs that its context menu puts before that name.
#define IDS_ZRVUI_STATUS_BAR_NAME 23214
#define IDS_ZRVUI_STATUS_HIDE 23215
#define IDS_ZRVUI_RESET 23052

// The status bar's context menu: the first popup of the resource. It also has ID_ZRVUI_CUSTOMIZE.
#define IDR_ZRVUI_STATUS_MENU 23046
#define ID_ZRVUI_STATUS_RESET 23052
#define ID_ZRVUI_STATUS_HIDE 43107
#define ID_ZRVUI_STATUS_ONE_LINE 43126
#define ID_ZRVUI_STATUS_TWO_LINES 43127
#define ID_ZRVUI_STATUS_TOP 43128
#define ID_ZRVUI_STATUS_BOTTOM 43129

// The texts that the flags of a progress region choose.
#define IDS_ZRVUI_PROGRESS_FIRST_TITLE 23164
#define IDS_ZRVUI_PROGRESS_SECOND_TITLE 23165
#define IDS_ZRVUI_PROGRESS_LABEL 23179

// The second set of button images, for a host that names none: grids of 24 and of 16 pixels.
#define IDB_ZRVUI_LARGE_BUTTONS 23042
#define IDB_ZRVUI_SMALL_BUTTONS 23043

// The cursors of an item that is dragged a little beside itself.
#define IDC_ZRVUI_SHIFT_RIGHT 23041
#define IDC_ZRVUI_SHIFT_LEFT 23042
#define IDC_ZRVUI_SHIFT_UP 23043
#define IDC_ZRVUI_SHIFT_DOWN 23044

// A button's context menu in customise mode: the first popup of the resource, and its entries.
#define IDR_ZRVUI_BUTTON_MENU 23047
#define ID_ZRVUI_BUTTON_EDIT 23048
#define ID_ZRVUI_BUTTON_TEXT_ONLY 23058
#define ID_ZRVUI_BUTTON_IMAGE_ONLY 23059
#define ID_ZRVUI_BUTTON_BAR_STYLE 23060

// The button property sheet: its caption, and the page with its controls.
#define IDS_ZRVUI_BUTTON_PROPERTIES 23196
#define IDD_ZRVUI_BUTTON_EDITOR 23044
#define IDC_ZRVUI_EDITOR_LEFT_PALETTE 1053
#define IDC_ZRVUI_EDITOR_RIGHT_PALETTE 1054
#define IDC_ZRVUI_EDITOR_HSCROLL 1055
#define IDC_ZRVUI_EDITOR_VSCROLL 1056
#define IDC_ZRVUI_EDITOR_RESET 1057
#define IDC_ZRVUI_EDITOR_PIXELS 1058  // a static that the editor window replaces
#define IDC_ZRVUI_EDITOR_TEXT_MODE 1059
#define IDC_ZRVUI_EDITOR_TEXT 1060
#define IDC_ZRVUI_EDITOR_IMAGE_MODE 1061
#define IDC_ZRVUI_EDITOR_PREVIEW 1062
// Two labels that stand in for the mode buttons on a bar that shows text below images, with their texts.
#define IDC_ZRVUI_EDITOR_TEXT_LABEL 1063
#define IDC_ZRVUI_EDITOR_IMAGE_LABEL 1064
#define IDS_ZRVUI_EDITOR_IMAGE_LABEL 23204
#define IDS_ZRVUI_EDITOR_TEXT_LABEL 23205
// The editor's context menu: the first popup of the resource, and its entries.
#define IDR_ZRVUI_EDITOR_MENU 23051
#define ID_ZRVUI_EDITOR_UNDO 100
#define ID_ZRVUI_EDITOR_REDO 101
#define ID_ZRVUI_EDITOR_COPY 102
#define ID_ZRVUI_EDITOR_PASTE 103
#define ID_ZRVUI_EDITOR_CLEAR 104
// Each holds a caption, a line feed and the text.
#define IDS_ZRVUI_EDITOR_CLEAR_CHANGED 23188
#define IDS_ZRVUI_EDITOR_COPY_FAILED 23189
#define IDS_ZRVUI_EDITOR_PASTE_CHANGED 23190
#define IDS_ZRVUI_EDITOR_NOTHING_TO_PASTE 23191
#define IDS_ZRVUI_EDITOR_RESET 23192
#define IDS_ZRVUI_EDITOR_VERY_LARGE 23193
#define IDS_ZRVUI_EDITOR_LARGE 23194
#define IDS_ZRVUI_EDITOR_BAD_FILE 23195
