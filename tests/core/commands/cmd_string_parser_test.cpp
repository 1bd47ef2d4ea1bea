/*
 * Runs table rows through GetString to check which text of a command string comes back for a kind
 * and index, then checks the four named getters against the same resources. With index -1 the kind
 * alone picks the text. Rows use a fresh parser, so no result depends on an earlier lookup.
 */
#include "zrvui/core/cmd_string_parser.h"

#include <gtest/gtest.h>

#include "support/printers.h"
#include "tests/core/resources.h"

namespace {

class OpenParser : public WCmdStringParser {
public:
    using WCmdStringParser::GetString;
};

TEST(CmdStringParser, FindsEachTextInBothForms) {
    const struct {
        UINT id;
        UINT kind;
        int index;
        const char* expected;
    } cases[] = {
        {ID_TWO_TEXTS, 1, -1, "A"},
        {ID_TWO_TEXTS, 2, -1, "B"},
        {ID_TWO_TEXTS, 3, -1, "B"},
        {ID_THREE_TEXTS, 3, -1, "C"},
        {ID_THREE_TEXTS, 4, -1, ""},
        {ID_THREE_TEXTS, 3, 0, "A"},
        {ID_THREE_TEXTS, 1, 2, "B"},
        {ID_THREE_TEXTS, 1, 4, ""},
        {ID_TWO_TEXTS, 1, 2, ""},
        {ID_TWO_TEXTS, 1, 3, "B"},
        {ID_TAGGED, 1, -1, "status"},
        {ID_TAGGED, 3, -1, ""},
        {ID_TAGGED, 4, -1, "menu"},
        {ID_TAGGED, 2, 3, "three"},
        {ID_TAGGED, 2, 1, " twelve"},
        {ID_TAGGED, 1, 3, ""},
        {ID_TAGGED, 5, -1, ""},
        {ID_GRID, 1, -1, ""},
        {0, 1, -1, ""},
    };
    for (const auto& [id, kind, index, expected] : cases) {
        // Leftover text makes a lookup that finds nothing pass only if GetString clears the
        // output.
        CString text = "stale";
        OpenParser().GetString(id, kind, text, index);
        EXPECT_EQ(text, expected) << "string " << id << ", kind " << kind << ", index " << index;
    }
}

TEST(CmdStringParser, AMenuTipIsTheStatusText) {
    WCmdStringParser parser;
    CString status, menuTip, toolTip, button;
    parser.GetStatusBarText(ID_THREE_TEXTS, status);
    parser.GetToolTipText(ID_THREE_TEXTS, toolTip);
    parser.GetButtonText(ID_THREE_TEXTS, button);
    parser.GetMenuTipText(ID_TAGGED, menuTip);
    // One comparison covers all four getters. The tagged string holds "menu" under kind 4, yet its
    // menu tip has to be "status".
    EXPECT_EQ(status + toolTip + button + menuTip, "ABCstatus");
}

}  // namespace
