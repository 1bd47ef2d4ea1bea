#include "core/menus/menu_merger.h"

#include "support/menu_notation.h"
#include "support/ui_test.h"

namespace {

struct MergeCase {
    const char* what;
    const char* old;
    const char* user;
    const char* current;
    const char* expected;
};

class MenuMerger : public CheckedTest {
protected:
    static void ExpectMerged(std::initializer_list<MergeCase> cases) {
        const auto tree = [](const char* notation) { return ReadMenuTree(MakeMenu(notation)); };
        for (const MergeCase& merge : cases) {
            const UniqueMenu result(CreateMenu());
            AppendMenuTree(result,
                           WMenuMerger::MergeMenu(tree(merge.user), tree(merge.current), tree(merge.old)));
            EXPECT_EQ(DescribeMenu(result), merge.expected) << merge.what;
        }
    }
};

TEST_F(MenuMerger, KeepsWhatTheUserAdded) {
    ExpectMerged({
        {"commands and submenus", "&File{A=1}", "F&ile{X=8, A=1, -, S{Y=9}}", "Fi&le{A=1, B=2}",
         "Fi&le{A=1, B=2, -, X=8, S{Y=9}}"},
        {"a popup", "File{A=1}", "File{A=1}, &Mine{X=8}", "File{A=1}, &Window{W=5}",
         "File{A=1}, &Mine{X=8}, &Window{W=5}"},
        {"to a dropped popup", "File{A=1}, &Old{B=2}", "File{A=1}, &Old{B=2, -, X=8}", "File{A=1}",
         "File{A=1}, Old{X=8}"},
        {"nothing to a dropped popup", "File{A=1}, Old{B=2}", "File{A=1}, Old{B=2, -}", "File{A=1}",
         "File{A=1}"},
        {"a separator only", "File{S{A=1, B=2}}", "File{S{A=1, -, B=2}}", "File{S{A=1, B=2}}",
         "File{S{A=1, B=2}}"},
        {"a top-level command", "File{A=1}", "File{A=1}, X=8", "File{A=1}, B=2", "File{A=1}, B=2"},
    });
}

TEST_F(MenuMerger, LeavesOutWhatTheUserRemoved) {
    ExpectMerged({
        {"a command that moved", "Edit{A=1, B=2}", "Edit{A=1}", "Edit{A=1, S{B=2, C=3}}",
         "Edit{A=1, S{C=3}}"},
        {"and the spare separators", "Edit{A=1, B=2, C=3, D=4, E=5}", "Edit{B=2, D=4}",
         "Edit{A=1, -, B=2, -, C=3, -, D=4, -, E=5}", "Edit{B=2, -, D=4}"},
        {"one command of a submenu", "Edit{S{A=1, T{B=2, C=3}}}", "Edit{S{A=1, T{C=3}}}",
         "Edit{S{A=1, T{B=2, C=3, D=4}}}", "Edit{S{A=1, T{C=3, D=4}}}"},
        {"a whole submenu", "Edit{A=1, S{B=2}}", "Edit{A=1}", "Edit{A=1, S{B=2, C=3}}", "Edit{A=1}"},
        {"the old contents of a submenu", "Edit{S{B=2}}", "Edit{S{}}", "Edit{S{B=2, C=3}}", "Edit{S{C=3}}"},
        {"the last of a submenu", "Edit{A=1, S{B=2, C=3, D=4}}", "Edit{A=1, S{C=3}}",
         "Edit{A=1, S{B=2, -, D=4}}", "Edit{A=1}"},
    });
}

}  // namespace
