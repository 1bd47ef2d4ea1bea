#include "controls/accessible_system.h"

#include <bit>

namespace {

// By its bare name the library could be supplied by the current folder.
HMODULE LoadFromSystemFolder(const char* name) {
    char folder[MAX_PATH];
    const UINT length = GetSystemDirectory(folder, MAX_PATH);
    return length > 0 && length < MAX_PATH ? LoadLibrary(CString(folder) + '\\' + name) : nullptr;
}

template <class Function>
Function* FindFunction(const char* name) {
    static const HMODULE library = LoadFromSystemFolder("OLEACC.DLL");
    return library ? std::bit_cast<Function*>(GetProcAddress(library, name)) : nullptr;
}

template <class Function>
UniqueAccessible AskForClientObject(const char* functionName, HWND window) {
    Function* ask = window && AfxOleInit() ? FindFunction<Function>(functionName) : nullptr;
    void* object = nullptr;
    if (!ask || FAILED(ask(window, OBJID_CLIENT, IID_IAccessible, &object))) return {};
    return UniqueAccessible(static_cast<IAccessible*>(object));
}

}  // namespace

UniqueAccessible GetWindowAccessible(HWND window) {
    return AskForClientObject<decltype(AccessibleObjectFromWindow)>("AccessibleObjectFromWindow", window);
}

UniqueAccessible CreateStandardAccessible(HWND window) {
    return AskForClientObject<decltype(CreateStdAccessibleObject)>("CreateStdAccessibleObject", window);
}

LRESULT AnswerWithAccessible(WPARAM request, IAccessible* object) {
    const auto pack = AfxOleInit() ? FindFunction<decltype(LresultFromObject)>("LresultFromObject") : nullptr;
    const LRESULT answer = pack ? pack(IID_IAccessible, request, object) : 0;
    return FAILED(static_cast<HRESULT>(answer)) ? 0 : answer;
}

BSTR ToBstr(const CString& text) {
    const int length = MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), nullptr, 0);
    const BSTR result = length > 0 ? SysAllocStringLen(nullptr, length) : nullptr;
    if (result) MultiByteToWideChar(CP_ACP, 0, text, text.GetLength(), result, length);
    return result;
}

CString TakeBstr(BSTR text) {
    const UniqueHandle<BSTR, CloseWith<SysFreeString>> owned(text);
    const auto convert = [text](char* buffer, int size) {
        return WideCharToMultiByte(CP_ACP, 0, text, static_cast<int>(SysStringLen(text)), buffer, size,
                                   nullptr, nullptr);
    };
    std::string result(convert(nullptr, 0), '\0');
    convert(result.data(), static_cast<int>(result.size()));
    return result;
}
