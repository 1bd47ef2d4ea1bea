/*
 * Finds the module behind an address and restates the address as the linker laid it out, which is
 * what debug information refers to. ModuleAt does the lookup for both OurModules and
 * DescribeFrame; DescribeFrame then swaps the base in memory for the one that LinkedBase reads
 * from the module's file.
 */
#include "support/modules.h"

#include <sstream>

#include <psapi.h>

namespace {

// A null handle gives the path of the program itself, which ModuleAt uses for its comparison.
std::string FileOf(HMODULE module) {
    char path[MAX_PATH] = "";
    GetModuleFileName(module, path, MAX_PATH);
    return path;
}

// The system rewrites the header in memory when it moves a module, so only the file knows the addresses
// that its debug information uses.
ULONG_PTR LinkedBase(const LoadedModule& module) {
    // Headers are mapped at the same offsets as in the file, so the field's distance from the
    // module's base is also its position in the file.
    const auto inMemory = reinterpret_cast<const BYTE*>(&module.Headers().OptionalHeader.ImageBase);
    const HFILE file = _lopen(FileOf(reinterpret_cast<HMODULE>(module.base)).c_str(), OF_SHARE_DENY_NONE);
    ULONG_PTR base = 0;
    _llseek(file, inMemory - module.base, FILE_BEGIN);
    _lread(file, &base, sizeof base);
    _lclose(file);
    return base;
}

}  // namespace

const IMAGE_NT_HEADERS& LoadedModule::Headers() const {
    const auto* start = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    return *reinterpret_cast<const IMAGE_NT_HEADERS*>(base + start->e_lfanew);
}

LoadedModule ModuleAt(const void* address) {
    constexpr DWORD kFlags =
        GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    HMODULE module = nullptr;
    if (!address || !GetModuleHandleEx(kFlags, static_cast<const char*>(address), &module)) return {};

    const std::string path = FileOf(module);
    // Counts the folder with its final backslash: for "C:\t\a.dll" it is 5, and the first 5
    // characters are compared with the program's path, ignoring case. A module in a subfolder
    // therefore does not count as ours.
    const size_t nameStart = path.rfind('\\') + 1;
    return {reinterpret_cast<BYTE*>(module), path.substr(nameStart),
            _strnicmp(path.c_str(), FileOf(nullptr).c_str(), nameStart) == 0};
}

std::vector<LoadedModule> OurModules() {
    // Far more than a test program loads; the rest of the array stays null.
    constexpr size_t kMostModules = 256;
    std::vector<HMODULE> handles(kMostModules);
    DWORD size = 0;
    EnumProcessModules(GetCurrentProcess(), handles.data(), handles.size() * sizeof(HMODULE), &size);

    std::vector<LoadedModule> modules;
    for (const HMODULE handle : handles) {
        // The null handles at the end of the array yield an empty LoadedModule, whose isOurs is
        // false, so they drop out here.
        if (LoadedModule module = ModuleAt(handle); module.isOurs) modules.push_back(std::move(module));
    }
    return modules;
}

std::string DescribeFrame(const void* address) {
    const LoadedModule module = ModuleAt(address);
    ULONG_PTR number = reinterpret_cast<ULONG_PTR>(address);
    // With a module linked for 0x400000 but loaded at 0x7000000, the address 0x7001234 becomes
    // 0x401234. The unsigned sum may wrap on the way and still comes out right.
    if (module.base) number += LinkedBase(module) - reinterpret_cast<ULONG_PTR>(module.base);

    std::ostringstream line;
    line << "frame " << (module.base ? module.name : "?") << " 0x" << std::hex << number << '\n';
    return line.str();
}

std::string DescribeCall(const void* returnAddress) {
    // A return address is that of the instruction after the call, which can belong to the next
    // source line. One byte back lies within the call itself.
    return DescribeFrame(static_cast<const BYTE*>(returnAddress) - 1);
}
