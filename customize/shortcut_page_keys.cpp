// The shortcut-key page's keys: the capture of a typed sequence, its conflicts, the assignment and the list
// of the selected command's sequences.
#include <algorithm>
#include <optional>
#include <utility>

#include "framework/scoped.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_manager.h"
#include "zrvui/customize/shortcut_page.h"
#include "zrvui/customize/shortcut_page_ids.h"

namespace {

constexpr const char* kPrefixConflictText = "Conflicts with multiple shortcuts.";
// The system posts this after a press of F1, whatever became of the key, and it turns into WM_HELP.
constexpr UINT kKeyF1Message = 0x004D;
// What a list box's owner answers to a key: the list's own handling, or nothing more to do.
constexpr LRESULT kListHandlesKey = -1;
constexpr LRESULT kKeyHandled = -2;

// The command that an assignment took a sequence from, kept by name when it is dynamic: its ID may go with
// its last shortcut.
struct LosingCommand {
    UINT id = 0;
    CString category;
    CString command;
};

// The file's name and extension, without its folder.
CString RemovePath(const CString& path) {
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return path.Mid(slash + 1);
}

// A mnemonic mark removed, and a doubled one made single.
CString RemoveAmpersands(const CString& text) {
    CString plain;
    for (std::size_t index = 0; index < text.Str().size(); ++index) {
        if (text.Str()[index] == '&' && ++index == text.Str().size()) break;
        plain += text.Str()[index];
    }
    return plain;
}

// A static that shows its text as it is, such as a file name, has no mnemonic to hide.
bool ShowsMnemonic(HWND window) {
    char className[16] = {};
    GetClassName(window, className, sizeof className);
    const CString name(className);
    if (name.CompareNoCase(WC_STATIC) == 0) return (GetWindowLong(window, GWL_STYLE) & SS_NOPREFIX) == 0;
    return name.CompareNoCase(WC_BUTTON) == 0 || name.CompareNoCase(kMenuButtonClass) == 0;
}

}  // namespace

bool WShortcutKeyPage::IsKeyEditFocused() const {
    return m_keyEdit.m_hWnd && ::GetFocus() == m_keyEdit.m_hWnd;
}

BOOL WShortcutKeyPage::PreTranslateMessage(MSG* message) {
    if (!IsKeyEditFocused()) return CPropertyPage::PreTranslateMessage(message);
    BOOL changed = FALSE;
    switch (message->message) {
        case WM_KEYDOWN:
        case WM_SYSKEYDOWN:
            changed = m_keySequence.AddKeyDown(static_cast<UINT>(message->wParam));
            m_f1IsStroke = changed && message->wParam == VK_F1;
            break;
        case kKeyF1Message:
            // An F1 that went into the sequence asks for no help.
            if (std::exchange(m_f1IsStroke, false)) return TRUE;
            return CPropertyPage::PreTranslateMessage(message);
        case WM_KEYUP:
        case WM_SYSKEYUP: changed = m_keySequence.AddKeyUp(static_cast<UINT>(message->wParam)); break;
        case WM_CHAR:
        case WM_SYSCHAR: return TRUE;
        default: return CPropertyPage::PreTranslateMessage(message);
    }
    if (!changed) return CPropertyPage::PreTranslateMessage(message);
    ShowSequence();
    UpdateUI();
    return TRUE;
}

void WShortcutKeyPage::ShowSequence() {
    CString text;
    m_keySequence.GetText(text);
    if (text == m_keyEdit.GetWindowText()) return;
    m_keyEdit.SetWindowText(text);
    m_keyEdit.SetSel(text.GetLength(), text.GetLength());
    m_keyEdit.SendMessage(EM_SCROLLCARET);
}

void WShortcutKeyPage::ResetKeySequence() {
    m_keySequence.Reset();
    m_keyEdit.SetWindowText("");
}

// No mnemonic may fire while keys are captured, so none is shown.
void WShortcutKeyPage::OnEditGetsFocus() {
    RemoveUnderlines();
}

void WShortcutKeyPage::OnEditLosesFocus() {
    RestoreUnderlines();
}

void WShortcutKeyPage::RemoveUnderlines() {
    RestoreUnderlines();
    for (HWND child = ::GetWindow(m_hWnd, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (child == m_keyEdit.m_hWnd || !ShowsMnemonic(child)) continue;
        const CString text = CWnd::FromHandle(child)->GetWindowText();
        if (text.Find('&') < 0) continue;
        m_savedTexts.emplace_back(child, text);
        ::SetWindowText(child, RemoveAmpersands(text));
    }
}

void WShortcutKeyPage::RestoreUnderlines() {
    for (const auto& [child, text] : m_savedTexts) {
        if (IsWindow(child)) ::SetWindowText(child, text);
    }
    m_savedTexts.clear();
}

// The tree's texts come with their ampersands doubled; the names are taken back whole, since the ID manager
// and the tables know a dynamic command by them.
UINT WShortcutKeyPage::GetSelectedCommandID(CString& category, CString& command) const {
    const HTREEITEM selected = m_tree.m_hWnd ? m_tree.GetSelectedItem() : nullptr;
    if (!m_tree.IsCommandItem(selected)) return 0;
    m_tree.GetTreeItemText(m_tree.GetParentItem(selected), category);
    m_tree.GetTreeItemText(selected, command);
    category = RemoveAmpersands(category);
    command = RemoveAmpersands(command);
    const WIDManager* ids = GetIDManager();
    if (ids && ids->IsCustomCategory(category)) return kNamedShortcutCommand;
    return static_cast<UINT>(m_tree.GetItemData(selected));
}

UINT WShortcutKeyPage::GetSelectedTableCommand() const {
    CString category;
    CString command;
    const UINT id = GetSelectedCommandID(category, command);
    if (id != kNamedShortcutCommand) return id;
    const WIDManager* ids = GetIDManager();
    return ids ? ids->GetAllocatedID(category, command) : 0;
}

ShortcutConflict WShortcutKeyPage::GetCurrentConflictState(UINT& commandId) const {
    commandId = 0;
    const WSCKManager* keys = GetSckManager();
    if (m_keySequence.IsEmpty() || !keys) return ShortcutConflict::Empty;
    switch (keys->FindShortcutKey(m_tableId, m_keySequence, kAllCommands, commandId)) {
        case kShortcutAssigned: return ShortcutConflict::Assigned;
        case kShortcutPrefix: return ShortcutConflict::Prefix;
        default: return ShortcutConflict::Free;
    }
}

CString WShortcutKeyPage::GetCommandName(UINT commandId) {
    WCustomizeMgr* manager = GetCustomizeManager();
    if (!manager) return {};
    const WCommandInfo info = manager->GetCommandInformation(commandId);
    // A dynamic command's name is its whole name; a master-menu text shows no mnemonic.
    const BOOL keepMnemonics = info.IsDynamicCmd();
    return info.GetCategoryName(keepMnemonics) + " : " + info.GetCommandName(keepMnemonics);
}

BOOL WShortcutKeyPage::IsChecked(int id) const {
    return IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

void WShortcutKeyPage::FillKeyList() {
    const int remembered = static_cast<int>(m_keyList.SendMessage(LB_GETCURSEL));
    m_keyList.SendMessage(LB_RESETCONTENT);
    const WSCKManager* keys = GetSckManager();
    const UINT commandId = GetSelectedTableCommand();
    if (!keys || commandId == 0) return;

    int count = 0;
    for (POSITION position = keys->GetKeyStartPosition(m_tableId, commandId); position;) {
        WShortcutKey* key = nullptr;
        keys->GetNextKey(m_tableId, commandId, position, key);
        CString text;
        key->GetKeySequenceText(text);
        const auto line = m_keyList.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.GetString()));
        m_keyList.SendMessage(LB_SETITEMDATA, line, reinterpret_cast<LPARAM>(key));
        ++count;
    }
    if (remembered >= 0 && count > 0) m_keyList.SendMessage(LB_SETCURSEL, std::min(remembered, count - 1));
}

// The button is disabled once the sequence is gone, so the focus goes where the next one is typed.
void WShortcutKeyPage::OnAssign() {
    AssignShortcutKey();
    UpdateUI();
    CWnd* assign = Item(IDC_SCK_ASSIGN);
    if (::GetFocus() == assign->m_hWnd && !assign->IsWindowEnabled()) m_keyEdit.SetFocus();
}

void WShortcutKeyPage::AssignShortcutKey() {
    WSCKManager* keys = GetSckManager();
    CString category;
    CString command;
    const UINT id = GetSelectedCommandID(category, command);
    if (!keys || id == 0 || m_keySequence.IsEmpty()) return;

    UINT conflict = 0;
    const ShortcutMatch match = keys->FindShortcutKey(m_tableId, m_keySequence, kAllCommands, conflict);
    if (match == kShortcutPrefix) return;
    std::optional<LosingCommand> loser;
    if (match == kShortcutAssigned) {
        if (!IsChecked(IDC_SCK_REPLACE)) return;
        if (IsChecked(IDC_SCK_GO_TO_LOSER)) {
            const WIDManager* ids = GetIDManager();
            const char* name = ids ? ids->GetCmdNameFromID(conflict) : nullptr;
            loser =
                name ? LosingCommand{0, ids->GetCategoryNameFromID(conflict), name} : LosingCommand{conflict};
        }
        keys->DeleteShortcutKey(m_tableId, m_keySequence);
    }
    if (id == kNamedShortcutCommand) {
        keys->AddShortcutKey(m_tableId, m_keySequence, category, command);
    } else {
        keys->AddShortcutKey(m_tableId, m_keySequence, id);
    }
    ResetKeySequence();
    if (!loser) return;
    if (loser->id != 0) {
        m_tree.SelectItem(loser->id);
    } else {
        m_tree.SelectItem(loser->category, loser->command);
    }
}

LRESULT WShortcutKeyPage::OnVKeyToItem(WPARAM wParam, LPARAM lParam) {
    if (reinterpret_cast<HWND>(lParam) != m_keyList.m_hWnd) return kListHandlesKey;
    if (LOWORD(wParam) != VK_DELETE) return kListHandlesKey;
    OnDelete();
    return kKeyHandled;
}

void WShortcutKeyPage::OnDelete() {
    DeleteShortcutKey();
    UpdateUI();
}

// The line's leaf is looked for among the command's keys first: the list may be older than the tables.
void WShortcutKeyPage::DeleteShortcutKey() {
    const auto line = m_keyList.SendMessage(LB_GETCURSEL);
    const WSCKManager* keys = GetSckManager();
    if (line < 0 || !keys) return;
    const auto* chosen = reinterpret_cast<const WShortcutKey*>(m_keyList.SendMessage(LB_GETITEMDATA, line));
    const UINT commandId = GetSelectedTableCommand();
    for (POSITION position = keys->GetKeyStartPosition(m_tableId, commandId); position;) {
        WShortcutKey* key = nullptr;
        keys->GetNextKey(m_tableId, commandId, position, key);
        if (key != chosen) continue;
        key->RemoveFromParent();
        break;
    }
    m_keyList.SetFocus();
}

void WShortcutKeyPage::UpdateUI() {
    WSCKManager* keys = GetSckManager();
    if (!m_hWnd || !keys) return;
    FillKeyList();
    Item(IDC_SCK_GO_TO_LOSER)->EnableWindow(IsChecked(IDC_SCK_REPLACE));
    Item(IDC_SCK_RESET)
        ->EnableWindow(keys->IsDirty() || !keys->UsingDefaultFile() || keys->DefaultFileExists());
    const bool listFocused = ::GetFocus() == m_keyList.m_hWnd;
    Item(IDC_SCK_DELETE)->EnableWindow(listFocused && m_keyList.SendMessage(LB_GETCURSEL) >= 0);

    CString category;
    CString command;
    const bool commandSelected = GetSelectedCommandID(category, command) != 0;
    UINT conflict = 0;
    BOOL assignable = FALSE;
    CString conflictText;
    switch (GetCurrentConflictState(conflict)) {
        case ShortcutConflict::Free: assignable = commandSelected; break;
        case ShortcutConflict::Assigned:
            assignable = commandSelected && IsChecked(IDC_SCK_REPLACE);
            conflictText = GetCommandName(conflict);
            break;
        case ShortcutConflict::Prefix: conflictText = kPrefixConflictText; break;
        case ShortcutConflict::Empty: break;
    }
    Item(IDC_SCK_ASSIGN)->EnableWindow(assignable);
    Item(IDC_SCK_CONFLICT_TEXT)->SetWindowText(conflictText);

    CString file;
    keys->GetActiveFileName(file);
    Item(IDC_SCK_FILE_NAME)->SetWindowText(RemovePath(file));
    if (m_tableCombo.GetStyle() & WS_VISIBLE) UpdateTableCombo();
}
