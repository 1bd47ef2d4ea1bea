/*
 * Walks the fixed command list, moving the position on before returning the current name.
 */
#include "tests/core/macro_category.h"

IMPLEMENT_DYNCREATE(MacroCategory, WCategory);

const char* MacroCategory::GetNextCmd(POSITION& position) {
    const std::size_t index = IndexFromPosition(position);
    position = PositionFromIndex(index + 1, kCommands.size());
    return kCommands[index];
}
