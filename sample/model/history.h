// A drawing with the states before and after it, for undo and redo.
#pragma once

#include <deque>
#include <utility>

#include "model/drawing.h"

class History {
public:
    explicit History(Drawing start = {}) : m_present(std::move(start)) {}

    const Drawing& Present() const { return m_present; }
    // Answers whether the shapes changed. A new selection alone is no step to undo.
    bool Advance(Drawing next);

    bool CanUndo() const { return !m_past.empty(); }
    bool CanRedo() const { return !m_future.empty(); }
    void Undo() { Step(m_past, m_future); }
    void Redo() { Step(m_future, m_past); }

private:
    void Step(std::deque<Drawing>& from, std::deque<Drawing>& to);

    std::deque<Drawing> m_past;
    Drawing m_present;
    std::deque<Drawing> m_future;
};
