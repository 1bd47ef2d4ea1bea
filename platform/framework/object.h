// The root class, and runtime classes: records that name a class, link it to its base and create objects of
// it. A class takes part with a DECLARE_ macro in its body, which leaves the access public, and the matching
// IMPLEMENT_ macro in one source file. Both are written with a semicolon.
#pragma once

#include <memory>

#include "framework/scoped.h"
#include "framework/win32.h"

class CArchive;
class CRuntimeClass;

class ZRVFW_API CObject {
public:
    static CRuntimeClass* GetThisClass();
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive& archive);

    BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

// There is one record for each class, so pointers to records can be compared. FromName knows a record for
// as long as its module is loaded.
class ZRVFW_API CRuntimeClass : NonCopyable {
public:
    using Factory = CObject* (*)();
    static constexpr UINT kNoSchema = 0xFFFF;

    CRuntimeClass(const char* name, UINT schema, CRuntimeClass* base, Factory factory);
    ~CRuntimeClass();

    // Null for an unknown name.
    static CRuntimeClass* FromName(const char* name);

    // A class counts as derived from itself.
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    // A new object, which the caller owns; null when the class cannot be created.
    CObject* CreateObject() const;

    // The same with an owner; null also when the class is no T.
    template <class T>
    std::unique_ptr<T> Create() const {
        std::unique_ptr<CObject> object(CreateObject());
        if (!dynamic_cast<T*>(object.get())) return nullptr;
        return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
    }

    const char* const m_lpszClassName;
    const UINT m_wSchema;
    CRuntimeClass* const m_pBaseClass;
    const Factory m_pfnCreateObject;
};

#define RUNTIME_CLASS(Class) (Class::GetThisClass())

// A class that can be recognised.
#define DECLARE_DYNAMIC(Class)            \
public:                                   \
    static CRuntimeClass* GetThisClass(); \
    CRuntimeClass* GetRuntimeClass() const override
#define IMPLEMENT_DYNAMIC(Class, Base) ZRVFW_RUNTIME_CLASS(Class, Base, CRuntimeClass::kNoSchema, nullptr)

// A class that can also be created. Its default constructor may be protected.
#define DECLARE_DYNCREATE(Class) \
    DECLARE_DYNAMIC(Class);      \
    static CObject* CreateObject()
#define IMPLEMENT_DYNCREATE(Class, Base) IMPLEMENT_SERIAL(Class, Base, CRuntimeClass::kNoSchema)

// A creatable class with a version number for what it stores.
#define DECLARE_SERIAL(Class) DECLARE_DYNCREATE(Class)
#define IMPLEMENT_SERIAL(Class, Base, schema) \
    CObject* Class::CreateObject() {          \
        return new Class();                   \
    }                                         \
    ZRVFW_RUNTIME_CLASS(Class, Base, schema, &Class::CreateObject)

// The record is made on first use, so the order in which modules start does not matter. The variable at the
// end makes that use happen while the module loads.
#define ZRVFW_RUNTIME_CLASS(Class, Base, schema, factory)                          \
    CRuntimeClass* Class::GetThisClass() {                                         \
        static_assert(std::is_base_of_v<Base, Class>);                             \
        static CRuntimeClass record(#Class, schema, RUNTIME_CLASS(Base), factory); \
        return &record;                                                            \
    }                                                                              \
    CRuntimeClass* Class::GetRuntimeClass() const {                                \
        return GetThisClass();                                                     \
    }                                                                              \
    [[maybe_unused]] static const CRuntimeClass* const kRuntimeClassOf##Class = RUNTIME_CLASS(Class)
