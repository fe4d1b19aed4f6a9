/*
 * Reads the clocks into a Cost, condenses many of them into percentiles or a mean, and prints the
 * results as aligned lines. The statistics walk one table of member pointers, so the three clocks
 * are handled alike and apart from each other. Process age and peak memory come from /proc, which
 * ties this code to Linux.
 */
#include "bench/measure.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include "engine/core/text.h"
#include "engine/platform/files.h"

namespace Bench {
namespace {

// A further clock in Cost needs an entry here, or Percentile and Mean leave it at zero.
constexpr double Cost::* Clocks[] = {&Cost::wall, &Cost::processor, &Cost::mainThread};

double Milliseconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

void PrintLine(std::string_view name, double value, std::string_view unit,
               const std::string& remark) {
    std::printf("  %-46s %9.2f %-6s %s\n", std::string(name).c_str(), value,
                std::string(unit).c_str(), remark.c_str());
    // Flushed line by line, because StrictSettings can end the program with std::_Exit, which need
    // not write out what is buffered.
    std::fflush(stdout);
}

std::string Verdict(std::string_view bound, double limit, bool isMet) {
    return Engine::Format("{0} {1}: {2}", bound, limit, isMet ? "met" : "MISSED");
}

}  // namespace

// The last clock is that of the calling thread, so mainThread is true to its name only when this
// is called there.
Cost Cost::Now() {
    return {Milliseconds(CLOCK_MONOTONIC), Milliseconds(CLOCK_PROCESS_CPUTIME_ID),
            Milliseconds(CLOCK_THREAD_CPUTIME_ID)};
}

Cost Cost::operator-(const Cost& earlier) const {
    return {wall - earlier.wall, processor - earlier.processor, mainThread - earlier.mainThread};
}

Cost Samples::Percentile(double share) const {
    if (_costs.empty()) {
        throw std::runtime_error("Nothing was measured");
    }
    Cost result;
    std::vector<Cost> sorted = _costs;
    for (const auto clock : Clocks) {
        std::ranges::sort(sorted, {}, clock);
        // Takes the nearest rank without interpolating: the median of 4 samples is at lround(0.5 *
        // 3) = 2, the third smallest. Sorting anew for each clock means that the result may join
        // values of different samples.
        result.*clock = sorted[std::size_t(std::lround(share * double(sorted.size() - 1)))].*clock;
    }
    return result;
}

// Without samples this gives zeros, where Percentile throws.
Cost Samples::Mean() const {
    Cost mean;
    for (const Cost& cost : _costs) {
        for (const auto clock : Clocks) {
            mean.*clock += cost.*clock / double(_costs.size());
        }
    }
    return mean;
}

double SecondsSinceProcessStart() {
    constexpr std::size_t StartField = 20;  // Counted from the end of the program's name.
    const std::string status = Engine::Files::Read("/proc/self/stat").value();
    // The name may hold spaces and brackets itself, so the split starts at the last bracket. That
    // bracket is item 0 and the state item 1, which puts the start time, field 22 of the line, at
    // 20.
    const std::string ticks = Engine::Split(status.substr(status.rfind(')')), ' ').at(StartField);
    // Both times count from boot, suspension included. At 100 ticks a second, 12345 ticks are
    // 123.45 s.
    return Milliseconds(CLOCK_BOOTTIME) / 1e3 - std::stod(ticks) / double(sysconf(_SC_CLK_TCK));
}

double PeakMemoryInMiB() {
    constexpr std::string_view Label = "VmHWM:";
    const std::string status = Engine::Files::Read("/proc/self/status").value();
    // std::stod skips the blanks before the number and stops at the unit. The kernel counts in
    // KiB, so 81920 gives 80.
    return std::stod(status.substr(status.find(Label) + Label.size())) / 1024.0;
}

void PrintHeading(std::string_view title) {
    double load = 0.0;
    getloadavg(&load, 1);
    std::printf("\n%s (load %.1f)\n", std::string(title).c_str(), load);
    std::fflush(stdout);
}

void Print(std::string_view name, double value, std::string_view unit) {
    PrintLine(name, value, unit, "");
}

void Print(std::string_view name, const Cost& cost) {
    PrintLine(name, cost.wall, "ms",
              Engine::Format("processor {0:F2}, of which the main thread {1:F2}", cost.processor,
                             cost.mainThread));
}

void PrintAtMost(std::string_view name, double value, double limit, std::string_view unit) {
    PrintLine(name, value, unit, Verdict("at most", limit, value <= limit));
}

void PrintAtLeast(std::string_view name, double value, double limit, std::string_view unit) {
    PrintLine(name, value, unit, Verdict("at least", limit, value >= limit));
}

}  // namespace Bench
