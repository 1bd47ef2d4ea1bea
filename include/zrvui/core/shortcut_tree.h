// One table of shortcuts, held as a tree of strokes: the path from the root to a leaf spells a key sequence,
// and the leaf names its command. A node owns its children, so a pointer to a leaf lasts until its shortcut
// is removed or the tables are loaded again.
#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "framework/collections.h"
#include "framework/scoped.h"
#include "zrvui/core/key_sequence.h"

class CArchive;
class WSCKManager;
class WSCKTree;

enum ShortcutMatch : int {
    kShortcutAssigned = 0,  // The sequence is a shortcut, or begins with one.
    kShortcutPrefix = 1,    // Longer shortcuts begin with the sequence.
    kShortcutUnassigned = 2,
};

enum ShortcutFilter : UINT {
    kAllCommands = 0,
    kNoContainerCommands = 1,
    kOnlyContainerCommands = 2,
};

// Stands where a command ID would, for a command that is given by its category and name.
inline constexpr UINT kNamedShortcutCommand = 0xFFFFFFFF;

// No tree is deeper, and a file that nests further is damaged.
inline constexpr int kMaxShortcutStrokes = 256;

class ZRVUI_API WSCKTreeNode : NonCopyable {
public:
    // The children in the order they were added, which is the order they are listed and stored in, so that
    // a command's keys come back from a file in the order they were bound; and the same children by stroke.
    struct ChildMap {
        std::vector<std::unique_ptr<WSCKTreeNode>> inOrder;
        std::map<DWORD, WSCKTreeNode*> byStroke;
    };

    WSCKTreeNode(WSCKTreeNode& parent, WKeyStroke stroke) : m_parent(&parent), m_stroke(stroke) {}
    virtual ~WSCKTreeNode();

    BOOL IsLeaf() const { return m_commandId != 0; }
    BOOL IsRoot() const { return m_parent == nullptr; }
    // 0 unless the node is a leaf.
    UINT GetCommandID() const { return m_commandId; }
    BOOL IsContainerCommand() const { return IsLeaf() && m_containerCount != 0; }
    WSCKTree* GetTree() const;
    void GetKeySequence(WKeySequence& sequence) const;
    void GetKeySequenceText(CString& text) const;

    // The shortcuts that end at or below this node.
    int GetContainerCount() const { return m_containerCount; }
    int GetNonContainerCount() const { return m_shortcutCount - m_containerCount; }

    BOOL HasChildren() const { return m_children != nullptr; }
    int GetChildCount() const { return m_children ? static_cast<int>(m_children->inOrder.size()) : 0; }
    WSCKTreeNode* FindChild(WKeyStroke stroke) const;
    POSITION GetFirstChildPosition() const;
    void GetNextChild(POSITION& position, WKeyStroke& stroke, WSCKTreeNode*& child) const;

    // Command 0 makes an inner node. Null if this is a leaf, the stroke is taken or the command gets no ID.
    WSCKTreeNode* AddChild(WKeyStroke stroke, UINT commandId);
    WSCKTreeNode* AddChild(WKeyStroke stroke, const CString& category, const CString& command);
    // Pruning also removes the inner nodes that are left empty, perhaps this one. Always returns TRUE.
    BOOL RemoveChild(WKeyStroke stroke, BOOL prune);
    void RemoveAllChildren();
    // Deletes this node, with pruning.
    void RemoveFromParent();

    // Stores the children, or adds the stored ones with their commands brought up from the given version.
    void Serialize(CArchive& archive, int versionIndex);

protected:
    WSCKTreeNode() = default;

    virtual std::unique_ptr<ChildMap> CreateChildMap();

    // Makes a leaf of a new node.
    void SetCommand(UINT commandId);

private:
    bool CanAddChild(WKeyStroke stroke) const { return !IsLeaf() && !FindChild(stroke); }
    WSCKTreeNode* Adopt(std::unique_ptr<WSCKTreeNode> child);
    void CountUpwards(const WSCKTreeNode& child, int sign);

    WSCKTreeNode* m_parent = nullptr;
    WKeyStroke m_stroke;
    std::unique_ptr<ChildMap> m_children;  // Never empty.
    UINT m_commandId = 0;
    int m_shortcutCount = 0;
    int m_containerCount = 0;
};

// A leaf. One for a dynamic command holds a reference to the command's ID.
class ZRVUI_API WShortcutKey : public WSCKTreeNode {
public:
    WShortcutKey(WSCKTreeNode& parent, WKeyStroke stroke, UINT commandId);
    // The command ID is 0 if the command could not get one.
    WShortcutKey(WSCKTreeNode& parent, WKeyStroke stroke, const CString& category, const CString& command);
    ~WShortcutKey() override;

    UINT GetTableID() const;

private:
    bool m_holdsReference = false;
};

class ZRVUI_API WSCKTree : public WSCKTreeNode {
public:
    // Every change marks the owner dirty.
    explicit WSCKTree(UINT tableId = 0, WSCKManager* owner = nullptr) : m_tableId(tableId), m_owner(owner) {}

    UINT GetTableID() const { return m_tableId; }

    // The sequence must not be empty. `commandId` is set only when it is assigned.
    ShortcutMatch FindSequence(const WKeySequence& sequence, UINT filter, UINT& commandId) const;
    // Fails for a sequence that is not kShortcutUnassigned.
    BOOL AddSequence(const WKeySequence& sequence, UINT commandId);
    BOOL AddSequence(const WKeySequence& sequence, const CString& category, const CString& command);
    // Removes the shortcut that the sequence is or begins with. Always returns TRUE.
    BOOL DeleteSequence(const WKeySequence& sequence);
    void RemoveCommand(UINT commandId);

    // A command's shortcuts in the order they were added, valid until the tree changes.
    std::span<WShortcutKey* const> GetKeys(UINT commandId) const;
    POSITION GetCmdStartPosition() const;
    void GetNextCmd(POSITION& position, UINT& commandId) const;
    POSITION GetKeyStartPosition(UINT commandId) const;
    void GetNextKey(UINT commandId, POSITION& position, WShortcutKey*& key) const;

private:
    friend class WSCKTreeNode;

    WSCKTreeNode* Follow(const WKeySequence& sequence) const;
    template <class... Command>
    bool AddLeaf(const WKeySequence& sequence, const Command&... command);
    void OnNodeAdded(WSCKTreeNode& node);
    void OnNodeRemoved(WSCKTreeNode& node);

    std::map<UINT, std::vector<WShortcutKey*>> m_commandIndex;
    UINT m_tableId;
    WSCKManager* m_owner;
};
