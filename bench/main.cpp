// Measures the library against what the system offers for the same task.
//
//     zrvui_bench [WORKLOAD...]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

#include "framework/app.h"
#include "measure.h"
#include "res/resource.h"
#include "zrvui/core.h"

int main(int count, char** arguments) try {
    const std::vector<std::string> chosen(arguments + 1, arguments + count);
    for (const std::string& name : chosen)
        Require(Workload::All().contains(name), "all of these workloads exist");

    CWinApp app("Benchmark");
    InitCommonControls();
    for (const auto& [name, run] : Workload::All()) {
        if (!chosen.empty() && std::ranges::count(chosen, name) == 0) continue;
        // A workload that needs files sets the library up again, with a folder for them.
        ZRVUIInit({.applicationId = "Benchmark", .versionText = "1.0", .masterMenu = IDR_MASTER_MENU});
        run();
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "The benchmark has stopped: %s\n", error.what());
    return EXIT_FAILURE;
}
