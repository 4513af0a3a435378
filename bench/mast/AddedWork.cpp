/*
 * Times two alternative steps in one benchmark run and publishes how their distributions differ.
 * measureAddedWork fills two sample vectors through timedStep and reduces them to counters once
 * the state loop has ended. It sets the iteration time by hand, which is why addedWorkBenchmark
 * registers its cases with manual time.
 */
#include "AddedWork.h"

#include "Distribution.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

namespace {

double median(std::vector<double> samples)
{
    // With 1000 samples this selects index 500, the upper of the two middle values. At least one
    // sample is required.
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return samples[samples.size() / 2];
}

double timedStep(const std::function<void()>& step)
{
    // Drains events still pending from before, so that their painting is not charged to this step.
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    step();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

void measureAddedWork(benchmark::State& state, const AddedWorkCase& steps, int rounds)
{
    std::vector<double> baseline, withWindow;
    baseline.reserve(static_cast<std::size_t>(rounds));
    withWindow.reserve(static_cast<std::size_t>(rounds));
    double total = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            if (round % 2 == 0) {
                baseline.push_back(timedStep(steps.baselineStep));
                withWindow.push_back(timedStep(steps.withWindowStep));
            } else {
                withWindow.push_back(timedStep(steps.withWindowStep));
                baseline.push_back(timedStep(steps.baselineStep));
            }
        }
        total = 0;
        for (double t : withWindow)
            total += t;
        // The samples are in microseconds and SetIterationTime takes seconds; only the withWindow
        // steps count here.
        state.SetIterationTime(total / 1e6);
    }
    const double baseMedian = median(baseline), baseP99 = P99(baseline);
    const double withMedian = median(withWindow), withP99 = P99(withWindow);
    state.counters["base_p50_us"] = baseMedian;
    state.counters["base_p99_us"] = baseP99;
    state.counters["with_p50_us"] = withMedian;
    state.counters["with_p99_us"] = withP99;
    // A difference of two medians, not the median of per-round differences.
    state.counters["added_p50_us"] = withMedian - baseMedian;
    state.counters["added_p99_us"] = withP99 - baseP99;
}

void addedWorkBenchmark(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

} // namespace bench
