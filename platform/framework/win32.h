// The system's headers, configured once. Every header of the project reaches them through this one, so
// that the ANSI name macros (GetWindowText and its kind) rename a member alike in every file.
#pragma once

#ifdef UNICODE
#error "ZRVUI is an ANSI/multibyte library: build without UNICODE."
#endif

#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif

#include <windows.h>

#include <commctrl.h>

#ifdef ZRVFW100_EXPORTS
#define ZRVFW_API __declspec(dllexport)
#else
#define ZRVFW_API __declspec(dllimport)
#endif
