#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace bench {

// The work a live plan window adds to one input change of its main window:
// the same step on two sets of shown windows, one without the plan window
// (the baseline) and one with it, in interleaved rounds so that both see the
// same machine. Each round times one step of each, in turns of order, and
// the event loop's painting after it. Reported as counters in microseconds:
// the median and p99 of each set, and of the work added: each round's time
// with the window less the same round's time without it, so that the added
// p99 is a percentile of added work and never below the added median; and
// the same paired differences of the main thread's processor time
// (added_cpu_*), which leave out the time a busy machine's other work takes.
struct AddedWorkCase {
    std::function<void()> baselineStep;
    std::function<void()> withWindowStep;
};

void measureAddedWork(benchmark::State& state, const AddedWorkCase& steps, int rounds);

// The counters of measureAddedWork from samples taken otherwise, paired by
// position (clock time only).
void reportAddedWork(benchmark::State& state, const std::vector<double>& baseline,
                     const std::vector<double>& withWindow);

// One step and the event loop's work after it, in microseconds.
double timedStep(const std::function<void()>& step);

// Registers a case measured once over `rounds` rounds.
void addedWorkBenchmark(benchmark::internal::Benchmark* b);

} // namespace bench
