// brastow, the mast window: one scroll bar step handled and shown, also with
// the station table open, a mast file opened and applied, and the
// calculation alone.
#include "Distribution.h"
#include "WindowEvents.h"
#include "tests/support/MastControlsDouble.h"

#include "brastow/format/MastFile.h"
#include "brastow/ui/MastsWindow.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/ScrollBar.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using bench::Stopwatch;
using brastow::Bar;
using brastow::Box;

constexpr int ChangeRepetitions = 2000;
constexpr int OpenRepetitions = 500;

// A design in the middle of the ranges, with both taper starts set.
constexpr std::int16_t Length = 300, Taper = 200, FootTaper = 50, SailArea = 250;

struct ShownWindow {
    // With `stations`, the station table window is open beside it and follows
    // every change.
    explicit ShownWindow(bool stations = false)
    {
        window.show();
        if (stations)
            window.findChild<QAction*>(QStringLiteral("mnuStationTable"))->trigger();
        QCoreApplication::processEvents();
        bar(Bar::vsbMastLength)->setValue(Length);
        bar(Bar::vsbTaper)->setValue(Taper);
        bar(Bar::vsbFootTaper)->setValue(FootTaper);
        bar(Bar::hsbSailArea)->setValue(SailArea);
        // The first changes fill the font and layout caches.
        for (int i = 0; i < 20; ++i) {
            bar(Bar::hsbSailArea)->setValue(SailArea + 1 - i % 2);
            QCoreApplication::processEvents();
        }
    }
    platform::ScrollBar* bar(Bar b)
    {
        return window.findChild<platform::ScrollBar*>(QLatin1String(brastow::objectNameOf(b)));
    }
    QString text(Box box) { return window.findChild<QLineEdit*>(QLatin1String(brastow::objectNameOf(box)))->text(); }

    platform::ScriptedServices services;
    brastow::MastsWindow window{services};
};

// hsbSailArea stepping between 250 and 251: its handler, UpdateDia,
// UpdateWeightCOG and all nineteen texts; shown: with the painting that the
// event loop does next, as after a user's click.
void inputChange(benchmark::State& state, bool shown, bool stations = false)
{
    static ShownWindow* windows[2][2] = {};
    ShownWindow*& w = windows[stations ? 1 : 0][shown ? 1 : 0];
    if (!w)
        w = new ShownWindow(stations);
    if (stations && !w->window.findChild<QWidget*>(QStringLiteral("frmStations"))->isVisible())
        state.SkipWithError("the station table is not open");
    platform::ScrollBar* bar = w->bar(Bar::hsbSailArea);
    const int next = bar->value() == SailArea ? SailArea + 1 : SailArea;
    bench::timeBarStep(state, bar, next, shown);
    if (w->text(Box::txtSailArea) != QStringLiteral(" %1").arg(next))
        state.SkipWithError("the step did not recalculate");
}

void BM_Brastow_InputChange_Handled(benchmark::State& state) { inputChange(state, false); }
void BM_Brastow_InputChange_Shown(benchmark::State& state) { inputChange(state, true); }
BENCHMARK(BM_Brastow_InputChange_Handled)->Apply([](auto* b) { bench::asDistribution(b, ChangeRepetitions); });
BENCHMARK(BM_Brastow_InputChange_Shown)->Apply([](auto* b) { bench::asDistribution(b, ChangeRepetitions); });

// The same step with the station table open: its eleven rows, texts and
// profile drawing follow the change, and with `shown` are painted too.
void BM_Brastow_InputChange_Handled_StationTable(benchmark::State& state) { inputChange(state, false, true); }
void BM_Brastow_InputChange_Shown_StationTable(benchmark::State& state) { inputChange(state, true, true); }
BENCHMARK(BM_Brastow_InputChange_Handled_StationTable)->Apply([](auto* b) {
    bench::asDistribution(b, ChangeRepetitions);
});
BENCHMARK(BM_Brastow_InputChange_Shown_StationTable)->Apply([](auto* b) {
    bench::asDistribution(b, ChangeRepetitions);
});

// Open of two mast files in turn, each of which changes every control.
void BM_Brastow_OpenAndApply(benchmark::State& state)
{
    static auto* files = new bench::DesignFiles<ShownWindow>(
        brastow::mastFileBytes({300, 200, 100, 250, 1, 1, 1, 0, 0, 0}),
        brastow::mastFileBytes({301, 201, 101, 251, 0, 0, 0, 2, 3, 6}), QStringLiteral("mst"));
    bench::openInTurn(state, *files);
}
BENCHMARK(BM_Brastow_OpenAndApply)->Apply([](auto* b) { bench::asDistribution(b, OpenRepetitions); });

// The same step on the calculation alone: handler, UpdateDia,
// UpdateWeightCOG and the texts, on plain values.
void BM_Brastow_CalcAlone(benchmark::State& state)
{
    struct Calc : testsupport::MastWindowDouble {
        Calc()
        {
            recordLog = false;
            calculation.Form_Load();
            setValue(Bar::vsbMastLength, Length);
            setValue(Bar::vsbTaper, Taper);
            setValue(Bar::vsbFootTaper, FootTaper);
            setValue(Bar::hsbSailArea, SailArea);
        }
    };
    static Calc* c = new Calc;
    c->poke(Bar::hsbSailArea, c->value(Bar::hsbSailArea) == SailArea ? SailArea + 1 : SailArea);
    for (auto _ : state) {
        Stopwatch watch(state);
        c->calculation.hsbSailArea_Change();
        watch.stop();
    }
}
BENCHMARK(BM_Brastow_CalcAlone)->Apply([](auto* b) { bench::asDistribution(b, ChangeRepetitions); });

} // namespace
