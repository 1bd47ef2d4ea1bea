/*
 * Builds the lookup tables of a message map and finds handlers in them. Entries for one ID are
 * hashed, those for a range are listed, and both refer to m_entries by index, which decides
 * between them.
 */
#include "framework/message_map.h"

namespace {

// Command and control IDs have 16 bits wherever the system carries them, so 24 leave room.
std::uint64_t KeyOf(MessageKind kind, UINT code, UINT id) {
    return std::uint64_t{code} << 32 | static_cast<std::uint32_t>(kind) << 24 | (id & 0xFFFFFF);
}

bool Takes(const MessageMap::Entry& entry, const RoutedMessage& message) {
    return entry.kind == message.kind && entry.code == message.code && message.id >= entry.firstId &&
           message.id <= entry.lastId;
}

}  // namespace

MessageMap::MessageMap(const MessageMap& base, std::initializer_list<Entry> entries) : m_entries(entries) {
    m_entries.insert(m_entries.end(), base.m_entries.begin(), base.m_entries.end());
    for (std::size_t index = 0; index < m_entries.size(); ++index) {
        const Entry& entry = m_entries[index];
        if (entry.firstId == entry.lastId) {
            // try_emplace keeps the entry already there, so a derived class's handler hides the
            // base's.
            m_singles.try_emplace(KeyOf(entry.kind, entry.code, entry.firstId), index);
        } else {
            m_ranges.push_back(index);
        }
    }
}

MessageMap::Handler MessageMap::Find(const RoutedMessage& message) const {
    const auto single = m_singles.find(KeyOf(message.kind, message.code, message.id));
    // The key holds only 24 bits of the ID, so the entry is compared in full.
    const bool hasSingle = single != m_singles.end() && Takes(m_entries[single->second], message);
    for (const std::size_t range : m_ranges) {
        // Ranges are stored by rising index. With a single entry at 3 and ranges at 1 and 5, range
        // 1 is tried first, and at 5 the single entry wins.
        if (hasSingle && single->second < range) break;
        if (Takes(m_entries[range], message)) return m_entries[range].handler;
    }
    return hasSingle ? m_entries[single->second].handler : nullptr;
}
