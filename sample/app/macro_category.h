// Offers the macros to the library as dynamic commands: known by name, and given an ID only where placed.
#pragma once

#include "zrvui/core.h"

bool CanRunMacro(const char* name);
void RunMacro(const char* name);

class MacroCategory : public WCategory {
    DECLARE_DYNCREATE(MacroCategory);

public:
    const char* GetName() override;
    int GetCmdCount() override;
    POSITION GetFirstCmd() override;
    const char* GetNextCmd(POSITION& position) override;
    void Invoke(const char* command) override;
    const char* GetHelpText(const char* command) override;
    void OnUpdateUI(CCmdUI* ui, const char* command) override;
};
