// korvane, the sections window: one scroll bar step handled and shown, a
// section file opened and applied, and the calculation alone.
#include "Distribution.h"
#include "WindowEvents.h"
#include "tests/support/SectionControlsDouble.h"

#include "korvane/ui/HollowMastsWindow.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/ScrollBar.h"
#include "korvane/format/SectionFile.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>

namespace {

using bench::Stopwatch;
using korvane::Bar;
using korvane::Box;

constexpr int ChangeRepetitions = 2000;
constexpr int OpenRepetitions = 500;

// The real window, shown offscreen on scripted dialogs, as the user has it.
struct ShownWindow {
    ShownWindow()
    {
        window.show();
        QCoreApplication::processEvents();
        // The first changes fill the font and layout caches.
        for (int i = 0; i < 20; ++i) {
            diameter()->setValue(16 + i % 2);
            QCoreApplication::processEvents();
        }
    }
    platform::ScrollBar* diameter()
    {
        return window.findChild<platform::ScrollBar*>(QLatin1String(korvane::objectNameOf(Bar::hsbMastDiameter)));
    }
    QString text(Box box) { return window.findChild<QLineEdit*>(QLatin1String(korvane::objectNameOf(box)))->text(); }

    platform::ScriptedServices services;
    korvane::HollowMastsWindow window{services};
};

// hsbMastDiameter stepping between 16 and 17, the typical event: its handler,
// the full recalculation, all ten texts and the drawing; shown: with the
// painting that the event loop does next, as after a user's click.
void inputChange(benchmark::State& state, bool shown)
{
    static ShownWindow* windows[2] = {};
    ShownWindow*& w = windows[shown ? 1 : 0];
    if (!w)
        w = new ShownWindow;
    platform::ScrollBar* bar = w->diameter();
    const int next = bar->value() == 16 ? 17 : 16;
    bench::timeBarStep(state, bar, next, shown);
    if (w->text(Box::txtMastDiameter) != (next == 16 ? QLatin1String("2.000") : QLatin1String("2.125")))
        state.SkipWithError("the step did not recalculate");
}

void BM_Korvane_InputChange_Handled(benchmark::State& state) { inputChange(state, false); }
void BM_Korvane_InputChange_Shown(benchmark::State& state) { inputChange(state, true); }
BENCHMARK(BM_Korvane_InputChange_Handled)->Apply([](auto* b) { bench::asDistribution(b, ChangeRepetitions); });
BENCHMARK(BM_Korvane_InputChange_Shown)->Apply([](auto* b) { bench::asDistribution(b, ChangeRepetitions); });

// Open of two section files in turn, each of which changes every control:
// dialog answer, read, and the eight settings with their recalculations.
void BM_Korvane_OpenAndApply(benchmark::State& state)
{
    static auto* files = new bench::DesignFiles<ShownWindow>(
        korvane::sectionFileBytes({40, 18, 6, 1, true, false, false, false}),
        korvane::sectionFileBytes({41, 19, 7, 0, false, true, false, false}), QStringLiteral("msc"));
    bench::openInTurn(state, *files);
}
BENCHMARK(BM_Korvane_OpenAndApply)->Apply([](auto* b) { bench::asDistribution(b, OpenRepetitions); });

// The same step on the calculation alone: handler, DoCalcSequence and the
// ten texts, on plain values.
void BM_Korvane_CalcAlone(benchmark::State& state)
{
    struct Calc : testsupport::SectionWindowDouble {
        Calc()
        {
            recordCalls = false;
            calculation.Form_Load();
        }
    };
    static Calc* c = new Calc;
    int& value = c->bars[static_cast<std::size_t>(Bar::hsbMastDiameter)];
    value = value == 16 ? 17 : 16;
    for (auto _ : state) {
        Stopwatch watch(state);
        c->calculation.hsbMastDiameter_Change();
        watch.stop();
    }
}
BENCHMARK(BM_Korvane_CalcAlone)->Apply([](auto* b) { bench::asDistribution(b, ChangeRepetitions); });

} // namespace
