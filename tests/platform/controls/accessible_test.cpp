// This program must not import the accessibility library, or the test would find it loaded already.
#include "controls/accessible.h"

#include "support/temp_folder.h"
#include "support/ui_test.h"

#include <oleacc.h>

namespace {

using AccessibleTest = UiTest;

TEST_F(AccessibleTest, TheSystemsLibraryIsNotTakenFromTheSearchPath) {
    ASSERT_EQ(GetModuleHandle("OLEACC.DLL"), nullptr);
    const TempFolder folder;
    char anyLibrary[MAX_PATH] = {};
    GetModuleFileName(GetModuleHandle("libwinpthread-1.dll"), anyLibrary, MAX_PATH);
    ASSERT_TRUE(CopyFile(anyLibrary, folder.PathOf("OLEACC.DLL"), TRUE));
    // This puts the folder where older systems have the current one: ahead of their own.
    SetDllDirectory(folder.PathOf());

    CWnd window;
    window.CreateEx(0, nullptr, "Window", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0);
    EXPECT_TRUE(GetWindowAccessible(window));
}

}  // namespace
