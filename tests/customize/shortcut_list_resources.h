// The resources of the shortcut list's tests, beside those of the shortcut page's that they also use.
#pragma once

#define IDR_SCK_LIST_MANY_KEYS 4705
