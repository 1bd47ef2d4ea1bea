// Marks what the internationalisation library exports.
#pragma once

#include "framework/win32.h"

#ifdef ZRVI18N100_EXPORTS
#define ZRVI18N_API __declspec(dllexport)
#else
#define ZRVI18N_API __declspec(dllimport)
#endif
