#include <algorithm>
#include <memory>
#include <utility>

#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_tree.h"
#include "zrvui/core/ui_data.h"

namespace {

WIDManager* FindIDManager() {
    const WZrvUiData* data = GetZrvUiData();
    return data ? data->GetIDManager() : nullptr;
}

bool BelongsToContainer(UINT commandId) {
    const WZrvUiData* data = GetZrvUiData();
    WCustomizeMgr* manager = data ? data->GetCustomizeMgr() : nullptr;
    return manager && manager->GetCommandInformation(commandId).IsContainerCmd();
}

}  // namespace

WSCKTreeNode::~WSCKTreeNode() = default;

std::unique_ptr<WSCKTreeNode::ChildMap> WSCKTreeNode::CreateChildMap() {
    return std::make_unique<ChildMap>();
}

void WSCKTreeNode::SetCommand(UINT commandId) {
    m_commandId = commandId;
    m_shortcutCount = 1;
    m_containerCount = BelongsToContainer(commandId) ? 1 : 0;
}

WSCKTree* WSCKTreeNode::GetTree() const {
    auto* node = const_cast<WSCKTreeNode*>(this);
    while (!node->IsRoot()) node = node->m_parent;
    return static_cast<WSCKTree*>(node);
}

void WSCKTreeNode::GetKeySequence(WKeySequence& sequence) const {
    sequence.Reset();
    for (const WSCKTreeNode* node = this; !node->IsRoot(); node = node->m_parent) {
        sequence.InsertFirst(node->m_stroke);
    }
}

void WSCKTreeNode::GetKeySequenceText(CString& text) const {
    WKeySequence sequence;
    GetKeySequence(sequence);
    sequence.GetText(text);
}

WSCKTreeNode* WSCKTreeNode::FindChild(WKeyStroke stroke) const {
    if (!m_children) return nullptr;
    const auto found = m_children->byStroke.find(stroke);
    return found != m_children->byStroke.end() ? found->second : nullptr;
}

POSITION WSCKTreeNode::GetFirstChildPosition() const {
    return m_children ? PositionFromIndex(0, m_children->inOrder.size()) : nullptr;
}

void WSCKTreeNode::GetNextChild(POSITION& position, WKeyStroke& stroke, WSCKTreeNode*& child) const {
    const std::size_t count = m_children ? m_children->inOrder.size() : 0;
    const std::size_t index = IndexFromPosition(position);
    child = index < count ? m_children->inOrder[index].get() : nullptr;
    stroke = child ? child->m_stroke : WKeyStroke();
    position = child ? PositionFromIndex(index + 1, count) : nullptr;
}

WSCKTreeNode* WSCKTreeNode::AddChild(WKeyStroke stroke, UINT commandId) {
    if (!CanAddChild(stroke)) return nullptr;
    if (commandId == 0) return Adopt(std::make_unique<WSCKTreeNode>(*this, stroke));
    return Adopt(std::make_unique<WShortcutKey>(*this, stroke, commandId));
}

WSCKTreeNode* WSCKTreeNode::AddChild(WKeyStroke stroke, const CString& category, const CString& command) {
    if (!CanAddChild(stroke)) return nullptr;
    auto key = std::make_unique<WShortcutKey>(*this, stroke, category, command);
    return key->IsLeaf() ? Adopt(std::move(key)) : nullptr;
}

WSCKTreeNode* WSCKTreeNode::Adopt(std::unique_ptr<WSCKTreeNode> child) {
    WSCKTreeNode& added = *child;
    if (!m_children) m_children = CreateChildMap();
    m_children->byStroke.emplace(added.m_stroke, &added);
    m_children->inOrder.push_back(std::move(child));
    CountUpwards(added, +1);
    GetTree()->OnNodeAdded(added);
    return &added;
}

BOOL WSCKTreeNode::RemoveChild(WKeyStroke stroke, BOOL prune) {
    WSCKTreeNode* child = FindChild(stroke);
    if (!child) return TRUE;

    child->RemoveAllChildren();
    CountUpwards(*child, -1);
    GetTree()->OnNodeRemoved(*child);
    m_children->byStroke.erase(stroke);
    std::erase_if(m_children->inOrder, [child](const auto& node) { return node.get() == child; });
    if (m_children->inOrder.empty()) {
        m_children.reset();
        if (prune) RemoveFromParent();
    }
    return TRUE;
}

void WSCKTreeNode::RemoveAllChildren() {
    while (m_children) RemoveChild(m_children->inOrder.front()->m_stroke, FALSE);
}

void WSCKTreeNode::RemoveFromParent() {
    if (m_parent) m_parent->RemoveChild(m_stroke, TRUE);
}

void WSCKTreeNode::CountUpwards(const WSCKTreeNode& child, int sign) {
    for (WSCKTreeNode* node = this; node; node = node->m_parent) {
        node->m_shortcutCount += sign * child.m_shortcutCount;
        node->m_containerCount += sign * child.m_containerCount;
    }
}

WShortcutKey::WShortcutKey(WSCKTreeNode& parent, WKeyStroke stroke, UINT commandId)
    : WSCKTreeNode(parent, stroke) {
    SetCommand(commandId);
    if (WIDManager* ids = FindIDManager(); ids && ids->IsAllocatedID(commandId)) {
        ids->AllocateID(ids->GetCategoryNameFromID(commandId), ids->GetCmdNameFromID(commandId));
        m_holdsReference = true;
    }
}

WShortcutKey::WShortcutKey(WSCKTreeNode& parent, WKeyStroke stroke, const CString& category,
                           const CString& command)
    : WSCKTreeNode(parent, stroke) {
    if (WIDManager* ids = FindIDManager()) SetCommand(ids->AllocateID(category, command));
    m_holdsReference = IsLeaf();
}

WShortcutKey::~WShortcutKey() {
    if (WIDManager* ids = FindIDManager(); ids && m_holdsReference) ids->DeAllocateID(GetCommandID());
}

UINT WShortcutKey::GetTableID() const {
    return GetTree()->GetTableID();
}
