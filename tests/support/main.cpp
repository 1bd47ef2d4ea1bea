// The entry point of every test program.
#include <gmock/gmock.h>

#include "support/crash_report.h"

int main(int argc, char** argv) {
    ReportCrashes();
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
