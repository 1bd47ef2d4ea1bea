// Single settings. They go to the host's workspace manager if it has one, and otherwise to the INI file
// `file`, which is the UI INI file when null.
#pragma once

#include "framework/win32.h"
#include "zrvui/api.h"

ZRVUI_INTERNAL int GetUIProfileInt(const char* section, const char* key, int defaultValue,
                                   const char* file = nullptr);
ZRVUI_INTERNAL BOOL WriteUIProfileInt(const char* section, const char* key, int value,
                                      const char* file = nullptr);

// Cuts the value to fit. Returns the workspace manager's status if there is one, and otherwise the length.
ZRVUI_INTERNAL int GetUIProfileString(const char* section, const char* key, const char* defaultValue,
                                      char* buffer, int size, const char* file = nullptr);
// A null value removes the key.
ZRVUI_INTERNAL BOOL WriteUIProfileString(const char* section, const char* key, const char* value,
                                         const char* file = nullptr);

// Fills the buffer with zero-terminated names and a closing zero. Returns the number of characters, which is
// at least `size` - 2 when they did not all fit.
ZRVUI_INTERNAL DWORD GetUIProfileSectionNames(char* buffer, DWORD size, const char* file = nullptr);
