// The bar with the colour menus, the address button, the launcher of the other programs and the macros.
#pragma once

#define IDW_EXTRAS_BAR 535
#define IDS_ADDRESS_PROMPT 536

#define ID_PICK_FILL 34150
#define ID_PICK_OUTLINE 34151
#define ID_HELP_WEB_SITE 34152
#define ID_APP_LAUNCHER 34153
