// The host's resources for the list of every shortcut: its dialog, the controls the library finds in it, and
// its texts.
#pragma once

#define IDD_ZRVUI_SHORTCUT_LIST 23053
#define IDC_SCK_LIST_GRID 1092  // A WCtrlContainerList.
#define IDC_SCK_LIST_PRINT 1093
#define IDC_SCK_LIST_EXPORT 1094

// The column titles, separated by line feeds: command, table, keys, description.
#define IDS_ZRVUI_SCK_LIST_TITLES 23210
// The printed list's title, and the caption of the question about landscape.
#define IDS_ZRVUI_SCK_PRINT_TITLE 23211
// The foot of a printed page: a format that takes the page number.
#define IDS_ZRVUI_SCK_PRINT_PAGE 23212
// Asked when the printer is set to portrait: Yes turns the pages to landscape.
#define IDS_ZRVUI_SCK_PRINT_LANDSCAPE 23213
