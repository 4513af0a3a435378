/*
 * Runs a step with and without an extra window in paired rounds and turns the samples into
 * benchmark counters. measureAddedWork takes a wall and a processor sample of both steps each
 * round, then splits them by clock: wall times go through reportAddedWork, processor times add two
 * counters of their own. Position i of both lists must belong to the same round, because
 * differences are taken by position.
 */
#include "AddedWork.h"

#include "Distribution.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

namespace bench {

namespace {

// The main thread's processor time, microseconds.
double threadMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// One step's time on the clock and on the main thread's processor, which
// leaves out the time other work on a busy machine takes the processor away.
struct StepTime {
    double wall = 0;
    double processor = 0;
};

StepTime timedOnBothClocks(const std::function<void()>& step)
{
    // Drains events left from earlier work, so that they are not charged to this step.
    QCoreApplication::processEvents();
    const auto start = std::chrono::steady_clock::now();
    const double processorStart = threadMicroseconds();
    step();
    // Inside the timed span, so that repaints the step has queued count as part of its cost.
    QCoreApplication::processEvents();
    return {std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count(),
            threadMicroseconds() - processorStart};
}

// Each round's time with the window less the same round's time without it.
std::vector<double> pairedDifferences(const std::vector<double>& with, const std::vector<double>& without)
{
    // Sized by `without`, so `with` must hold at least as many samples.
    std::vector<double> added(without.size());
    for (std::size_t i = 0; i < added.size(); ++i)
        added[i] = with[i] - without[i];
    return added;
}

std::vector<double> timesOn(const std::vector<StepTime>& steps, double StepTime::*clock)
{
    std::vector<double> times;
    times.reserve(steps.size());
    for (const StepTime& t : steps)
        times.push_back(t.*clock);
    return times;
}

} // namespace

double timedStep(const std::function<void()>& step) { return timedOnBothClocks(step).wall; }

void reportAddedWork(benchmark::State& state, const std::vector<double>& baseline,
                     const std::vector<double>& withWindow)
{
    const std::vector<double> added = pairedDifferences(withWindow, baseline);
    state.counters["base_p50_us"] = median(baseline);
    state.counters["base_p99_us"] = P99(baseline);
    state.counters["with_p50_us"] = median(withWindow);
    state.counters["with_p99_us"] = P99(withWindow);
    // Not the difference of the two medians: base 10, 20, 30 and with 12, 25, 31 give differences
    // 2, 5, 1 and a median of 2, while the medians differ by 5.
    state.counters["added_p50_us"] = median(added);
    state.counters["added_p99_us"] = P99(added);
}

void measureAddedWork(benchmark::State& state, const AddedWorkCase& steps, int rounds)
{
    rounds = repetitionsOf(rounds);
    std::vector<StepTime> baseline, withWindow;
    baseline.reserve(static_cast<std::size_t>(rounds));
    withWindow.reserve(static_cast<std::size_t>(rounds));
    double total = 0;
    for (auto _ : state) {
        for (int round = 0; round < rounds; ++round) {
            // Even rounds run the baseline first, odd rounds the window, so neither side always
            // gains from going second. Both branches push once to each list, which keeps the pairs
            // aligned.
            if (round % 2 == 0) {
                baseline.push_back(timedOnBothClocks(steps.baselineStep));
                withWindow.push_back(timedOnBothClocks(steps.withWindowStep));
            } else {
                withWindow.push_back(timedOnBothClocks(steps.withWindowStep));
                baseline.push_back(timedOnBothClocks(steps.baselineStep));
            }
        }
        total = 0;
        for (const StepTime& t : withWindow)
            total += t.wall;
        // The samples are in microseconds, but SetIterationTime takes seconds.
        state.SetIterationTime(total / 1e6);
    }
    reportAddedWork(state, timesOn(baseline, &StepTime::wall), timesOn(withWindow, &StepTime::wall));
    const std::vector<double> addedProcessor =
        pairedDifferences(timesOn(withWindow, &StepTime::processor), timesOn(baseline, &StepTime::processor));
    state.counters["added_cpu_p50_us"] = median(addedProcessor);
    state.counters["added_cpu_p99_us"] = P99(addedProcessor);
}

void addedWorkBenchmark(benchmark::internal::Benchmark* b)
{
    // One iteration holds all the rounds; manual time makes the reported time the sum set there.
    b->Iterations(1)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

} // namespace bench
