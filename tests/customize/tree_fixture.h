// The fixture of the customisation trees' tests: a library with the master menu of these tests, custom
// categories that do what their styles offer and record it, and a visible window for the trees.
#pragma once

#include <string>
#include <vector>

#include "framework/window.h"
#include "support/library_test.h"
#include "zrvui/core/category.h"
#include "zrvui/customize.h"

// A category whose commands live in a list. Derived classes give it a name and styles.
class ListCategory : public WCategory {
public:
    const char* GetName() override { return m_name; }
    int GetCmdCount() override { return static_cast<int>(m_commands.size()); }
    POSITION GetFirstCmd() override { return PositionFromIndex(0, m_commands.size()); }
    const char* GetNextCmd(POSITION& position) override;
    const char* GetHelpText(const char* command) override;
    BOOL IsPreSorted() override { return FALSE; }
    DWORD GetStyles() override { return m_styles; }
    const char* OnCommandCreate() override;
    BOOL OnCommandRename(const char* oldName, const char* newName) override;
    BOOL OnCommandDelete(const char* command) override;
    void OnCommandProperties(const char* command) override {
        m_calls.push_back(CString("properties ") + command);
    }

    CString m_name;
    DWORD m_styles = 0;
    std::vector<CString> m_commands;
    std::vector<CString> m_calls;
    BOOL m_agrees = TRUE;

private:
    CString m_created;
    CString m_helpText;
};

// "Scripts": every operation; commands Beta and Alpha, listed sorted.
class ScriptCategory : public ListCategory {
    DECLARE_DYNCREATE(ScriptCategory);

public:
    ScriptCategory();
};

// "Tools": commands can be made, and nothing else; it starts empty.
class ToolCategory : public ListCategory {
    DECLARE_DYNCREATE(ToolCategory);

public:
    ToolCategory();
};

// "Extras": can make commands too, but a third creating category gets no entry.
class ExtraCategory : public ListCategory {
    DECLARE_DYNCREATE(ExtraCategory);

public:
    ExtraCategory();
};

// "Fixed": one command that can be deleted, and none can be made.
class FixedCategory : public ListCategory {
    DECLARE_DYNCREATE(FixedCategory);

public:
    FixedCategory();
};

// "Others": lists an Alpha of its own before Scripts does.
class OtherCategory : public ListCategory {
    DECLARE_DYNCREATE(OtherCategory);

public:
    OtherCategory();
};

class TreeTest : public LibraryTest {
protected:
    TreeTest();
    ~TreeTest() override;

    // Registers the dynamic range and the categories, in this order.
    void AddCategories(std::initializer_list<CRuntimeClass*> classes);
    ListCategory& Category(const char* name);

    // The tree as text: one line for each item, indented two spaces for each level.
    static std::string Outline(const CTreeCtrl& tree);
    // The entries of a menu, "-" for a separator.
    static std::vector<std::string> Entries(HMENU menu);
    // The middle of an item's label on the screen.
    static CPoint PointOf(const CTreeCtrl& tree, HTREEITEM item);
    static HTREEITEM ItemOf(const CTreeCtrl& tree, const char* path);

    // Holds the trees: a top-level window that also gets their notifications.
    CWnd m_host;
};
