#include "controls/help_plug_in.h"

#include <cstring>

#include "controls/messages.h"
#include "framework/app.h"
#include "framework/menu.h"
#include "framework/module.h"
#include "framework/property_sheet.h"

namespace {

constexpr PlugInMapEntry kHelpMessages[] = {{WM_HELP, PlugInPhase::Before}};
constexpr PlugInMessageMap kHelpMap{kHelpMessages};

constexpr int kWhatsThisCommand = 1;

void AskApplication(DWORD_PTR context, UINT command) {
    if (CWinApp* app = AfxGetApp()) app->WinHelp(context, command);
}

// A context that cannot be a resource ID has no map.
HelpIdMap LoadHelpIdMap(DWORD_PTR context) {
    if (context == 0 || context > 0xFFFF) return {};
    const char* name = MAKEINTRESOURCE(context);
    const char* type = MAKEINTRESOURCE(kHelpIdMapType);
    const HINSTANCE module = AfxFindResourceHandle(name, type);
    const HRSRC resource = module ? FindResource(module, name, type) : nullptr;
    const HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    return data ? ParseHelpIdMap(data, SizeofResource(module, resource)) : HelpIdMap{};
}

bool IsWithin(HWND window, HWND ancestor) {
    return window && (window == ancestor || IsChild(ancestor, window));
}

// A click from the keyboard stands at the top left corner of the window that has the focus.
CPoint ResolvePoint(HWND dialog, CPoint point) {
    if (point != CPoint(-1, -1)) return point;
    const HWND focus = GetFocus();
    CRect rect;
    GetWindowRect(IsWithin(focus, dialog) ? focus : dialog, &rect);
    return rect.TopLeft();
}

}  // namespace

HelpIdMap ParseHelpIdMap(const void* data, size_t size) {
    HelpIdMap map;
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t offset = 0; data && offset + 2 * sizeof(DWORD) <= size; offset += 2 * sizeof(DWORD)) {
        DWORD pair[2];
        std::memcpy(pair, bytes + offset, sizeof pair);
        if (pair[0] == 0 && pair[1] == 0) break;
        map.emplace_back(pair[0], pair[1]);
    }
    return map;
}

WPlugInHelp* FindHelpPlugIn(CWnd* window) {
    auto* client = dynamic_cast<WWndPlugInClient*>(window);
    return client ? client->GetPlugIn<WPlugInHelp>() : nullptr;
}

// One dialog

const PlugInMessageMap* WPlugInHelp::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_HELP, PlugInPhase::Before},
                                                  {WM_COMMAND, PlugInPhase::Before}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

BOOL WPlugInHelp::PrePlug() {
    m_map = LoadHelpIdMap(m_context);
    return TRUE;
}

DWORD WPlugInHelp::GetControlHelpId(int controlId) const {
    for (const auto& [control, context] : m_map) {
        if (static_cast<int>(control) == controlId) return context;
    }
    return 0;
}

BOOL WPlugInHelp::PLGINHandlePreTrapMessage(PlugInMessage& message) {
    if (message.message == WM_COMMAND) {
        if (message.wParam != MAKEWPARAM(IDHELP, BN_CLICKED) || m_context == 0) return FALSE;
        ShowTopic();
        return TRUE;
    }
    auto* request = reinterpret_cast<HELPINFO*>(message.lParam);
    if (!request || request->iContextType != HELPINFO_WINDOW) return FALSE;
    const HWND dialog = GetClientWindow();
    message.result = TRUE;
    if (SendMessage(dialog, kMsgHelpInfo, 0, message.lParam)) return TRUE;
    // The window may be gone by now.
    const auto item = static_cast<HWND>(request->hItemHandle);
    if (GetClientWindow() == dialog) ShowHelpFor(IsWindow(item) && IsWithin(item, dialog) ? item : dialog);
    return TRUE;
}

void WPlugInHelp::ShowHelpFor(HWND window) {
    if (const DWORD context = window ? GetControlHelpId(GetDlgCtrlID(window)) : 0; context != 0) {
        AskApplication(context, HELP_CONTEXTPOPUP);
    } else {
        ShowTopic();
    }
}

void WPlugInHelp::ShowTopic() const {
    if (m_context != 0) AskApplication(m_context, HELP_CONTEXT);
}

HWND WPlugInHelp::FindHelpedControl(HWND dialog, CPoint screenPoint) const {
    HWND best = nullptr;
    LONGLONG bestArea = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        CRect rect;
        if (!IsWindowVisible(child) || !GetWindowRect(child, &rect) || !rect.PtInRect(screenPoint)) continue;
        if (GetControlHelpId(GetDlgCtrlID(child)) == 0) continue;
        // A group box holds the controls that stand on it.
        const LONGLONG area = LONGLONG{rect.Width()} * rect.Height();
        if (!best || area < bestArea) {
            best = child;
            bestArea = area;
        }
    }
    return best;
}

BOOL WPlugInHelp::ShowWhatsThis(CWnd* dialog, CPoint point) {
    if (!dialog || !dialog->m_hWnd) return FALSE;
    const HWND dialogWindow = dialog->m_hWnd;
    point = ResolvePoint(dialogWindow, point);
    const HWND control = FindHelpedControl(dialogWindow, point);
    if (!control) return FALSE;

    const DWORD context = GetControlHelpId(GetDlgCtrlID(control));
    CMenu menu;
    if (!menu.CreatePopupMenu()) return FALSE;
    AppendMenu(menu, MF_STRING, kWhatsThisCommand, "&What's This?");
    if (menu.TrackPopupMenu(TPM_RETURNCMD | TPM_RIGHTBUTTON, point.x, point.y, dialog) == kWhatsThisCommand)
        AskApplication(context, HELP_CONTEXTPOPUP);
    return TRUE;
}

// A sheet

namespace {

CWnd* ActivePageOf(CWnd* sheet) {
    auto* propertySheet = dynamic_cast<CPropertySheet*>(sheet);
    CPropertyPage* page = propertySheet ? propertySheet->GetActivePage() : nullptr;
    return page && page->m_hWnd ? page : nullptr;
}

}  // namespace

const PlugInMessageMap* WPlugInSheetHelp::PLGINGetMsgMap() const {
    return &kHelpMap;
}

BOOL WPlugInSheetHelp::PLGINHandlePreTrapMessage(PlugInMessage& message) {
    const auto* request = reinterpret_cast<const HELPINFO*>(message.lParam);
    if (!request || request->iContextType != HELPINFO_WINDOW) return FALSE;
    message.result = TRUE;
    CWnd* sheet = CWnd::FromHandlePermanent(GetClientWindow());
    CWnd* page = ActivePageOf(sheet);
    if (WPlugInHelp* pageHelp = FindHelpPlugIn(page)) {
        const auto item = static_cast<HWND>(request->hItemHandle);
        pageHelp->ShowHelpFor(IsWindow(item) && IsWithin(item, page->m_hWnd) ? item : nullptr);
    } else if (m_sheetContext != 0) {
        AskApplication(m_sheetContext, HELP_CONTEXT);
    }
    return TRUE;
}

BOOL WPlugInSheetHelp::ShowSheetWhatsThis(CWnd* sheet, CPoint point) {
    CWnd* page = ActivePageOf(sheet);
    WPlugInHelp* pageHelp = FindHelpPlugIn(page);
    return pageHelp ? pageHelp->ShowWhatsThis(page, point) : FALSE;
}
