// Turning key messages into commands, here and in an OLE container's accelerator table.
#include <algorithm>
#include <utility>
#include <vector>

#include "framework/app.h"
#include "framework/doc_template.h"
#include "zrvui/core/app_notification.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

HWND FindMainWindow() {
    const CWnd* window = AfxGetMainWnd();
    return window ? window->m_hWnd : nullptr;
}

ACCEL MakeAccelerator(WKeyStroke stroke, UINT commandId) {
    ACCEL accelerator{.fVirt = FNOINVERT, .key = LOWORD(stroke), .cmd = LOWORD(commandId)};
    if (!stroke.IsCharacter()) accelerator.fVirt |= FVIRTKEY;
    if (stroke.IsCtrl()) accelerator.fVirt |= FCONTROL;
    if (stroke.IsShift()) accelerator.fVirt |= FSHIFT;
    if (stroke.IsAlt()) accelerator.fVirt |= FALT;
    return accelerator;
}

// In the order of the stroke values, whatever order the strokes were bound in.
std::vector<ACCEL> ListContainerAccelerators(const WSCKTree& tree) {
    std::vector<std::pair<DWORD, ACCEL>> strokes;
    for (POSITION position = tree.GetFirstChildPosition(); position;) {
        WKeyStroke stroke;
        WSCKTreeNode* child = nullptr;
        tree.GetNextChild(position, stroke, child);
        if (child->IsContainerCommand())
            strokes.emplace_back(static_cast<DWORD>(stroke), MakeAccelerator(stroke, child->GetCommandID()));
    }
    std::ranges::sort(strokes, {}, &std::pair<DWORD, ACCEL>::first);
    std::vector<ACCEL> accelerators;
    accelerators.reserve(strokes.size());
    for (const auto& [value, accelerator] : strokes) accelerators.push_back(accelerator);
    return accelerators;
}

}  // namespace

BOOL WSCKManager::IsInPlaceActive() {
    const CWinApp* app = AfxGetApp();
    return app && app->m_pActiveWnd;
}

BOOL WSCKManager::TranslateShortcutKey(MSG* message) {
    const auto virtualKey = static_cast<UINT>(message->wParam);
    switch (message->message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN: return TranslateKeyDown(virtualKey);
        case WM_KEYUP:
        case WM_SYSKEYUP: TranslateKeyUp(virtualKey); return FALSE;
        default: return FALSE;
    }
}

bool WSCKManager::TranslateKeyDown(UINT virtualKey) {
    const BOOL inPlace = IsInPlaceActive();
    if (inPlace != WasInPlaceActive()) {
        m_typed.Reset();
        SetInPlaceActive(inPlace);
    }
    if (!m_typed.AddKeyDown(virtualKey)) return false;

    const ShortcutFilter filter = inPlace ? kNoContainerCommands : kAllCommands;
    UINT commandId = 0;
    ShortcutMatch match = FindShortcutKey(m_currentTable, m_typed, filter, commandId);
    if (match == kShortcutUnassigned && m_currentTable != GetPrimaryTable()) {
        match = FindShortcutKey(GetPrimaryTable(), m_typed, filter, commandId);
    }

    if (match == kShortcutUnassigned) {
        m_typed.Reset();
        return false;
    }
    if (match == kShortcutAssigned) Fire(commandId);
    return true;
}

// The command comes last, because its handler may translate further keys or end the application.
void WSCKManager::Fire(UINT commandId) {
    m_lastFired = m_typed;
    m_lastFiredCommand = commandId;
    m_typed.Reset();
    if (const HWND window = FindMainWindow()) SendMessage(window, WM_COMMAND, commandId, 0);
}

void WSCKManager::TranslateKeyUp(UINT virtualKey) {
    m_typed.AddKeyUp(virtualKey);
    const auto isReleased = [virtualKey](const WKeyStroke& stroke) {
        return !stroke.IsCharacter() && stroke.GetVirtualKey() == virtualKey;
    };
    if (std::ranges::none_of(m_lastFired, isReleased)) return;

    m_lastFired.Reset();
    UINT commandId = m_lastFiredCommand;
    NotifyApp(FindMainWindow(), AppNotification::ShortcutReleased, &commandId);
}

void WSCKManager::GenerateContainerTable() {
    CDocTemplate* docTemplate = GetZrvUiData()->GetDocTemplate();
    const WSCKTree* tree = GetTree(GetPrimaryTable());
    if (!docTemplate || !tree) return;

    std::vector<ACCEL> accelerators = ListContainerAccelerators(*tree);
    HACCEL& table = docTemplate->m_hAccelInPlace;
    if (table) DestroyAcceleratorTable(table);
    table = CreateAcceleratorTable(accelerators.data(), static_cast<int>(accelerators.size()));
}
