// A node is stored as the list of its children, in 32-bit fields: their count, and for each its stroke,
// whether it is a leaf, and then its own list or its command ID. kNamedShortcutCommand is followed by the
// names of the category and of the command.
#include "framework/archive.h"
#include "zrvui/core/customize_mgr.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/shortcut_tree.h"
#include "zrvui/core/ui_data.h"

namespace {

constexpr UINT kMinChildBytes = 3 * sizeof(DWORD);

void WriteCommand(CArchive& archive, UINT commandId) {
    const WIDManager* ids = GetZrvUiData()->GetIDManager();
    if (ids && ids->IsAllocatedID(commandId)) {
        archive << kNamedShortcutCommand << CString(ids->GetCategoryNameFromID(commandId))
                << CString(ids->GetCmdNameFromID(commandId));
    } else {
        archive << commandId;
    }
}

void WriteChildren(CArchive& archive, const WSCKTreeNode& node) {
    archive.WriteCount<DWORD>(node.GetChildCount());
    for (POSITION position = node.GetFirstChildPosition(); position;) {
        WKeyStroke stroke;
        WSCKTreeNode* child = nullptr;
        node.GetNextChild(position, stroke, child);
        archive << static_cast<DWORD>(stroke) << child->IsLeaf();
        if (child->IsLeaf()) {
            WriteCommand(archive, child->GetCommandID());
        } else {
            WriteChildren(archive, *child);
        }
    }
}

// Of a stroke that a list repeats, the first entry is kept.
class NodeReader {
public:
    NodeReader(CArchive& archive, int versionIndex) : m_archive(archive), m_versionIndex(versionIndex) {}

    void ReadChildren(WSCKTreeNode& node) {
        const ScopedValue deeper(m_depth, m_depth + 1);
        if (m_depth > kMaxShortcutStrokes) throw CArchiveException(CArchiveException::badIndex);

        for (int left = m_archive.ReadCount<DWORD>(kMinChildBytes); left > 0; --left) {
            const WKeyStroke stroke = m_archive.ReadValue<DWORD>();
            if (m_archive.ReadValue<BOOL>()) {
                ReadLeaf(node, stroke);
            } else {
                ReadInnerNode(node, stroke);
            }
        }
    }

private:
    void ReadLeaf(WSCKTreeNode& parent, WKeyStroke stroke) {
        const auto storedId = m_archive.ReadValue<UINT>();
        if (storedId == kNamedShortcutCommand) {
            const auto category = m_archive.ReadValue<CString>();
            parent.AddChild(stroke, category, m_archive.ReadValue<CString>());
            return;
        }
        UINT commandId = storedId;
        if (const WCustomizeMgr* manager = GetZrvUiData()->GetCustomizeMgr()) {
            manager->MapCommand(m_versionIndex, storedId, commandId);
        }
        if (commandId != 0) parent.AddChild(stroke, commandId);
    }

    void ReadInnerNode(WSCKTreeNode& parent, WKeyStroke stroke) {
        WSCKTree scratch;
        WSCKTreeNode* child = parent.AddChild(stroke, 0);
        ReadChildren(child ? *child : scratch);
        if (child && !child->HasChildren()) parent.RemoveChild(stroke, FALSE);
    }

    CArchive& m_archive;
    int m_versionIndex;
    int m_depth = 0;
};

}  // namespace

void WSCKTreeNode::Serialize(CArchive& archive, int versionIndex) {
    if (archive.IsStoring()) {
        WriteChildren(archive, *this);
    } else {
        NodeReader(archive, versionIndex).ReadChildren(*this);
    }
}
