// The DLL's entry, which puts the library's resources into the host's chain.
#include <list>

#include "core/config/tracking_store.h"
#include "framework/module.h"
#include "utilities/stock_objects.h"
#include "zrvui/core/ui_data.h"

namespace {

AFX_EXTENSION_MODULE g_extension;
std::list<CDynLinkLibrary> g_chainEntries;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, void* /*reserved*/) {
    if (reason == DLL_PROCESS_ATTACH) {
        AfxInitExtensionModule(g_extension, module);
        g_chainEntries.emplace_back(g_extension, FALSE);
        RegisterTrackingStore();
    } else if (reason == DLL_PROCESS_DETACH) {
        UnregisterTrackingStore();
        CTLCLASS_TerminateSubClassing();
    }
    return TRUE;
}

void ZRVUIInitModule() {
    g_chainEntries.emplace_back(g_extension, TRUE);
}
