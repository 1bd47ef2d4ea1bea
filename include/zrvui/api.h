// Marks what the library exports.
#pragma once

#include "framework/win32.h"

#ifdef ZRVUI100_EXPORTS
#define ZRVUI_API __declspec(dllexport)
#else
#define ZRVUI_API __declspec(dllimport)
#endif

// For a private function or class that tests reach. The product does not export it.
#ifdef ZRVUI_EXPORT_INTERNALS
#define ZRVUI_INTERNAL ZRVUI_API
#else
#define ZRVUI_INTERNAL
#endif
