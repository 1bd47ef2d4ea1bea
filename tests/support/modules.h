// The project's own modules, as they lie in the memory of a test program.
#pragma once

#include <string>
#include <vector>

#include "framework/win32.h"

struct LoadedModule {
    BYTE* base = nullptr;
    std::string name;
    // Whether its file lies beside the program, unlike the system's modules.
    bool isOurs = false;

    const IMAGE_NT_HEADERS& Headers() const;
};

// The module that holds the address; its base is null if there is none.
LoadedModule ModuleAt(const void* address);
std::vector<LoadedModule> OurModules();

// A line of output for a place in the code, which scripts/test turns into function, file and line.
std::string DescribeFrame(const void* address);
// The same for the call that returns to the address.
std::string DescribeCall(const void* returnAddress);
