#pragma once

#include <benchmark/benchmark.h>

#include <functional>

namespace bench {

// The work a live plan window adds to one input change of its main window:
// the same step on two sets of shown windows, one without the plan window
// (the baseline) and one with it, in interleaved rounds so that both see the
// same machine. Each round times one step of each, in turns of order, and
// the event loop's painting after it. Reported as counters in microseconds:
// the median and p99 of each set, and what the plan window adds to them.
struct AddedWorkCase {
    std::function<void()> baselineStep;
    std::function<void()> withWindowStep;
};

void measureAddedWork(benchmark::State& state, const AddedWorkCase& steps, int rounds);

// Registers a case measured once over `rounds` rounds.
void addedWorkBenchmark(benchmark::internal::Benchmark* b);

} // namespace bench
