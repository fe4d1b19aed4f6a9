// Clocks, statistics and the lines of the report.
#pragma once

#include <string_view>
#include <vector>

namespace Bench {

/// Milliseconds by three clocks. On a busy machine only the last two mean much.
struct Cost {
    double wall = 0.0;
    double processor = 0.0;   ///< Of all threads, the rasteriser's included.
    double mainThread = 0.0;  ///< What more cores cannot shorten.

    static Cost Now();
    Cost operator-(const Cost& earlier) const;
};

template <class Work>
Cost Measure(Work work) {
    const Cost start = Cost::Now();
    work();
    return Cost::Now() - start;
}

class Samples {
public:
    void Add(const Cost& cost) { _costs.push_back(cost); }
    int Count() const { return int(_costs.size()); }
    /// By each clock on its own. `share` runs from 0 for the least to 1 for the most.
    Cost Percentile(double share) const;
    Cost Median() const { return Percentile(0.5); }
    Cost Mean() const;

private:
    std::vector<Cost> _costs;
};

/// Since the system started this process, to the nearest 10 ms.
double SecondsSinceProcessStart();
double PeakMemoryInMiB();

/// With the machine's load average.
void PrintHeading(std::string_view title);
void Print(std::string_view name, double value, std::string_view unit);
void Print(std::string_view name, const Cost& cost);
void PrintAtMost(std::string_view name, double value, double limit, std::string_view unit);
void PrintAtLeast(std::string_view name, double value, double limit, std::string_view unit);

}  // namespace Bench
