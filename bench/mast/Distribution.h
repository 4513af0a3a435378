#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

namespace bench {

// The 99th percentile of the samples (nearest rank).
double P99(const std::vector<double>& samples);
// The median of the samples (nearest rank, the upper of the middle two).
double median(std::vector<double> samples);

// `count` repetitions or rounds, or a few of them in a short run (the
// environment's MAST_BENCH_SHORT set, as the test suite runs the benchmark to
// see every case run to its end); figures come only from the full count.
int repetitionsOf(int count);

// One timed event per repetition, so that the repetitions form the
// distribution: median and p99 are reported, in microseconds, and not the
// single runs. The caller times the event itself with Stopwatch.
void asDistribution(benchmark::internal::Benchmark* b, int repetitions);

// Times the code between its construction and stop() as the iteration's time.
class Stopwatch {
public:
    explicit Stopwatch(benchmark::State& state) : state_(state), start_(std::chrono::steady_clock::now()) {}
    void stop()
    {
        const auto elapsed = std::chrono::steady_clock::now() - start_;
        state_.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point start_;
};

} // namespace bench
