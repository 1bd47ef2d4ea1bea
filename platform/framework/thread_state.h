// What the framework keeps for each thread. Private to the framework.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "framework/window.h"

class CWinThread;

struct ThreadState {
    CWinThread* thread = nullptr;
    const MSG* currentMessage = nullptr;
    WindowCreationHook* creationHook = nullptr;
    int loopDepth = 0;
    bool focusHasLeft = false;  // One of the windows has lost the focus since the last idle pass.

    std::unordered_map<HWND, CWnd*> windows;
    // Outlives the window's object when somebody subclassed the window after us.
    std::unordered_map<HWND, WNDPROC> superProcs;

    std::unordered_map<HWND, std::unique_ptr<CWnd>> temporaryWindows;
    std::unordered_map<HMENU, std::unique_ptr<CMenu>> temporaryMenus;
    // The objects whose menus are being tracked, the innermost last.
    std::vector<CMenu*> trackingMenus;

    ~ThreadState() { DeleteTemporaries(); }
    void DeleteTemporaries();
};

ThreadState& CurrentThreadState();
