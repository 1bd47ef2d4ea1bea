// The resources that the command core takes from its host. Resource scripts can include this file.
#pragma once

// The resource type of a factory default: the complete image of a configuration file.
#define RT_ZRVUI_CONFIG 0x5A00

// Errors of the configuration files. Each is a format that takes the subject: a file or a type of file.
#define IDS_ZRVUI_CONFIG_CANNOT_OPEN 23057
#define IDS_ZRVUI_CONFIG_BAD_HEADER 23058
#define IDS_ZRVUI_CONFIG_READ_ONLY 23059
#define IDS_ZRVUI_CONFIG_DAMAGED 23060

// The sentences that close those errors, and the captions of their boxes.
#define IDS_ZRVUI_CONFIG_NOT_LOADED 23061
#define IDS_ZRVUI_CONFIG_LOADED_READ_ONLY 23062
#define IDS_ZRVUI_CONFIG_NOT_SAVED 23063
#define IDS_ZRVUI_CONFIG_LOAD_CAPTION 23064
#define IDS_ZRVUI_CONFIG_SAVE_CAPTION 23065

// A format that makes a subject of a file's path.
#define IDS_ZRVUI_CONFIG_FILE_SUBJECT 23066

// The texts that stand for a separator and for the contents of an empty menu, in the menu file and on the
// menus page. They must differ from each other and from every real menu text.
#define IDS_ZRVUI_SEPARATOR_MARKER 23068
#define IDS_ZRVUI_EMPTY_MENU_MARKER 23069

// Names of the main menu's popups, without mnemonics. All but the Window popup stay while no document is
// open.
#define IDS_ZRVUI_FILE_POPUP 23073
#define IDS_ZRVUI_NO_DOCUMENT_POPUP_1 23074
#define IDS_ZRVUI_NO_DOCUMENT_POPUP_2 23075
#define IDS_ZRVUI_WINDOW_POPUP 23076
#define IDS_ZRVUI_HELP_POPUP 23077

// What Save and Save As are called in an embedded document's menu.
#define IDS_ZRVUI_UPDATE_ITEM 23185
#define IDS_ZRVUI_SAVE_COPY_AS_ITEM 23186

// Formats that take the names of a dynamic command's category and of the command, in that order.
#define IDS_ZRVUI_COMMAND_UNAVAILABLE 23181
#define IDS_ZRVUI_COMMAND_UNAVAILABLE_HELP 23182
#define IDS_ZRVUI_ASK_REMOVE_COMMAND 23216

// What a multi-document template's base class loads in place of the template's own resources. Optional.
#define IDR_ZRVUI_TEMPLATE_BASE 23202

// The resource type of a table of default shortcuts; see KeyTableWord. Its ID is the table's.
#define RT_ZRVUI_KEY_TABLE 0x5A01

// The names of the keys.
#define IDS_ZRVUI_KEY_CLEAR 23101
#define IDS_ZRVUI_KEY_PRINT_SCREEN 23102
#define IDS_ZRVUI_KEY_NUM_LOCK 23103
#define IDS_ZRVUI_KEY_SCROLL_LOCK 23104
#define IDS_ZRVUI_KEY_CTRL 23105
#define IDS_ZRVUI_KEY_SHIFT 23106
#define IDS_ZRVUI_KEY_ALT 23107
#define IDS_ZRVUI_KEY_BACKSPACE 23108
#define IDS_ZRVUI_KEY_TAB 23109
#define IDS_ZRVUI_KEY_ENTER 23110
#define IDS_ZRVUI_KEY_PAUSE 23111
#define IDS_ZRVUI_KEY_CAPS_LOCK 23112
#define IDS_ZRVUI_KEY_ESC 23113
#define IDS_ZRVUI_KEY_SPACE 23114
#define IDS_ZRVUI_KEY_PAGE_UP 23115
#define IDS_ZRVUI_KEY_PAGE_DOWN 23116
#define IDS_ZRVUI_KEY_END 23117
#define IDS_ZRVUI_KEY_HOME 23118
#define IDS_ZRVUI_KEY_LEFT 23119
#define IDS_ZRVUI_KEY_RIGHT 23120
#define IDS_ZRVUI_KEY_UP 23121
#define IDS_ZRVUI_KEY_DOWN 23122
#define IDS_ZRVUI_KEY_INSERT 23123
#define IDS_ZRVUI_KEY_DELETE 23124
#define IDS_ZRVUI_KEY_F1 23125  // F2 to F24 follow.
#define IDS_ZRVUI_KEY_MULTIPLY 23149
#define IDS_ZRVUI_KEY_ADD 23150
#define IDS_ZRVUI_KEY_SUBTRACT 23151
#define IDS_ZRVUI_KEY_DECIMAL 23152
#define IDS_ZRVUI_KEY_DIVIDE 23153
#define IDS_ZRVUI_KEY_NUMPAD0 23154  // The numeric pad's 1 to 9 follow.

// The questions about the shortcut file, of which the first is a format that takes its path, and the filter
// of its file dialog.
#define IDS_ZRVUI_SHORTCUTS_CAPTION 23206
#define IDS_ZRVUI_ASK_SAVE_SHORTCUTS 23207
#define IDS_ZRVUI_ASK_RESET_SHORTCUTS 23208
#define IDS_ZRVUI_SHORTCUT_FILE_FILTER 23209
