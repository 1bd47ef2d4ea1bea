// The user-interface settings that all controls share, and the dialog font with its units.
#pragma once

#include <optional>

#include "controls/api.h"

// Whatever is set here is answered in place of the default or the system's own setting.
struct SettingOverrides {
    std::optional<bool> flatLook;
    std::optional<bool> fullWindowDrag;
    std::optional<bool> largeFonts;
};

ZRVCTL_API SettingOverrides& GetSettingOverrides();

// On by default wherever the shell has the look of Windows 4.
ZRVCTL_API BOOL IsFlatLookEnabled();
ZRVCTL_API BOOL IsFullWindowDragEnabled();
ZRVCTL_API BOOL IsLargeSystemFontEnabled();

class ZRVCTL_API WZrvCtlData {
public:
    // Borrowed. It stays valid when a change of settings brings a new font.
    HFONT GetDialogFont() const;
};

ZRVCTL_API WZrvCtlData* GetZrvCtlData();

// Takes the arguments of WM_SETTINGCHANGE.
ZRVCTL_API void ZRVCTL_OnSettingChange(UINT action, LPARAM section);

ZRVCTL_API float GetHorzPixelsPerDlgUnit();
ZRVCTL_API float GetVertPixelsPerDlgUnit();

// Both round to the nearest, so that whole dialog units survive the way to pixels and back.
ZRVCTL_API int Multiply(int value, float factor);
ZRVCTL_API int Divide(int value, float factor);

// Whether the user is working in this top-level window, or in one that shares its root owner.
ZRVCTL_API BOOL IsActiveAppWindow(HWND window);
