/*
 * Keeps undo and redo as two stacks of whole drawings, each with the state nearest the present one
 * at its back.
 */
#include "model/history.h"

namespace {

constexpr std::size_t kMaxUndoSteps = 100;

}  // namespace

bool History::Advance(Drawing next) {
    const bool changed = next.shapes != m_present.shapes;
    if (changed) {
        if (m_past.size() == kMaxUndoSteps) m_past.pop_front();
        m_past.push_back(m_present);
        m_future.clear();
    }
    // A change of selection alone gets here too, and so replaces the present without clearing the
    // redo states.
    m_present = std::move(next);
    return changed;
}

void History::Step(std::deque<Drawing>& from, std::deque<Drawing>& to) {
    if (from.empty()) return;
    to.push_back(std::exchange(m_present, std::move(from.back())));
    from.pop_back();
}
