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
