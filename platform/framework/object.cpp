#include "framework/object.h"

#include <algorithm>
#include <mutex>
#include <string_view>
#include <vector>

namespace {

struct Registry {
    std::mutex lock;
    std::vector<CRuntimeClass*> classes;
};

// Made on first use, because records register while their modules start.
Registry& GetRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

CRuntimeClass* CObject::GetThisClass() {
    static CRuntimeClass record("CObject", CRuntimeClass::kNoSchema, nullptr, nullptr);
    return &record;
}

CRuntimeClass* CObject::GetRuntimeClass() const {
    return GetThisClass();
}

CObject::~CObject() = default;

void CObject::Serialize(CArchive& /*archive*/) {}

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
    return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

CRuntimeClass::CRuntimeClass(const char* name, UINT schema, CRuntimeClass* base, Factory factory)
    : m_lpszClassName(name), m_wSchema(schema), m_pBaseClass(base), m_pfnCreateObject(factory) {
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.lock);
    registry.classes.push_back(this);
}

CRuntimeClass::~CRuntimeClass() {
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.lock);
    std::erase(registry.classes, this);
}

CRuntimeClass* CRuntimeClass::FromName(const char* name) {
    if (!name) return nullptr;
    Registry& registry = GetRegistry();
    const std::scoped_lock lock(registry.lock);
    const auto found =
        std::ranges::find(registry.classes, std::string_view(name), &CRuntimeClass::m_lpszClassName);
    return found != registry.classes.end() ? *found : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    for (const CRuntimeClass* record = this; record; record = record->m_pBaseClass) {
        if (record == base) return TRUE;
    }
    return FALSE;
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}
