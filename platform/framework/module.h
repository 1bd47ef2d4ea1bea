// The resource chain: the modules in which a resource is looked for. First comes the resource handle (the
// executable, unless set), then the extension libraries from the newest to the oldest, with the system ones
// after all others. Any thread may use it.
#pragma once

#include <span>
#include <string_view>

#include "framework/handle.h"
#include "framework/scoped.h"
#include "framework/win32.h"

// What a DLL keeps about itself in order to join the chain.
struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HMODULE hModule = nullptr;
    HMODULE hResource = nullptr;
};

// Fills the record, unless that has been done. Answers FALSE for a null module.
ZRVFW_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& extension, HMODULE module);

// Keeps a DLL's resources in the chain for as long as it lives. The DLL owns it.
class ZRVFW_API CDynLinkLibrary : NonCopyable {
public:
    explicit CDynLinkLibrary(const AFX_EXTENSION_MODULE& extension, BOOL system = FALSE);
    ~CDynLinkLibrary();

    const HMODULE m_hResource;
    const BOOL m_bSystem;
};

// The executable.
ZRVFW_API HINSTANCE AfxGetInstanceHandle();

ZRVFW_API HINSTANCE AfxGetResourceHandle();
// Null goes back to the executable.
ZRVFW_API void AfxSetResourceHandle(HINSTANCE module);

// The first module of the chain that has the resource; the resource handle when none has. For RT_STRING,
// `name` is the ID of the string itself, since modules may share a block of sixteen.
ZRVFW_API HINSTANCE AfxFindResourceHandle(const char* name, const char* type);

// Each of these loads through the chain, and answers null or nothing for a missing resource. Only the low
// 16 bits of an ID count. What comes without an owner lasts as long as its module.
ZRVFW_API UniqueMenu LoadResourceMenu(UINT id);
ZRVFW_API UniqueBitmap LoadResourceBitmap(UINT id);
ZRVFW_API HCURSOR LoadResourceCursor(UINT id);
ZRVFW_API HICON LoadResourceIcon(UINT id);
ZRVFW_API HACCEL LoadResourceAccelerators(UINT id);
ZRVFW_API std::span<const BYTE> LoadResourceBytes(UINT id, const char* type);
// The text as it is stored. LoadResourceString gives it in the ANSI code page.
ZRVFW_API std::wstring_view LoadResourceWideString(UINT id);
