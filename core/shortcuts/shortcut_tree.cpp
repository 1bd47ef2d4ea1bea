#include "zrvui/core/shortcut_tree.h"

#include "core/shortcuts/map_position.h"
#include "zrvui/core/shortcut_manager.h"

namespace {

bool HasShortcutsFor(const WSCKTreeNode& node, UINT filter) {
    if (filter == kNoContainerCommands) return node.GetNonContainerCount() != 0;
    if (filter == kOnlyContainerCommands) return node.GetContainerCount() != 0;
    return true;
}

}  // namespace

// The first leaf on the sequence's path, or else the node at its end. Null if the tree has no such path.
WSCKTreeNode* WSCKTree::Follow(const WKeySequence& sequence) const {
    WSCKTreeNode* node = GetTree();
    for (const WKeyStroke& stroke : sequence) {
        node = node->FindChild(stroke);
        if (!node || node->IsLeaf()) break;
    }
    return node;
}

ShortcutMatch WSCKTree::FindSequence(const WKeySequence& sequence, UINT filter, UINT& commandId) const {
    const WSCKTreeNode* node = Follow(sequence);
    if (!node || !HasShortcutsFor(*node, filter)) return kShortcutUnassigned;
    if (!node->IsLeaf()) return kShortcutPrefix;
    commandId = node->GetCommandID();
    return kShortcutAssigned;
}

template <class... Command>
bool WSCKTree::AddLeaf(const WKeySequence& sequence, const Command&... command) {
    const std::span<const WKeyStroke> strokes(sequence.begin(), sequence.end());
    if (Follow(sequence) || std::ssize(strokes) > kMaxShortcutStrokes) return false;

    WSCKTreeNode* parent = this;
    for (const WKeyStroke& stroke : strokes.first(strokes.size() - 1)) {
        WSCKTreeNode* child = parent->FindChild(stroke);
        parent = child ? child : parent->AddChild(stroke, 0);
    }
    if (parent->AddChild(strokes.back(), command...)) return true;

    // A path that leads nowhere would swallow its keys.
    if (!parent->HasChildren()) parent->RemoveFromParent();
    return false;
}

BOOL WSCKTree::AddSequence(const WKeySequence& sequence, UINT commandId) {
    return commandId != 0 && AddLeaf(sequence, commandId);
}

BOOL WSCKTree::AddSequence(const WKeySequence& sequence, const CString& category, const CString& command) {
    return AddLeaf(sequence, category, command);
}

BOOL WSCKTree::DeleteSequence(const WKeySequence& sequence) {
    if (WSCKTreeNode* node = Follow(sequence); node && node->IsLeaf()) node->RemoveFromParent();
    return TRUE;
}

void WSCKTree::RemoveCommand(UINT commandId) {
    while (m_commandIndex.contains(commandId)) GetKeys(commandId).front()->RemoveFromParent();
}

std::span<WShortcutKey* const> WSCKTree::GetKeys(UINT commandId) const {
    const auto found = m_commandIndex.find(commandId);
    if (found == m_commandIndex.end()) return {};
    return found->second;
}

POSITION WSCKTree::GetCmdStartPosition() const {
    return FirstMapPosition(m_commandIndex);
}

void WSCKTree::GetNextCmd(POSITION& position, UINT& commandId) const {
    commandId = position ? NextMapEntry(m_commandIndex, position).first : 0;
}

POSITION WSCKTree::GetKeyStartPosition(UINT commandId) const {
    return PositionFromIndex(0, GetKeys(commandId).size());
}

void WSCKTree::GetNextKey(UINT commandId, POSITION& position, WShortcutKey*& key) const {
    const auto keys = GetKeys(commandId);
    const std::size_t index = IndexFromPosition(position);
    key = index < keys.size() ? keys[index] : nullptr;
    position = key ? PositionFromIndex(index + 1, keys.size()) : nullptr;
}

void WSCKTree::OnNodeAdded(WSCKTreeNode& node) {
    if (node.IsLeaf()) m_commandIndex[node.GetCommandID()].push_back(static_cast<WShortcutKey*>(&node));
    if (m_owner) m_owner->SetDirtyFlag();
}

void WSCKTree::OnNodeRemoved(WSCKTreeNode& node) {
    if (node.IsLeaf()) {
        auto& keys = m_commandIndex[node.GetCommandID()];
        std::erase(keys, &node);
        if (keys.empty()) m_commandIndex.erase(node.GetCommandID());
    }
    if (m_owner) m_owner->SetDirtyFlag();
}
