#include "framework/com.h"

BOOL AfxOleInit() {
    thread_local bool started = false;
    if (!started) started = SUCCEEDED(OleInitialize(nullptr));
    return started;
}
