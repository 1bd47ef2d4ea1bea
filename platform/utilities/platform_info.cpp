/*
 * Answers which Windows runs from a detection that is made once and kept for the process. The
 * overrides are read again on every query, so setting one takes effect even after the first
 * answer, and clearing it brings the detected value back.
 */
#include "utilities/platform_info.h"

namespace {

OSVERSIONINFO SystemVersion() {
    // The system checks the size in the first field, so it is filled in before the call.
    OSVERSIONINFO version{sizeof version};
    GetVersionEx(&version);
    return version;
}

OperatingSystem DetectSystem() {
    const OSVERSIONINFO version = SystemVersion();
    if (version.dwPlatformId == VER_PLATFORM_WIN32_NT) {
        return version.dwMajorVersion < 5 ? OperatingSystem::WindowsNT : OperatingSystem::Windows2000;
    }
    return version.dwMinorVersion < 10 ? OperatingSystem::Windows95 : OperatingSystem::Windows98;
}

}  // namespace

PlatformOverrides& GetPlatformOverrides() {
    static PlatformOverrides overrides;
    return overrides;
}

OperatingSystem UTLGetOperatingSystem() {
    static const OperatingSystem detected = DetectSystem();
    return GetPlatformOverrides().system.value_or(detected);
}

BOOL UTLIsPlatformNT() {
    const OperatingSystem system = UTLGetOperatingSystem();
    return system == OperatingSystem::WindowsNT || system == OperatingSystem::Windows2000;
}

BOOL UTLIsPlatformWin95() {
    return !UTLIsPlatformNT();
}

BOOL UTLIsUIShell() {
    static const bool detected = SystemVersion().dwMajorVersion >= 4;
    return GetPlatformOverrides().uiShell.value_or(detected);
}
