#include "support/leak_check.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

#include "support/modules.h"
#include "support/static_reach.h"

namespace {

enum class Kind { GdiObject, Menu };

struct Origin {
    Kind kind;
    const void* caller;
};

// The handles are kept inverted, or this static record would itself make every object look like a cache.
class Record {
public:
    void Add(const void* handle, Origin origin) {
        const std::lock_guard lock(m_mutex);
        m_origins[~reinterpret_cast<UINT_PTR>(handle)] = origin;
    }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_origins.clear();
    }

    void Remove(const void* handle) {
        const std::lock_guard lock(m_mutex);
        m_origins.erase(~reinterpret_cast<UINT_PTR>(handle));
    }

    std::map<void*, Origin> List() {
        const std::lock_guard lock(m_mutex);
        std::map<void*, Origin> origins;
        for (const auto& [key, origin] : m_origins) origins.emplace(reinterpret_cast<void*>(~key), origin);
        return origins;
    }

private:
    std::mutex m_mutex;
    std::map<UINT_PTR, Origin> m_origins;
};

Record* g_record = nullptr;

void NoteCreation(HGDIOBJ object, const void* caller) {
    if (GetObjectType(object)) g_record->Add(object, {Kind::GdiObject, caller});
}

// A submenu that is taken out of a loaded menu outlives it.
void NoteCreation(HMENU menu, const void* caller) {
    if (!menu) return;
    g_record->Add(menu, {Kind::Menu, caller});
    for (int i = 0; i < GetMenuItemCount(menu); ++i) NoteCreation(GetSubMenu(menu, i), caller);
}

template <auto Function, class Type = decltype(Function)>
struct Spy;

// Stands in for a function of the system in the import tables.
template <auto Function, class Result, class... Arguments>
struct Spy<Function, Result(WINAPI*)(Arguments...)> {
    static inline Result(WINAPI* original)(Arguments...) = nullptr;

    static Result WINAPI Call(Arguments... arguments) {
        if constexpr (std::is_pointer_v<Result>) {
            const Result handle = original(arguments...);
            if (g_record) NoteCreation(handle, __builtin_return_address(0));
            return handle;
        } else {
            // The value of a deleted handle comes back later, perhaps for one of Wine's own objects.
            if (g_record) g_record->Remove(arguments...);
            return original(arguments...);
        }
    }
};

using Replacements = std::map<void*, void*>;

template <auto... Functions>
Replacements SpyOn() {
    return {{reinterpret_cast<void*>(Spy<Functions>::original = Functions),
             reinterpret_cast<void*>(&Spy<Functions>::Call)}...};
}

// The linker does not align the import tables.
struct [[gnu::packed]] ImportSlot {
    void* function;
};

void ReplaceImports(const LoadedModule& module, const Replacements& replacements) {
    const auto& directory = module.Headers().OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    const auto* import = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(module.base + directory.VirtualAddress);
    for (; import->Name; ++import) {
        auto* slot = reinterpret_cast<ImportSlot*>(module.base + import->FirstThunk);
        for (; void* function = slot->function; ++slot) {
            if (replacements.contains(function)) slot->function = replacements.at(function);
        }
    }
}

void InstallSpies() {
    const Replacements replacements =
        SpyOn<CreateBitmap, CreateBitmapIndirect, CreateCompatibleBitmap, CreateDIBitmap, CreateDIBSection,
              LoadBitmapA, LoadImageA, CopyImage, CreateSolidBrush, CreateHatchBrush, CreatePatternBrush,
              CreateBrushIndirect, CreateDIBPatternBrushPt, CreatePen, CreatePenIndirect, ExtCreatePen,
              CreateFontA, CreateFontIndirectA, CreateFontIndirectW, CreatePalette, CreateHalftonePalette,
              CreateRectRgn, CreateRectRgnIndirect, CreateRoundRectRgn, CreateEllipticRgn, CreatePolygonRgn,
              CreateCompatibleDC, CreateDCA, CreateMenu, CreatePopupMenu, LoadMenuA, LoadMenuIndirectA,
              DeleteObject, DeleteDC>();
    for (const LoadedModule& module : OurModules()) ReplaceImports(module, replacements);
}

void AddLeakedHandles(std::vector<std::string>& leaks) {
    const std::map<void*, Origin> origins = g_record->List();
    std::set<const void*> objects;
    for (const auto& [handle, origin] : origins) {
        if (origin.kind == Kind::GdiObject && GetObjectType(handle)) objects.insert(handle);
        if (origin.kind == Kind::Menu && IsMenu(static_cast<HMENU>(handle)))
            leaks.push_back("a menu, made at\n" + DescribeCall(origin.caller));
    }
    if (objects.empty()) return;

    const std::set<const void*> cached = FindHeldByStatics(objects);
    for (const auto& [handle, origin] : origins) {
        if (objects.contains(handle) && !cached.contains(handle))
            leaks.push_back("a GDI object, made at\n" + DescribeCall(origin.caller));
    }
}

// The system makes these for a thread or a process when it needs them, and keeps them.
bool IsSystemHelper(std::string_view windowClass) {
    return windowClass == "IME" || windowClass == "CLIPBRDWNDCLASS" ||
           windowClass.starts_with("OleMainThread") || windowClass.starts_with("Wine") ||
           windowClass.starts_with("__wine");
}

void AddLeakedWindows(HWND parent, std::vector<std::string>& leaks) {
    HWND window = nullptr;
    while ((window = FindWindowEx(parent, window, nullptr, nullptr))) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != GetCurrentProcessId()) continue;

        char windowClass[100] = "";
        char title[100] = "";
        GetClassName(window, windowClass, sizeof windowClass);
        if (IsSystemHelper(windowClass)) continue;
        GetWindowText(window, title, sizeof title);
        leaks.push_back(std::string("a window of class ") + windowClass + ", titled \"" + title + "\"\n");
    }
}

}  // namespace

LeakCheck::LeakCheck() {
    static bool hasSpies = false;
    if (!std::exchange(hasSpies, true)) InstallSpies();
    static Record record;
    record.Clear();
    g_record = &record;
}

LeakCheck::~LeakCheck() {
    g_record = nullptr;
}

std::vector<std::string> LeakCheck::FindLeaks() const {
    std::vector<std::string> leaks;
    AddLeakedWindows(nullptr, leaks);
    AddLeakedWindows(HWND_MESSAGE, leaks);
    AddLeakedHandles(leaks);
    return leaks;
}

bool AreHeapsSound() {
    std::vector<HANDLE> heaps(GetProcessHeaps(0, nullptr));
    GetProcessHeaps(heaps.size(), heaps.data());
    return std::ranges::all_of(heaps, [](HANDLE heap) { return HeapValidate(heap, 0, nullptr); });
}
