// The benchmark's yardstick. Each other topic of this folder defines a Workload, which sets the library and
// its peer to the same task and prints what it finds.
#pragma once

#include <functional>
#include <map>
#include <string>

// A constant of this type gives the program a workload to run.
struct Workload {
    Workload(const char* name, void (*run)()) { All().emplace(name, run); }

    static std::map<std::string, void (*)()>& All();
};

struct Contender {
    std::function<void()> work;
    // Runs before each sample, outside the time taken.
    std::function<void()> prepare = [] {};
};

// Prints "name ours_ms peer_ms ratio", as medians. The two take turns, so that other load on the machine
// falls on both alike. A ratio above the target is pointed out on the error stream.
void Compare(const char* name, double target, const Contender& ours, const Contender& peer);

// The two halves of Compare, for contenders that cannot exist at the same time.
double MedianTime(const Contender& contender);
void ReportTimes(const char* name, double target, double ourTime, double peerTime);

// Prints "name value" for something that is counted and not timed.
void ReportCount(const char* name, double value, double target);

// Ends the run if the work was not done as intended, since its time would mean nothing.
void Require(bool condition, const char* what);

// Handles whatever is in the queue, painting included.
void DrainMessages();
