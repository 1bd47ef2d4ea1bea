/*
 * Hands out shared drawing objects made from the system's colours and fonts. A request looks up
 * its index in the table of the current scheme; on a miss the index becomes a recipe, a plain
 * value that is compared with those of all objects made so far, and only a new recipe creates an
 * object. A change of scheme clears just the table of indexes, so handles given out earlier stay
 * valid.
 */
#include "utilities/stock_objects.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <map>
#include <optional>
#include <variant>
#include <vector>

#include "framework/handle.h"

namespace {

using UniqueObject = UniqueHandle<HGDIOBJ, CloseWith<DeleteObject>>;

// A recipe holds everything that its object is made from, so two indexes with equal recipes can
// share one handle.
struct PenRecipe {
    COLORREF colour;

    bool operator==(const PenRecipe&) const = default;
    HGDIOBJ Create() const { return CreatePen(PS_SOLID, 1, colour); }
};

struct BrushRecipe {
    COLORREF colour;

    bool operator==(const BrushRecipe&) const = default;
    HGDIOBJ Create() const { return CreateSolidBrush(colour); }
};

struct FontRecipe {
    LOGFONT font;

    // The bytes after the end of the face name are arbitrary.
    bool operator==(const FontRecipe& other) const {
        // The fields before the face name, five longs and eight bytes, lie without gaps, so
        // comparing their memory is exact.
        return std::memcmp(&font, &other.font, offsetof(LOGFONT, lfFaceName)) == 0 &&
               std::strcmp(font.lfFaceName, other.font.lfFaceName) == 0;
    }
    HGDIOBJ Create() const { return CreateFontIndirect(&font); }
};

using Recipe = std::variant<PenRecipe, BrushRecipe, FontRecipe>;

FontRecipe SystemFont(LOGFONT NONCLIENTMETRICS::*which) {
    NONCLIENTMETRICS metrics{sizeof metrics};
    SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return {metrics.*which};
}

std::optional<Recipe> CurrentRecipe(int index) {
    switch (index) {
        case kStockTextPen: return PenRecipe{GetSysColor(COLOR_BTNTEXT)};
        case kStockHighlightPen: return PenRecipe{GetSysColor(COLOR_BTNHIGHLIGHT)};
        case kStockShadowPen: return PenRecipe{GetSysColor(COLOR_BTNSHADOW)};
        case kStockFaceBrush: return BrushRecipe{GetSysColor(COLOR_BTNFACE)};
        case kStockWindowBrush: return BrushRecipe{GetSysColor(COLOR_WINDOW)};
        case kStockTipFont: return SystemFont(&NONCLIENTMETRICS::lfStatusFont);
        case kStockDialogFont: return SystemFont(&NONCLIENTMETRICS::lfMessageFont);
        default: return std::nullopt;
    }
}

// Objects of earlier schemes may still be in use, so they are kept. Each is made only once, which bounds
// the cache by the number of schemes that the user tries.
class StockCache {
public:
    HGDIOBJ Get(int index) {
        if (const auto found = m_current.find(index); found != m_current.end()) return found->second;
        const auto recipe = CurrentRecipe(index);
        // An unknown index gives null and leaves no entry in the table.
        return recipe ? m_current[index] = FindOrCreate(*recipe) : nullptr;
    }

    // The objects themselves stay in m_entries. After a change from one scheme to another and
    // back, the first one's objects are found again and none is created.
    void ForgetScheme() { m_current.clear(); }

private:
    struct Entry {
        Recipe recipe;
        UniqueObject object;
    };

    HGDIOBJ FindOrCreate(const Recipe& recipe) {
        const auto found = std::ranges::find(m_entries, recipe, &Entry::recipe);
        if (found != m_entries.end()) return found->object;
        UniqueObject object(std::visit([](const auto& kind) { return kind.Create(); }, recipe));
        // The vector may move its entries as it grows, but the handle's value stays the same, so
        // m_current can hold a plain copy.
        return m_entries.emplace_back(recipe, std::move(object)).object;
    }

    // Owns the objects; m_current only refers to them.
    std::vector<Entry> m_entries;
    std::map<int, HGDIOBJ> m_current;
};

// Made as this library loads, so that it outlasts the static objects of the library's users.
StockCache g_cache;

}  // namespace

HGDIOBJ ZorvaGetStockObject(int index) {
    return g_cache.Get(index);
}

void CTLCLASS_InitControlSubClassing() {
    const INITCOMMONCONTROLSEX controls{sizeof controls, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controls);
    g_cache.ForgetScheme();
}

void CTLCLASS_ColorChange() {
    g_cache.ForgetScheme();
}

void CTLCLASS_TerminateSubClassing() {
    // Replacing the cache destroys its entries and so deletes their objects. The table of indexes
    // goes with them, so no deleted handle can be found there later.
    g_cache = {};
}
