#include "controls/sounds.h"

#include <mmsystem.h>

#include <unordered_set>
#include <utility>

#include "framework/string.h"
#include "utilities/paths.h"

namespace {

std::unordered_set<CString> g_events;
std::function<void(const char*)> g_observer;

// The system files a program's events under its file name without the extension.
CString ProgramName() {
    char path[MAX_PATH + 1] = {};
    GetModuleFileName(nullptr, path, MAX_PATH);
    const CString fileName = UTLSplitPath(path).fileName;
    const int dot = fileName.ReverseFind('.');
    return dot < 0 ? fileName : fileName.Left(dot);
}

void SetEventKey(const CString& key, const CString& text) {
    RegSetValue(HKEY_CURRENT_USER, "AppEvents\\" + key, REG_SZ, text, text.GetLength());
}

}  // namespace

void CMNUIRegisterSoundEvent(const char* name, const char* label) {
    g_events.insert(name);

    const CString program = ProgramName();
    SetEventKey(CString("EventLabels\\") + name, label);
    SetEventKey("Schemes\\Apps\\" + program, program);
    SetEventKey("Schemes\\Apps\\" + program + '\\' + name, "");
}

void CMNUIPlaySound(const char* name) {
    if (!g_events.contains(name)) return;
    if (g_observer) {
        g_observer(name);
    } else {
        PlaySound(name, nullptr, SND_APPLICATION | SND_ALIAS | SND_ASYNC | SND_NODEFAULT);
    }
}

void CMNUISetSoundObserver(std::function<void(const char* name)> observer) {
    g_observer = std::move(observer);
}
