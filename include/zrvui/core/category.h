// Categories of dynamic commands: macros, scripts and other commands that come and go while the host runs and
// are therefore known by name. A host derives a class for each family and registers it with
// WCustomizeMgr::AddDynamicCmdCategory; the ID manager makes and owns the object.
#pragma once

#include <memory>

#include "controls/data_link.h"
#include "framework/collections.h"
#include "framework/object.h"
#include "framework/string.h"
#include "zrvui/api.h"

class CCmdUI;
class WCategory;

// What the customisation pages offer for a category's commands.
enum CategoryStyle : DWORD {
    kCategoryCanCreate = 0x01,
    kCategoryCanRename = 0x02,
    kCategoryCanDelete = 0x04,
    kCategoryHasProperties = 0x08,
    kCategoryHasBitmaps = 0x20,
};

struct DYNAMIC_COMMAND_INFO {
    CString command;
    CString category;
    UINT id = 0;  // 0 while the command is placed nowhere.
};

// Links a category to the buttons that show its commands.
class ZRVUI_API WCategoryDataSrc : public WLinkCtrlDataSrc {
public:
    static constexpr DWORD kBitmapChangedHint = 1;

    explicit WCategoryDataSrc(WCategory* category) : m_category(category) {}

    WCategory* GetCategory() const { return m_category; }
    void UpdateBitmap();

private:
    WCategory* m_category;
};

// A text that a category returns must stay valid until the next call on that category.
class ZRVUI_API WCategory : public CObject {
    DECLARE_DYNCREATE(WCategory);

public:
    virtual const char* GetName() { return nullptr; }
    virtual void SetName(const char* /*name*/) {}

    virtual int GetCmdCount() { return -1; }
    virtual POSITION GetFirstCmd() { return nullptr; }
    virtual const char* GetNextCmd(POSITION& /*position*/) { return nullptr; }

    virtual void Invoke(const char* /*command*/) {}
    virtual const char* GetHelpText(const char* /*command*/) { return nullptr; }
    // Whether the commands come in the order in which they are to be listed.
    virtual BOOL IsPreSorted() { return TRUE; }
    virtual void OnUpdateUI(CCmdUI* ui, const char* command);

    // CategoryStyle bits, one for each of the five operations that follow.
    virtual DWORD GetStyles() { return 0; }
    // Returns the new command's name, or an empty text if none was made.
    virtual const char* OnCommandCreate() { return ""; }
    virtual BOOL OnCommandRename(const char* /*oldName*/, const char* /*newName*/) { return FALSE; }
    virtual BOOL OnCommandDelete(const char* /*command*/) { return FALSE; }
    virtual void OnCommandProperties(const char* /*command*/) {}
    virtual BOOL GetButtonBitmap(const char* command, int& imageA, int& imageB, HBITMAP& bitmapA,
                                 HBITMAP& bitmapB);

    BOOL RegisterDataView(WLinkCtrlDataView& view);
    // Has the buttons of this category's commands fetch their images again.
    void UpdateBitmapsOnUI();

    // Takes a command off every toolbar, menu and shortcut table; with `ask`, only if the user agrees.
    void RemoveCommandFromUI(const char* command, int ask);

private:
    std::unique_ptr<WCategoryDataSrc> m_dataSource;
};

// Stands in for a category that the host no longer provides, so that its commands keep their places.
class ZRVUI_API WDeadCategory : public WCategory {
    DECLARE_DYNCREATE(WDeadCategory);

public:
    WDeadCategory() = default;
    explicit WDeadCategory(const char* name) : m_name(name) {}

    const char* GetName() override { return m_name; }
    void SetName(const char* name) override { m_name = name; }
    int GetCmdCount() override { return 0; }
    void Invoke(const char* command) override;
    const char* GetHelpText(const char* command) override;
    void OnUpdateUI(CCmdUI* /*ui*/, const char* /*command*/) override {}

private:
    CString m_name;
    CString m_helpText;
};
