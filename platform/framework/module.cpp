/*
 * Finds resources in the program and in the extension DLLs that have joined its chain. Each
 * CDynLinkLibrary enters itself in g_libraries and leaves when destroyed. AfxFindResourceHandle
 * asks the module of AfxGetResourceHandle first and then the libraries in order, and the loaders
 * load from the module it answers.
 */
#include "framework/module.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

// Null stands for the program's own module.
std::atomic<HINSTANCE> g_resourceHandle;

std::mutex g_librariesLock;
std::vector<const CDynLinkLibrary*> g_libraries;  // In the order of searching.

// A copy, so that the lock is not held while the system is called: DLLs join the chain under the loader's
// lock.
std::vector<HINSTANCE> ChainModules() {
    std::vector<HINSTANCE> modules{AfxGetResourceHandle()};
    const std::scoped_lock lock(g_librariesLock);
    for (const CDynLinkLibrary* library : g_libraries) modules.push_back(library->m_hResource);
    return modules;
}

std::wstring_view StringOfModule(HINSTANCE module, WORD id) {
    // With no room given, the system answers a pointer to the stored text.
    const wchar_t* text = nullptr;
    const int length = LoadStringW(module, id, reinterpret_cast<wchar_t*>(&text), 0);
    // Stored strings carry a length and need no terminator, so the view must be built from the
    // length.
    return length > 0 ? std::wstring_view(text, length) : std::wstring_view();
}

bool HasResource(HINSTANCE module, const char* name, const char* type) {
    // Strings are stored in blocks of 16, and FindResource knows only the blocks, so the string
    // itself is looked up. An empty one counts as absent and the search goes on.
    if (type == RT_STRING) return !StringOfModule(module, LOWORD(name)).empty();
    return FindResource(module, name, type) != nullptr;
}

// Calls one of the system's loaders on the module that has the resource.
auto LoadThroughChain(auto load, UINT id, const char* type) {
    const char* name = MAKEINTRESOURCE(id);
    return load(AfxFindResourceHandle(name, type), name);
}

}  // namespace

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& extension, HMODULE module) {
    if (!module) return FALSE;
    // A second call leaves the structure alone, including a resource handle changed since the
    // first.
    if (!extension.bInitialized) extension = {.bInitialized = TRUE, .hModule = module, .hResource = module};
    return TRUE;
}

CDynLinkLibrary::CDynLinkLibrary(const AFX_EXTENSION_MODULE& extension, BOOL system)
    : m_hResource(extension.hResource), m_bSystem(system) {
    const std::scoped_lock lock(g_librariesLock);
    // Ordinary libraries come before system ones, and within each group the newest is first. With
    // A ordinary and S system, adding ordinary B gives B, A, S; adding system T then gives B, A,
    // T, S.
    const auto place =
        system ? std::ranges::find_if(g_libraries, &CDynLinkLibrary::m_bSystem) : g_libraries.begin();
    g_libraries.insert(place, this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    const std::scoped_lock lock(g_librariesLock);
    // The list holds bare pointers, so an object must leave it before its memory goes.
    std::erase(g_libraries, this);
}

HINSTANCE AfxGetInstanceHandle() {
    return GetModuleHandle(nullptr);
}

HINSTANCE AfxGetResourceHandle() {
    const HINSTANCE module = g_resourceHandle;
    return module ? module : AfxGetInstanceHandle();
}

void AfxSetResourceHandle(HINSTANCE module) {
    g_resourceHandle = module;
}

HINSTANCE AfxFindResourceHandle(const char* name, const char* type) {
    for (const HINSTANCE module : ChainModules()) {
        if (HasResource(module, name, type)) return module;
    }
    // With no match the default module is answered, where the caller's own load then fails in the
    // usual way.
    return AfxGetResourceHandle();
}

UniqueMenu LoadResourceMenu(UINT id) {
    return UniqueMenu(LoadThroughChain(LoadMenu, id, RT_MENU));
}

UniqueBitmap LoadResourceBitmap(UINT id) {
    return UniqueBitmap(LoadThroughChain(LoadBitmap, id, RT_BITMAP));
}

HCURSOR LoadResourceCursor(UINT id) {
    // LoadCursor and LoadIcon answer shared handles, which must not be destroyed, so these two
    // return no owning type. They look for the group resource, not for its single images.
    return LoadThroughChain(LoadCursor, id, RT_GROUP_CURSOR);
}

HICON LoadResourceIcon(UINT id) {
    return LoadThroughChain(LoadIcon, id, RT_GROUP_ICON);
}

HACCEL LoadResourceAccelerators(UINT id) {
    return LoadThroughChain(LoadAccelerators, id, RT_ACCELERATOR);
}

std::span<const BYTE> LoadResourceBytes(UINT id, const char* type) {
    const HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCE(id), type);
    const HRSRC resource = FindResource(module, MAKEINTRESOURCE(id), type);
    const void* bytes = resource ? LockResource(LoadResource(module, resource)) : nullptr;
    if (!bytes) return {};
    // The bytes lie in the module itself and are not copied, so the span holds only while the
    // module stays loaded.
    return {static_cast<const BYTE*>(bytes), SizeofResource(module, resource)};
}

std::wstring_view LoadResourceWideString(UINT id) {
    return StringOfModule(AfxFindResourceHandle(MAKEINTRESOURCE(id), RT_STRING), LOWORD(id));
}
