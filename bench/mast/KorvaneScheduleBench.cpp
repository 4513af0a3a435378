// korvane with the stave schedule window open: one input change of the
// sections window handled and shown, against the same change without it.
#include "Distribution.h"
#include "WindowEvents.h"

#include "korvane/ui/HollowMastsWindow.h"
#include "platform/ui/ScriptedServices.h"
#include "platform/ui/ScrollBar.h"
#include "korvane/ui/StaveScheduleWindow.h"

#include <QAction>
#include <QApplication>

namespace {

using korvane::Bar;

constexpr int ChangeRepetitions = 2000;

// The worked example's twelve stations from the foot up: every 21.6 in of a
// 216 in mast and the start of the taper at 144 in, in order of height, the
// diameter 2.3712 in up to 144 in and tapering to 1.42272 in at the head.
std::vector<korvane::schedule::Station> workedTaper()
{
    std::vector<korvane::schedule::Station> stations;
    for (int k = 0; k <= 10; ++k) {
        const double height = 21.6 * k;
        if (height > 144 && stations.back().height < 144)
            stations.push_back({144, 2.3712});
        stations.push_back({height, height <= 144 ? 2.3712 : 2.3712 - 0.94848 * (height - 144) / 72});
    }
    return stations;
}

// The sections window shown offscreen, with or without the schedule of the
// worked example's twelve stations beside it.
struct WindowsShown {
    explicit WindowsShown(bool withSchedule)
    {
        window.show();
        if (withSchedule) {
            window.findChild<QAction*>(QStringLiteral("mnuStaveSchedule"))->trigger();
            window.staveScheduleWindow()->setStations(workedTaper());
        }
        QCoreApplication::processEvents();
        // The first changes fill the font and layout caches.
        for (int i = 0; i < 20; ++i) {
            bar(Bar::hsbSections)->setValue(8 + i % 2);
            bar(Bar::hsbMastDiameter)->setValue(16 + i % 2);
            QCoreApplication::processEvents();
        }
    }
    platform::ScrollBar* bar(Bar b)
    {
        return window.findChild<platform::ScrollBar*>(QLatin1String(korvane::objectNameOf(b)));
    }

    platform::ScriptedServices services;
    korvane::HollowMastsWindow window{services};
};

// Steps `which` between two values, shown: the handler, the recalculation,
// the schedule when it is open, and the painting of both windows.
void timeStep(benchmark::State& state, Bar which, int low, bool withSchedule)
{
    static WindowsShown* windows[2] = {};
    WindowsShown*& w = windows[withSchedule ? 1 : 0];
    if (!w)
        w = new WindowsShown(withSchedule);
    platform::ScrollBar* bar = w->bar(which);
    bench::timeBarStep(state, bar, bar->value() == low ? low + 1 : low, true);
    if (withSchedule && w->window.staveScheduleWindow()->rows().size() != 12)
        state.SkipWithError("the schedule did not follow");
}

// The number of sections changes every row of the schedule.
void BM_Korvane_SectionsChange_Shown(benchmark::State& state) { timeStep(state, Bar::hsbSections, 8, false); }
void BM_Korvane_SectionsChange_Shown_WithSchedule(benchmark::State& state)
{
    timeStep(state, Bar::hsbSections, 8, true);
}
// The diameter recalculates the schedule but changes none of its texts.
void BM_Korvane_InputChange_Shown_WithSchedule(benchmark::State& state)
{
    timeStep(state, Bar::hsbMastDiameter, 16, true);
}
BENCHMARK(BM_Korvane_SectionsChange_Shown)->Apply([](auto* b) { bench::asDistribution(b, ChangeRepetitions); });
BENCHMARK(BM_Korvane_SectionsChange_Shown_WithSchedule)->Apply([](auto* b) {
    bench::asDistribution(b, ChangeRepetitions);
});
BENCHMARK(BM_Korvane_InputChange_Shown_WithSchedule)->Apply([](auto* b) {
    bench::asDistribution(b, ChangeRepetitions);
});

} // namespace
