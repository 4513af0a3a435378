/*
 * Computes the nearest-rank percentile and hooks it into Google Benchmark as a statistic over
 * repetitions.
 */
#include "Distribution.h"

#include <algorithm>
#include <cmath>

namespace bench {

double P99(const std::vector<double>& samples)
{
    if (samples.empty())
        return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    // For 2000 samples the rank is 1980, so index 1979 is returned; for ten, 9.9 rounds up to the
    // largest.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void asDistribution(benchmark::internal::Benchmark* b, int repetitions)
{
    b->Iterations(1)
        ->Repetitions(repetitions)
        ->UseManualTime()
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p99", P99)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace bench
