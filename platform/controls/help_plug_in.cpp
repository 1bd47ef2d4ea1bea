#include "controls/help_plug_in.h"

#include <cstring>

#include "controls/messages.h"
#include "framework/app.h"
#include "framework/handle.h"
#include "framework/module.h"
#include "framework/property_sheet.h"

namespace {

constexpr char kWhatsThis[] = "&What's This?";
constexpr UINT kWhatsThisCommand = 1;

// The smallest visible child that holds the point, so that a control wins over the group box around it.
HWND ControlUnder(HWND window, CPoint screenPoint) {
    HWND found = nullptr;
    LONG foundArea = 0;
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        CRect rect;
        if (!IsWindowVisible(child) || !GetWindowRect(child, &rect) || !rect.PtInRect(screenPoint)) continue;
        const LONG area = rect.Width() * rect.Height();
        if (!found || area < foundArea) {
            found = child;
            foundArea = area;
        }
    }
    return found;
}

void ShowTopic(DWORD context) {
    if (CWinApp* app = AfxGetApp()) app->WinHelp(context, HELP_CONTEXTPOPUP);
}

}  // namespace

DWORD WPlugInHelp::FindHelpContext(int controlId) const {
    const std::span<const BYTE> map = LoadResourceBytes(m_helpId, MAKEINTRESOURCE(kHelpIdMapType));
    constexpr std::size_t kPairSize = 2 * sizeof(DWORD);
    for (std::size_t offset = 0; offset + kPairSize <= map.size(); offset += kPairSize) {
        DWORD pair[2];
        std::memcpy(pair, map.data() + offset, kPairSize);
        if (pair[0] == 0 && pair[1] == 0) break;
        if (pair[0] == static_cast<DWORD>(controlId)) return pair[1];
    }
    return 0;
}

BOOL WPlugInHelp::ShowWhatsThis(CWnd* window, CPoint screenPoint) {
    const HWND control = window ? ControlUnder(window->m_hWnd, screenPoint) : nullptr;
    const DWORD context = control ? FindHelpContext(GetDlgCtrlID(control)) : 0;
    if (!context) return FALSE;
    const UniqueMenu menu(CreatePopupMenu());
    AppendMenu(menu.Get(), MF_STRING, kWhatsThisCommand, kWhatsThis);
    const UINT chosen = TrackPopupMenu(menu.Get(), TPM_RIGHTBUTTON | TPM_RETURNCMD, screenPoint.x,
                                       screenPoint.y, 0, window->m_hWnd, nullptr);
    if (chosen == kWhatsThisCommand) ShowTopic(context);
    return TRUE;
}

const PlugInMessageMap* WPlugInHelp::PLGINGetMsgMap() const {
    static constexpr PlugInMapEntry kEntries[] = {{WM_HELP, PlugInPhase::Before},
                                                  {WM_COMMAND, PlugInPhase::Before}};
    static constexpr PlugInMessageMap kMap{kEntries};
    return &kMap;
}

BOOL WPlugInHelp::ShowWindowTopic() const {
    if (!m_helpId) return FALSE;
    if (CWinApp* app = AfxGetApp()) app->WinHelp(kWindowTopicBase + m_helpId, HELP_CONTEXT);
    return TRUE;
}

BOOL WPlugInHelp::PLGINHandlePreTrapMessage(PlugInMessage& message) {
    if (message.message == WM_COMMAND)
        return message.wParam == MAKEWPARAM(IDHELP, BN_CLICKED) && ShowWindowTopic();
    auto* request = reinterpret_cast<HELPINFO*>(message.lParam);
    if (!request || request->iContextType != HELPINFO_WINDOW) return FALSE;
    if (SendMessage(GetClientWindow(), kMsgHelpInfo, 0, message.lParam) == 0) {
        if (const DWORD context = FindHelpContext(request->iCtrlId)) {
            ShowTopic(context);
        } else if (!ShowWindowTopic()) {
            return FALSE;
        }
    }
    message.result = TRUE;
    return TRUE;
}

BOOL WPlugInSheetHelp::ShowSheetWhatsThis(CWnd* sheet, CPoint screenPoint) {
    const auto* propertySheet = dynamic_cast<const CPropertySheet*>(sheet);
    CPropertyPage* page = propertySheet ? propertySheet->GetActivePage() : nullptr;
    if (auto* client = dynamic_cast<WWndPlugInClient*>(page); client && page->m_hWnd) {
        if (auto* help = client->GetPlugIn<WPlugInHelp>(); help && help->ShowWhatsThis(page, screenPoint))
            return TRUE;
    }
    auto* client = dynamic_cast<WWndPlugInClient*>(sheet);
    WPlugInSheetHelp* help = client ? client->GetPlugIn<WPlugInSheetHelp>() : nullptr;
    return help && help->ShowWhatsThis(sheet, screenPoint);
}
