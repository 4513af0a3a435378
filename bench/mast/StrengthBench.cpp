// The strength check alone, as its window runs it on every input change:
// brastow's three masts (weights, outlines, bending, deflection, four
// panels, crushing) and korvane's stave-built mast from its schedule, each
// with every text.
#include "Distribution.h"
#include "tests/support/MastControlsDouble.h"

#include "brastow/plan/MastStrength.h"
#include "korvane/schedule/StaveMastStrength.h"
#include "plan/strength/StrengthTexts.h"

namespace {

using bench::Stopwatch;
using brastow::Bar;

constexpr int Repetitions = 2000;

// The first worked example: 240 in, masthead taper from 180, two panels.
const mastplan::StrengthInputs Boat{1543, 9.0, 16.0, 24.0, 54.0, 232.0, mastplan::Stepping::OnDeck, 24.0, 120.0, 240.0};

void BM_Strength_Brastow(benchmark::State& state)
{
    struct Calc : testsupport::MastWindowDouble {
        Calc()
        {
            recordLog = false;
            calculation.Form_Load();
            setValue(Bar::vsbMastLength, 240);
            setValue(Bar::vsbTaper, 180);
            setValue(Bar::hsbSailArea, 100);
        }
    };
    static Calc* c = new Calc;
    for (auto _ : state) {
        Stopwatch watch(state);
        const mastplan::MastSet set = brastow::plan::strengthMastsOf(c->calculation);
        const mastplan::StrengthTexts texts = mastplan::strengthTexts(set, mastplan::checkStrength(set, Boat),
                                                                      brastow::plan::strengthUnitsOf(c->calculation));
        watch.stop();
        benchmark::DoNotOptimize(texts.results.size());
    }
}
BENCHMARK(BM_Strength_Brastow)->Apply([](auto* b) { bench::asDistribution(b, Repetitions); });

// A 216 in taper of twelve stations, 2.4 in to 1.4 in, under a constant
// stave thickness.
void BM_Strength_Korvane(benchmark::State& state)
{
    using namespace korvane::schedule;
    static const std::vector<StaveRow> rows = [] {
        std::vector<Station> stations;
        for (int k = 0; k < 12; ++k)
            stations.push_back({216.0 * k / 11, k < 7 ? 2.4 : 2.4 - (k - 6) * 0.2});
        return staveRows(stations, DesignInputs{}, ThicknessRule::ConstantThickness);
    }();
    const mastplan::StrengthInputs boat{600, 5.0, 9.0, 24.0, 40.0, 210.0, mastplan::Stepping::OnDeck, 20.0, 0, 180.0};
    for (auto _ : state) {
        Stopwatch watch(state);
        const mastplan::MastSet set = strengthMastOf(rows, DesignInputs{}, ThicknessRule::ConstantThickness, 3);
        const mastplan::StrengthTexts texts =
            mastplan::strengthTexts(set, mastplan::checkStrength(set, boat), strengthUnitsOf(DesignInputs{}));
        watch.stop();
        benchmark::DoNotOptimize(texts.results.size());
    }
}
BENCHMARK(BM_Strength_Korvane)->Apply([](auto* b) { bench::asDistribution(b, Repetitions); });

} // namespace
