#include "support/toolbar_fixture.h"
#include "zrvui/core/id_manager.h"
#include "zrvui/core/ui_data.h"

namespace {

using ToolBarCategoryTest = ToolBarTest;

std::vector<std::string> CommandsIn(WCategory& category) {
    std::vector<std::string> names;
    for (POSITION position = category.GetFirstCmd(); position;) {
        if (const char* name = category.GetNextCmd(position)) names.emplace_back(name);
    }
    return names;
}

TEST_F(ToolBarCategoryTest, HasACommandThatTogglesEachBar) {
    m_customizeMgr.RegisterDynamicCmds(5000, 5099);
    m_customizeMgr.AddDynamicCmdCategory(RUNTIME_CLASS(WZorvaToolBarCategory));
    WIDManager& ids = *GetZrvUiData()->GetIDManager();
    WCategory* category = ids.GetCustomCategory("All Toolbars");
    ASSERT_TRUE(category);
    EXPECT_TRUE(CommandsIn(*category).empty());

    AddDefaultBar(1, "Standard", {101});
    AddDefaultBar(2, "Text", {102}, 0);
    AddDefaultBar(3, "Zoom", {103});
    Start();
    EXPECT_EQ(CommandsIn(*category), (std::vector<std::string>{"Standard", "Text", "Zoom"}));
    EXPECT_STREQ(category->GetHelpText("Standard"), "Shows or Hides the 'Standard'");

    struct CheckRecorder : CCmdUI {
        void Enable(BOOL) override {}
        void SetCheck(int value) override { check = value; }
        int check = -1;
    } ui;
    ui.m_nID = ids.AllocateID("All Toolbars", "Text");
    for (const BOOL shown : {TRUE, FALSE}) {
        ids.Invoke(ui.m_nID);
        ids.OnUpdateUI(&ui);
        EXPECT_EQ(WZorvaToolBar::IsZorvaToolBarVisible(2), shown);
        EXPECT_EQ(ui.check, shown);
    }
}

}  // namespace
