// The buttons that drop down a menu, and their menus.
#pragma once

#define IDW_MENU_BUTTONS_BAR 530
#define IDR_DROP_DOWN_MENUS 531

// In the order of their menus.
#define ID_DROP_LINE_WIDTH 34100
#define ID_DROP_ORDER 34101
#define ID_DROP_WINDOWS 34102
#define ID_DROP_ZOOM 34103
