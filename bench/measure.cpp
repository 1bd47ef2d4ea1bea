/*
 * Times contenders, reports the results and keeps the registry of workloads. Compare collects
 * medians through MedianTimes and hands them to ReportTimes, which prints their ratio and checks
 * it against the target. A missed target only adds a line on the error stream, whereas a failed
 * Require throws.
 */
#include "measure.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "framework/win32.h"

namespace {

using Clock = std::chrono::steady_clock;

// Quick tasks get more samples, for as long as the time lasts.
constexpr std::size_t kMinSamples = 15;
constexpr std::size_t kMaxSamples = 501;
constexpr std::chrono::seconds kTimeForSamples(2);

double TakeSample(const Contender& contender) {
    contender.prepare();
    const Clock::time_point start = Clock::now();
    contender.work();
    // GDI may batch drawing calls. Flushing within the timed span charges them to the contender
    // that made them.
    GdiFlush();
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sorts its own copy. An even count yields the upper of the two middle values: of 16 samples, the
// one at index 8.
double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples[samples.size() / 2];
}

std::vector<double> MedianTimes(const std::vector<Contender>& contenders) {
    // The first round fills the caches.
    for (const Contender& contender : contenders) TakeSample(contender);

    std::vector<std::vector<double>> samples(contenders.size());
    const Clock::time_point end = Clock::now() + kTimeForSamples;
    // Runs 15 rounds however long they take, then goes on until 501 rounds or two seconds are
    // reached. The clock is read between rounds only, so all contenders end with equally many
    // samples.
    for (std::size_t round = 0; round < kMinSamples || (round < kMaxSamples && Clock::now() < end); ++round) {
        for (std::size_t index = 0; index < contenders.size(); ++index)
            samples[index].push_back(TakeSample(contenders[index]));
    }
    std::vector<double> medians(samples.size());
    std::ranges::transform(samples, medians.begin(), Median);
    return medians;
}

void CheckTarget(const char* name, double value, double target) {
    // Puts the measured line ahead of the complaint when both streams go to the same place.
    std::fflush(stdout);
    if (value > target) std::fprintf(stderr, "%s misses its target of %g\n", name, target);
}

}  // namespace

std::map<std::string, void (*)()>& Workload::All() {
    // Workloads register from the constructors of static objects in several source files, whose
    // order is not fixed. A local static exists from the first call on, whichever comes first.
    static std::map<std::string, void (*)()> workloads;
    return workloads;
}

void Compare(const char* name, double target, const Contender& ours, const Contender& peer) {
    const std::vector<double> times = MedianTimes({ours, peer});
    ReportTimes(name, target, times[0], times[1]);
}

double MedianTime(const Contender& contender) {
    return MedianTimes({contender}).front();
}

void ReportTimes(const char* name, double target, double ourTime, double peerTime) {
    std::printf("%s %.3f %.3f %.3f\n", name, ourTime, peerTime, ourTime / peerTime);
    CheckTarget(name, ourTime / peerTime, target);
}

void ReportCount(const char* name, double value, double target) {
    std::printf("%s %g\n", name, value);
    CheckTarget(name, value, target);
}

void Require(bool condition, const char* what) {
    if (!condition) throw std::runtime_error(std::string("it is not true that ") + what);
}

void DrainMessages() {
    // PeekMessage yields WM_PAINT for as long as a window of this thread has an invalid area, so
    // the loop ends only when the painting is done.
    for (MSG message; PeekMessage(&message, nullptr, 0, 0, PM_REMOVE);) DispatchMessage(&message);
}
