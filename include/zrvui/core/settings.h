// The library-wide switches for tips, and the changes of the system's settings that the host passes on.
#pragma once

#include "framework/win32.h"
#include "zrvui/api.h"

// Bars, dockers and menus show tips only while this is on, as it is at first.
ZRVUI_API void ZRVUIEnableToolTips(int enable);
ZRVUI_API int ZRVUIIsToolTipsEnabled();

// The width of a tip is set in average characters (39 at first) and read in pixels.
ZRVUI_API void ZRVUISetTipWidth(int characters);
ZRVUI_API int ZRVUIGetTipWidth();

// The host calls this on WM_SYSCOLORCHANGE.
ZRVUI_API void ZRVUI_OnSysColorChange();

// Takes the two parameters of WM_SETTINGCHANGE. Broadcasting that message to the toolbars calls it.
ZRVUI_API void ZRVUI_OnSettingChange(UINT flags, LONG_PTR section);
