// Marks what the control library exports.
#pragma once

#include "framework/win32.h"

#ifdef ZRVCTL100_EXPORTS
#define ZRVCTL_API __declspec(dllexport)
#else
#define ZRVCTL_API __declspec(dllimport)
#endif
