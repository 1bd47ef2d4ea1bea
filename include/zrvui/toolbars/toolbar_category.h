// A category of dynamic commands with one command for each toolbar, named like it, that shows or hides it.
// A host registers it with WCustomizeMgr::AddDynamicCmdCategory.
#pragma once

#include "zrvui/core/category.h"

class CWnd;

class ZRVUI_API WZorvaToolBarCategory : public WCategory {
    DECLARE_DYNCREATE(WZorvaToolBarCategory);

public:
    WZorvaToolBarCategory();

    const char* GetName() override { return m_name; }
    void SetName(const char* name) override { m_name = name; }

    int GetCmdCount() override;
    POSITION GetFirstCmd() override;
    const char* GetNextCmd(POSITION& position) override;

    void Invoke(const char* command) override;
    const char* GetHelpText(const char* command) override;
    void OnUpdateUI(CCmdUI* ui, const char* command) override;

    // The frame whose bars are meant. Null is the main frame.
    virtual CWnd* GetToolBarParentFrame() { return nullptr; }

private:
    CString m_name;
    CString m_lastText;  // The command name or help text that was handed out last.
};
