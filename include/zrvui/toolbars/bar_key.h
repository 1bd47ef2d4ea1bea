// Names a bar by its ID or by its exact name: pass either where a BarKey is asked for. A key borrows the
// name, so it serves only as an argument.
#pragma once

#include <variant>

#include "framework/string.h"

class BarKey {
public:
    BarKey(UINT id) : m_key(id) {}
    BarKey(int id) : m_key(static_cast<UINT>(id)) {}
    BarKey(const char* name) : m_key(name) {}
    BarKey(const CString& name) : m_key(static_cast<const char*>(name)) {}

    bool IsID(UINT id) const { return std::holds_alternative<UINT>(m_key) && std::get<UINT>(m_key) == id; }
    // 0 for a name.
    UINT GetID() const { return std::holds_alternative<UINT>(m_key) ? std::get<UINT>(m_key) : 0; }
    // Null for an ID.
    const char* GetName() const {
        return std::holds_alternative<UINT>(m_key) ? nullptr : std::get<const char*>(m_key);
    }

private:
    std::variant<UINT, const char*> m_key;
};
