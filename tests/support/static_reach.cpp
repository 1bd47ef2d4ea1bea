#include "support/static_reach.h"

#include <malloc.h>

#include <map>
#include <span>
#include <utility>
#include <vector>

#include "support/modules.h"

namespace {

using Words = std::span<const void* const>;

Words WordsAt(const void* start, size_t bytes) {
    return {static_cast<const void* const*>(start), bytes / sizeof(void*)};
}

std::vector<Words> StaticData() {
    std::vector<Words> data;
    for (const LoadedModule& module : OurModules()) {
        const IMAGE_NT_HEADERS& headers = module.Headers();
        const auto* sections = reinterpret_cast<const IMAGE_SECTION_HEADER*>(&headers + 1);
        for (const IMAGE_SECTION_HEADER& section : std::span(sections, headers.FileHeader.NumberOfSections)) {
            if (section.Characteristics & IMAGE_SCN_MEM_WRITE)
                data.push_back(WordsAt(module.base + section.VirtualAddress, section.Misc.VirtualSize));
        }
    }
    return data;
}

// Nothing may be allocated during a walk, so the list grows between attempts.
std::vector<Words> HeapBlocks() {
    std::vector<Words> blocks;
    do {
        blocks.clear();
        blocks.reserve(4 * blocks.capacity() + 4096);
        _HEAPINFO block{};
        while (blocks.size() < blocks.capacity() && _heapwalk(&block) == _HEAPOK) {
            if (block._useflag == _USEDENTRY) blocks.push_back(WordsAt(block._pentry, block._size));
        }
    } while (blocks.size() == blocks.capacity());
    return blocks;
}

// The heap blocks that no pointer has led to yet.
class UnvisitedBlocks {
public:
    // The walk lists its own buffer among the blocks in use. The buffer stays until the search ends, and out
    // of it: freed, a large one goes back to the system, and a stale word pointing there would lead into
    // memory that is gone.
    UnvisitedBlocks() : m_walk(HeapBlocks()) {
        for (const Words block : m_walk) m_byEnd.emplace(block.data() + block.size(), block);
        Take(m_walk.data());
    }

    // The block that the pointer points into, once. Otherwise nothing.
    Words Take(const void* pointer) {
        const auto found = m_byEnd.upper_bound(pointer);
        if (found == m_byEnd.end() || found->second.data() > pointer) return {};
        return std::exchange(found->second, {});
    }

private:
    const std::vector<Words> m_walk;
    std::map<const void*, Words> m_byEnd;
};

}  // namespace

std::set<const void*> FindHeldByStatics(const std::set<const void*>& values) {
    // Walked first, the heap lists no block of the search's own, which could be freed while it runs.
    UnvisitedBlocks blocks;
    std::vector<Words> pending = StaticData();
    std::vector<const void*> held;
    while (!pending.empty()) {
        const Words words = pending.back();
        pending.pop_back();
        for (const void* word : words) {
            if (!word) continue;
            if (values.contains(word)) held.push_back(word);
            if (const Words block = blocks.Take(word); !block.empty()) pending.push_back(block);
        }
    }
    return {held.begin(), held.end()};
}
