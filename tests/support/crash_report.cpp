#include "support/crash_report.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "support/modules.h"

namespace {

void PrintCallsAndExit() {
    void* calls[40];
    for (const void* call : std::span(calls, CaptureStackBackTrace(1, std::size(calls), calls, nullptr))) {
        if (ModuleAt(call).isOurs) std::fputs(DescribeCall(call).c_str(), stdout);
    }
    std::fflush(nullptr);
    TerminateProcess(GetCurrentProcess(), EXIT_FAILURE);
}

// Null for whatever a program may catch and survive, such as a C++ exception.
const char* FaultName(DWORD code) {
    switch (code) {
        case EXCEPTION_ACCESS_VIOLATION: return "access violation";
        case EXCEPTION_ILLEGAL_INSTRUCTION: return "undefined behaviour";
        case EXCEPTION_INT_DIVIDE_BY_ZERO: return "division by zero";
        case EXCEPTION_STACK_OVERFLOW: return "stack overflow";
        default: return nullptr;
    }
}

// lstrlen, IsBadReadPtr and their kind try a pointer, and catch the fault themselves.
bool IsProbe(const void* address) {
    return ModuleAt(address).name.starts_with("kernel");
}

LONG CALLBACK OnException(EXCEPTION_POINTERS* exception) {
    const EXCEPTION_RECORD& record = *exception->ExceptionRecord;
    const char* fault = FaultName(record.ExceptionCode);
    if (!fault || IsProbe(record.ExceptionAddress)) return EXCEPTION_CONTINUE_SEARCH;

    std::printf("\nCrash: %s\n", fault);
    std::fflush(stdout);
    std::fputs(DescribeFrame(record.ExceptionAddress).c_str(), stdout);
    std::puts("Calls:");
    PrintCallsAndExit();
    return EXCEPTION_CONTINUE_SEARCH;
}

void OnAbort(int) {
    std::puts("\nCrash: aborted");
    PrintCallsAndExit();
}

}  // namespace

void ReportCrashes() {
    AddVectoredExceptionHandler(TRUE, OnException);
    std::signal(SIGABRT, OnAbort);
}
