/*
 * Sorts or partitions copies of the samples to pick percentiles, and sets up benchmarks whose
 * repetitions are the samples. Empty input gives 0.
 */
#include "Distribution.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace bench {

double P99(const std::vector<double>& samples)
{
    if (samples.empty())
        return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    // Rank counts from 1: 250 samples give ceil(247.5) = 248, index 247; 3 samples give the
    // largest.
    const auto rank = static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

double median(std::vector<double> samples)
{
    if (samples.empty())
        return 0;
    // Places only the middle element; four samples yield index 2.
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

int repetitionsOf(int count)
{
    // Read once, so later changes to the environment have no effect.
    static const bool shortRun = !qEnvironmentVariableIsEmpty("MAST_BENCH_SHORT");
    return shortRun ? std::min(count, 3) : count;
}

void asDistribution(benchmark::internal::Benchmark* b, int repetitions)
{
    b->Iterations(1)
        ->Repetitions(repetitionsOf(repetitions))
        ->UseManualTime()
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("p99", P99)
        ->Unit(benchmark::kMicrosecond);
}

} // namespace bench
