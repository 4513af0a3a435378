#include "AddedWork.h"

#include "Distribution.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

double timedStep(const std::function<void()>& step)
{
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    step();
    QCoreApplication::processEvents();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

void reportAddedWork(benchmark::State& state, const std::vector<double>& baseline, const std::vector<double>& withWindow)
{
    std::vector<double> added(baseline.size());
    for (std::size_t i = 0; i < added.size(); ++i)
        added[i] = withWindow[i] - baseline[i];
    state.counters["base_p50_us"] = median(baseline);
    state.counters["base_p99_us"] = P99(baseline);
    state.counters["with_p50_us"] = median(withWindow);
    state.counters["with_p99_us"] = P99(withWindow);
    state.counters["added_p50_us"] = median(added);
    state.counters["added_p99_us"] = P99(added);
}

void measureAddedWork(benchmark::State& state, const AddedWorkCase& steps, int rounds)
{
    rounds = repetitionsOf(rounds);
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
        state.SetIterationTime(total / 1e6);
    }
    reportAddedWork(state, baseline, withWindow);
}

void addedWorkBenchmark(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

} // namespace bench
