// What each live plan window adds to one input change of its main window, at
// the sizes a user reaches: korvane's section template alone at an 18 in
// section, both korvane plan windows at 100 and 1,000 stations, brastow's
// station table at 100 divisions and at a 1 cm interval, its spars window
// full; the strength check in either program, with the boat and the rig
// entered; what remembering the inputs adds to a strength step at 1,000
// stations.
#include "AddedWork.h"
#include "Distribution.h"

#include "brastow/ui/MastsWindow.h"
#include "brastow/ui/SparsWindow.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "korvane/ui/StaveScheduleWindow.h"
#include "platform/settings/InputStore.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/ScrollBar.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

constexpr int Rounds = 1000;

template <class T>
T* child(QObject& parent, const char* name)
{
    T* found = parent.findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}

void trigger(QObject& window, const char* action) { child<QAction>(window, action)->trigger(); }

// Steps a scroll bar between two values.
std::function<void()> stepper(platform::ScrollBar* bar, int low)
{
    return [bar, low] { bar->setValue(bar->value() == low ? low + 1 : low); };
}

// The sections window shown at an 18 in section (diameter bar at 144 eighths).
struct KorvaneShown {
    KorvaneShown()
    {
        window.show();
        QCoreApplication::processEvents();
        child<platform::ScrollBar>(window, "hsbMastDiameter")->setValue(144);
    }
    // A taper of `count` stations, 8 in at the foot to 4 in at 600 in.
    void openSchedule(int count)
    {
        trigger(window, "mnuStaveSchedule");
        std::vector<korvane::schedule::Station> stations;
        for (int k = 0; k < count; ++k)
            stations.push_back({600.0 * k / (count - 1), 8.0 - 4.0 * k / (count - 1)});
        window.staveScheduleWindow()->setStations(stations);
    }
    std::function<void()> step() { return stepper(child<platform::ScrollBar>(window, "hsbSections"), 8); }

    platform::ScriptedServices services;
    korvane::HollowMastsWindow window{services};
};

struct BrastowShown {
    BrastowShown()
    {
        window.show();
        QCoreApplication::processEvents();
        child<platform::ScrollBar>(window, "vsbMastLength")->setValue(480);
        child<platform::ScrollBar>(window, "hsbSailArea")->setValue(250);
    }
    std::function<void()> step() { return stepper(child<platform::ScrollBar>(window, "hsbSailArea"), 250); }

    platform::ScriptedServices services;
    brastow::MastsWindow window{services};
};

// The first steps fill the font and layout caches before anything is timed.
void warmUp(const bench::AddedWorkCase& steps)
{
    for (int i = 0; i < 20; ++i) {
        steps.baselineStep();
        steps.withWindowStep();
        QCoreApplication::processEvents();
    }
}

template <class Shown, class Open>
void added(benchmark::State& state, Open open)
{
    auto baseline = std::make_unique<Shown>();
    auto withWindow = std::make_unique<Shown>();
    open(*withWindow);
    QCoreApplication::processEvents();
    const bench::AddedWorkCase steps{baseline->step(), withWindow->step()};
    warmUp(steps);
    bench::measureAddedWork(state, steps, Rounds);
}

void BM_Added_Korvane_Template18in(benchmark::State& state)
{
    added<KorvaneShown>(state, [](KorvaneShown& k) { trigger(k.window, "mnuSectionTemplate"); });
}

void BM_Added_Korvane_BothPlanWindows(benchmark::State& state)
{
    const int stations = static_cast<int>(state.range(0));
    added<KorvaneShown>(state, [stations](KorvaneShown& k) {
        k.openSchedule(stations);
        trigger(k.window, "mnuSectionTemplate");
    });
}

void BM_Added_Brastow_StationTable100Divisions(benchmark::State& state)
{
    added<BrastowShown>(state, [](BrastowShown& b) {
        trigger(b.window, "mnuStationTable");
        child<QSpinBox>(b.window, "spnDivisions")->setValue(100);
    });
}

// Metric units, a station every centimetre of a 480 in mast: 1,221 rows.
void BM_Added_Brastow_StationTable1cm(benchmark::State& state)
{
    const auto metric = [](BrastowShown& b) { child<platform::CheckBox>(b.window, "chkUnits")->trySetValue(1); };
    auto baseline = std::make_unique<BrastowShown>();
    auto withWindow = std::make_unique<BrastowShown>();
    metric(*baseline);
    metric(*withWindow);
    trigger(withWindow->window, "mnuStationTable");
    child<QComboBox>(withWindow->window, "cboStationMode")->setCurrentIndex(1);
    child<QDoubleSpinBox>(withWindow->window, "spnInterval")->setValue(1);
    QCoreApplication::processEvents();
    const bench::AddedWorkCase steps{baseline->step(), withWindow->step()};
    warmUp(steps);
    bench::measureAddedWork(state, steps, Rounds);
}

// The spars window full: twenty spars of every kind and construction.
void BM_Added_Brastow_Spars20(benchmark::State& state)
{
    added<BrastowShown>(state, [](BrastowShown& b) {
        trigger(b.window, "mnuSpars");
        brastow::spars::SparInputs rows;
        const QStringList kinds = brastow::spars::kindTexts(), constructions = brastow::spars::constructionTexts();
        for (int i = 0; i < brastow::spars::MaxSparRows; ++i)
            rows.push_back({kinds[i % kinds.size()],
                            {QString::number(60 + 12 * i), false},
                            QStringLiteral("Heavy"),
                            constructions[i % constructions.size()],
                            {QStringLiteral("0.25"), false}});
        child<brastow::SparsWindow>(b.window, "frmSpars")->setInputs(rows);
    });
}

// The boat and the rig of a 480 in mast, typed into the strength window, so
// that every check runs at each step.
void enterBoat(QObject& window)
{
    for (const auto& [name, value] : {std::pair{"spnDisplacement", 5500.0}, std::pair{"spnGZ30", 12.0},
                                      std::pair{"spnGZMax", 20.0}, std::pair{"spnChainplate", 40.0}})
        child<QDoubleSpinBox>(window, name)->setValue(value);
}

void BM_Added_Brastow_StrengthCheck(benchmark::State& state)
{
    added<BrastowShown>(state, [](BrastowShown& b) {
        trigger(b.window, "mnuStrengthCheck");
        enterBoat(b.window);
    });
}

// The strength window alone (the schedule it reads made but not shown), and
// with the schedule shown beside it, at `count` stations.
void BM_Added_Korvane_StrengthCheck(benchmark::State& state)
{
    const int stations = static_cast<int>(state.range(0));
    const bool scheduleShown = state.range(1) != 0;
    added<KorvaneShown>(state, [stations, scheduleShown](KorvaneShown& k) {
        k.openSchedule(stations);
        if (!scheduleShown)
            k.window.staveScheduleWindow()->close();
        trigger(k.window, "mnuStrengthCheck");
        enterBoat(k.window);
    });
}

// What remembering the inputs adds to one step of a strength spin box in
// korvane with a 1,000-station taper: the same windows stepped in blocks with
// remembering off and on by turns, the event loop's work after each step and
// the gathered writes of the settings file included.
void BM_Added_Korvane_Remembering1000(benchmark::State& state)
{
    QTemporaryDir folder;
    platform::InputStore& store = platform::InputStore::instance();
    store.setFolder(folder.path());
    store.setRemembering(true);
    std::vector<double> off, on;
    {
        KorvaneShown k;
        k.openSchedule(1000);
        trigger(k.window, "mnuStrengthCheck");
        enterBoat(k.window);
        QCoreApplication::processEvents();
        auto* displacement = child<QDoubleSpinBox>(k.window, "spnDisplacement");
        bool up = true;
        const std::function<void()> step = [displacement, &up] {
            displacement->stepBy(up ? 1 : -1);
            up = !up;
        };
        constexpr int Blocks = 20;
        const int blockSteps = std::max(1, bench::repetitionsOf(Rounds) / 10);
        for (auto _ : state) {
            double total = 0;
            for (int block = 0; block < Blocks; ++block) {
                const bool remember = block % 2 == 1;
                store.setRemembering(remember);
                // The file is read once a run, before the first change.
                store.group(QStringLiteral("frmStrength"));
                for (int i = 0; i < blockSteps; ++i) {
                    const double t = bench::timedStep(step);
                    (remember ? on : off).push_back(t);
                    total += remember ? t : 0;
                }
            }
            state.SetIterationTime(total / 1e6);
        }
        store.setRemembering(false);
    }
    store.setFolder({});
    bench::reportAddedWork(state, off, on);
}

BENCHMARK(BM_Added_Korvane_Template18in)->Apply(bench::addedWorkBenchmark);
BENCHMARK(BM_Added_Korvane_BothPlanWindows)->Arg(12)->Arg(100)->Arg(1000)->Apply(bench::addedWorkBenchmark);
BENCHMARK(BM_Added_Brastow_StationTable100Divisions)->Apply(bench::addedWorkBenchmark);
BENCHMARK(BM_Added_Brastow_StationTable1cm)->Apply(bench::addedWorkBenchmark);
BENCHMARK(BM_Added_Brastow_StrengthCheck)->Apply(bench::addedWorkBenchmark);
BENCHMARK(BM_Added_Korvane_Remembering1000)->Apply(bench::addedWorkBenchmark);
BENCHMARK(BM_Added_Brastow_Spars20)->Apply(bench::addedWorkBenchmark);
BENCHMARK(BM_Added_Korvane_StrengthCheck)
    ->Args({12, 0})
    ->Args({12, 1})
    ->Args({100, 0})
    ->Apply(bench::addedWorkBenchmark);

} // namespace
