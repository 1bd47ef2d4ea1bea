// A category of dynamic commands, "Mac", that lists Go and Stop and records what it is asked to run.
#pragma once

#include <array>
#include <vector>

#include "zrvui/core/category.h"

class MacroCategory : public WCategory {
    DECLARE_DYNCREATE(MacroCategory);

public:
    const char* GetName() override { return "Mac"; }
    POSITION GetFirstCmd() override { return PositionFromIndex(0, kCommands.size()); }
    const char* GetNextCmd(POSITION& position) override;
    void Invoke(const char* command) override { m_invoked.emplace_back(command); }
    const char* GetHelpText(const char* command) override { return m_helpText = CString("Runs ") + command; }

    std::vector<CString> m_invoked;

private:
    static constexpr std::array kCommands = {"Go", "Stop"};

    CString m_helpText;
};
