/*
 * Supplies command categories backed by a plain list, and a visible host window with helpers that
 * turn trees and menus into text or screen points. AddCategories hands the classes to the manager
 * and Category fetches the object by name, so a test can set m_agrees or read m_calls. The runtime
 * class macros and default constructors allow a category to be created from its CRuntimeClass
 * alone.
 */
#include "tests/customize/tree_fixture.h"

#include "tests/customize/resources.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"

IMPLEMENT_DYNCREATE(ScriptCategory, WCategory);
IMPLEMENT_DYNCREATE(ToolCategory, WCategory);
IMPLEMENT_DYNCREATE(ExtraCategory, WCategory);
IMPLEMENT_DYNCREATE(FixedCategory, WCategory);
IMPLEMENT_DYNCREATE(OtherCategory, WCategory);

const char* ListCategory::GetNextCmd(POSITION& position) {
    // The index is not range-checked, so the position passed in must stand for a command.
    const std::size_t index = IndexFromPosition(position);
    position = PositionFromIndex(index + 1, m_commands.size());
    return m_commands[index];
}

const char* ListCategory::GetHelpText(const char* command) {
    // Kept in a member because the caller gets a bare pointer, which the next call replaces. Beta
    // gives "Scripts runs Beta".
    return m_helpText = m_name + " runs " + command;
}

const char* ListCategory::OnCommandCreate() {
    // Scripts starts with two commands, so its first new one is "Scripts 3", while the empty Tools
    // gives "Tools 1".
    m_created = FormatText("%s %u", m_name, static_cast<unsigned>(m_commands.size() + 1));
    m_commands.push_back(m_created);
    m_calls.push_back("create " + m_created);
    return m_created;
}

BOOL ListCategory::OnCommandRename(const char* oldName, const char* newName) {
    // Recorded before m_agrees is looked at, so a refused rename shows in m_calls too.
    m_calls.push_back(CString("rename ") + oldName + " " + newName);
    if (!m_agrees) return FALSE;
    for (CString& command : m_commands) {
        if (command == oldName) command = newName;
    }
    return TRUE;
}

BOOL ListCategory::OnCommandDelete(const char* command) {
    m_calls.push_back(CString("delete ") + command);
    if (!m_agrees) return FALSE;
    // The copy keeps the name whole while the list closes up, even if command points into one of
    // its strings.
    std::erase(m_commands, CString(command));
    return TRUE;
}

ScriptCategory::ScriptCategory() {
    m_name = "Scripts";
    m_styles = kCategoryCanCreate | kCategoryCanRename | kCategoryCanDelete | kCategoryHasProperties;
    // Not in alphabetical order, so a sorted tree cannot come from the list's order alone.
    m_commands = {"Beta", "Alpha"};
}

ToolCategory::ToolCategory() {
    m_name = "Tools";
    m_styles = kCategoryCanCreate;
}

ExtraCategory::ExtraCategory() {
    m_name = "Extras";
    m_styles = kCategoryCanCreate;
}

FixedCategory::FixedCategory() {
    m_name = "Fixed";
    m_styles = kCategoryCanDelete;
    m_commands = {"Only"};
}

OtherCategory::OtherCategory() {
    m_name = "Others";
    m_commands = {"Alpha"};
}

TreeTest::TreeTest() : LibraryTest(IDR_MASTER) {
    // Topmost, as PointOf gives screen points and a window covering the trees would take the
    // clicks.
    m_host.CreateEx(WS_EX_TOPMOST, nullptr, "Trees", WS_POPUP | WS_VISIBLE | WS_CAPTION,
                    CRect(50, 50, 650, 450), nullptr, 0);
}

TreeTest::~TreeTest() {
    m_host.DestroyWindow();
}

void TreeTest::AddCategories(std::initializer_list<CRuntimeClass*> classes) {
    m_manager->RegisterDynamicCmds(40000, 40099);
    for (CRuntimeClass* category : classes) m_manager->AddDynamicCmdCategory(category);
}

ListCategory& TreeTest::Category(const char* name) {
    // The name must belong to an added category, as the pointer is dereferenced directly.
    return dynamic_cast<ListCategory&>(*GetZrvUiData()->GetIDManager()->GetCustomCategory(name));
}

namespace {

void OutlineOf(const CTreeCtrl& tree, HTREEITEM parent, int depth, std::string& text) {
    // A null parent stands for the root. Collapsed items are listed as well.
    for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
        text += std::string(2 * depth, ' ') + tree.GetItemText(item).Str() + '\n';
        OutlineOf(tree, item, depth + 1, text);
    }
}

}  // namespace

std::string TreeTest::Outline(const CTreeCtrl& tree) {
    std::string text;
    OutlineOf(tree, nullptr, 0, text);
    return text;
}

std::vector<std::string> TreeTest::Entries(HMENU menu) {
    std::vector<std::string> entries;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        char text[128] = {};
        GetMenuString(menu, position, text, sizeof text, MF_BYPOSITION);
        // GetMenuItemID gives 0 for a separator and -1 for an item that opens a submenu.
        entries.emplace_back(GetMenuItemID(menu, position) == 0 && !GetSubMenu(menu, position) ? "-" : text);
    }
    return entries;
}

CPoint TreeTest::PointOf(const CTreeCtrl& tree, HTREEITEM item) {
    CRect rect;
    // TRUE asks for the label's rectangle alone. The item's parents must be expanded, or there is
    // no rectangle to get.
    tree.GetItemRect(item, rect, TRUE);
    return tree.ClientToScreen(rect.CenterPoint());
}

// A path names an item by the texts from the root, separated by "/".
HTREEITEM TreeTest::ItemOf(const CTreeCtrl& tree, const char* path) {
    HTREEITEM parent = nullptr;
    HTREEITEM found = nullptr;
    std::string rest = path;
    // For "Scripts/Alpha" the first round finds Scripts at the root and leaves "Alpha", and the
    // second searches its children and leaves nothing. An empty path gives null, as does a step
    // without a match.
    while (!rest.empty()) {
        const size_t slash = rest.find('/');
        const std::string name = rest.substr(0, slash);
        rest = slash == std::string::npos ? "" : rest.substr(slash + 1);
        found = nullptr;
        for (HTREEITEM item = tree.GetChildItem(parent); item; item = tree.GetNextSiblingItem(item)) {
            if (tree.GetItemText(item) == name.c_str()) {
                found = item;
                break;
            }
        }
        if (!found) return nullptr;
        parent = found;
    }
    return found;
}
