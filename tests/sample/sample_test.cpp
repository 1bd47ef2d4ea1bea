// Runs the sample host as a user would: as a process of its own.
#include <filesystem>

#include "framework/handle.h"
#include "sample/res/resource.h"
#include "support/temp_folder.h"
#include "support/ui_test.h"

namespace {

class Sample : public CheckedTest {
protected:
    ~Sample() override {
        if (m_process) TerminateProcess(m_process, EXIT_FAILURE);
    }

    // Answers whether the main window came up.
    bool Start() {
        CString command = FormatText(R"(zrvui_sample.exe --workspace "%s")", m_folder.PathOf("workspace"));
        STARTUPINFO startup = {.cb = sizeof startup};
        PROCESS_INFORMATION started{};
        if (!CreateProcess(nullptr, command.GetBuffer(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                           &startup, &started))
            return false;
        m_process.Reset(started.hProcess);
        CloseHandle(started.hThread);
        return PumpUntil([this] {
            m_window = FindWindow(nullptr, "Zorva Sketch - [Evening Lake]");
            return IsWindowVisible(m_window);
        });
    }

    // Answers the exit code, which is STILL_ACTIVE if the process would not end.
    DWORD Exit() {
        PostMessage(m_window, WM_COMMAND, ID_APP_EXIT, 0);
        WaitForSingleObject(m_process, kPatience.count());
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(m_process, &code);
        return code;
    }

    CRect Place() const {
        CRect place;
        GetWindowRect(m_window, &place);
        return place;
    }

    TempFolder m_folder;
    UniqueKernelHandle m_process;
    HWND m_window = nullptr;
};

TEST_F(Sample, StartsEndsCleanlyAndKeepsItsWorkspace) {
    ASSERT_TRUE(Start());
    MoveWindow(m_window, 40, 30, 700, 500, TRUE);
    ASSERT_EQ(Exit(), 0U);
    EXPECT_FALSE(std::filesystem::is_empty(m_folder.PathOf("workspace").Str()));

    ASSERT_TRUE(Start());
    EXPECT_EQ(Place(), CRect(40, 30, 740, 530));
    EXPECT_EQ(Exit(), 0U);
}

}  // namespace
