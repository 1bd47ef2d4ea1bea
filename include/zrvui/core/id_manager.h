// Lends command IDs from the host's dynamic range to named commands, and routes those IDs back to their
// categories. Every menu item, toolbar item and shortcut that holds such a command holds one reference to its
// ID. The customise manager makes and owns this object, which owns the categories. Names are case-sensitive.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/scoped.h"
#include "zrvui/core/category.h"

class ZRVUI_API WIDManager : NonCopyable {
public:
    WIDManager();
    ~WIDManager();

    void StoreIDRange(UINT first, UINT last);
    BOOL IsInDynamicRange(UINT id) const { return m_firstId <= id && id <= m_lastId; }

    void AddCategoryObject(CRuntimeClass* categoryClass);
    POSITION GetFirstCategory() const;
    WCategory* GetNextCategory(POSITION& position) const;
    WCategory* GetCustomCategory(const char* name) const;
    BOOL IsCustomCategory(const char* name) const { return GetCustomCategory(name) != nullptr; }

    // Adds a reference to the command's ID, which is the lowest free one if it had none. Returns 0 when the
    // range is used up. An unknown category becomes a WDeadCategory.
    UINT AllocateID(const char* category, const char* command);
    // Gives one reference back.
    BOOL DeAllocateID(UINT id);
    BOOL IsAllocatedID(UINT id) const { return FindCommand(id) != nullptr; }
    // The command's ID, or 0 if it has none. Adds no reference.
    UINT GetAllocatedID(const char* category, const char* command) const;

    // Null for an ID that is not allocated.
    const char* GetCmdNameFromID(UINT id) const;
    const char* GetCategoryNameFromID(UINT id) const;
    // The first category that lists the command, or null.
    const char* GetCategoryNameFromCmd(const char* command) const;
    BOOL GetHelpText(const char* category, const char* command, CString& text) const;

    void Invoke(UINT id);
    void OnUpdateUI(CCmdUI* ui);

protected:
    UINT GetNewIDFromPool() const;

private:
    struct WCmdInfo {
        CString name;
        WCategory* category = nullptr;
        int references = 0;
    };

    const WCmdInfo* FindCommand(UINT id) const;
    WCategory& GetOrAddCategory(const char* name);

    UINT m_firstId = 0;
    UINT m_lastId = 0;
    std::vector<std::unique_ptr<WCategory>> m_categories;
    std::map<UINT, WCmdInfo> m_commands;
};
