// From an empty window to its first complete picture with all bars. The library reads them from its file.
#include <filesystem>

#include "bar_sets.h"
#include "measure.h"
#include "zrvui/core.h"

namespace {

template <class Bars>
Contender Loading(Bars& bars) {
    return {[&] { bars.Load(); },
            [&] {
                bars.Clear();
                bars.Raise();
            }};
}

const Workload kLoad("load", [] {
    const auto folder =
        std::filesystem::temp_directory_path() / FormatText("zrvui_bench_%lu", GetCurrentProcessId()).Str();
    const ScopeExit removeFolder([&] { std::filesystem::remove_all(folder); });
    ZRVUIInit({.configFolder = folder.string().c_str(), .applicationId = "Benchmark", .versionText = "1.0"});

    SystemBars peer;
    LibraryBars ours;
    // The default layout has no such name, so it tells the file's bars from the defaults.
    constexpr char kStoredName[] = "Stored";
    WZorvaToolBar::GetToolBarArray(ours.Frame())->front()->SetWindowText(kStoredName);
    ours.Save("bench");
    ours.Clear();
    LibraryBars::buttonsDrawn = 0;
    ours.Load();
    Require(WZorvaToolBar::FindToolbar(kStoredName, ours.Frame()), "the bars come from the file");
    Require(LibraryBars::buttonsDrawn >= kBars * kButtonsPerBar, "loading paints every button");

    Compare("load", 0.5, Loading(ours), Loading(peer));
});

}  // namespace
