#include "framework/thread_state.h"

namespace {

DWORD StateSlot() {
    static const DWORD slot = TlsAlloc();
    return slot;
}

ThreadState* ExistingState() {
    return static_cast<ThreadState*>(TlsGetValue(StateSlot()));
}

}  // namespace

void ThreadState::DeleteTemporaries() {
    for (const auto& [handle, window] : temporaryWindows) window->m_hWnd = nullptr;
    for (const auto& [handle, menu] : temporaryMenus) menu->Detach();
    temporaryWindows.clear();
    temporaryMenus.clear();
}

ThreadState& CurrentThreadState() {
    if (!ExistingState()) TlsSetValue(StateSlot(), new ThreadState);
    return *ExistingState();
}

// The last thread keeps its state to the end, for the sake of static objects that still have windows.
extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_THREAD_DETACH) {
        delete ExistingState();
        TlsSetValue(StateSlot(), nullptr);
    }
    return TRUE;
}
