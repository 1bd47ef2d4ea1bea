// What happens when a test program crashes.
#pragma once

// From now on a fault or a failed assertion prints the calls that led to it and ends the process. That
// includes faults inside window procedures, which 64-bit Wine would otherwise swallow.
void ReportCrashes();
