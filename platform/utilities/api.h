// Marks what the utility library exports.
#pragma once

#include "framework/win32.h"

#ifdef ZRVUTL100_EXPORTS
#define ZRVUTL_API __declspec(dllexport)
#else
#define ZRVUTL_API __declspec(dllimport)
#endif
