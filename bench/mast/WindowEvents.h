#pragma once

#include "Distribution.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QString>
#include <QTemporaryDir>

namespace bench {

// Times one step of a scroll bar to `next`: its handler, the recalculation and
// every text, and with `shown` the painting the event loop does next, as
// after a user's click. What an earlier benchmark left to paint is painted
// untimed first.
inline void timeBarStep(benchmark::State& state, QScrollBar* bar, int next, bool shown)
{
    QCoreApplication::processEvents();
    for (auto _ : state) {
        Stopwatch watch(state);
        bar->setValue(next);
        if (shown)
            QCoreApplication::processEvents();
        watch.stop();
    }
}

// Two design files that differ in every setting, beside a shown window, so
// that each Open really applies: dialog answer, read, and every setting with
// the recalculations it runs.
template <class ShownWindow>
struct DesignFiles {
    DesignFiles(const QByteArray& first, const QByteArray& second, const QString& extension)
    {
        const QByteArray* contents[2] = {&first, &second};
        for (int i = 0; i < 2; ++i) {
            paths[i] = dir.filePath(QStringLiteral("design%1.").arg(i) + extension);
            QFile file(paths[i]);
            if (file.open(QIODevice::WriteOnly))
                file.write(*contents[i]);
        }
    }

    ShownWindow w;
    QTemporaryDir dir;
    QString paths[2];
};

// Times one Open of the file that the window does not show yet.
template <class ShownWindow>
void openInTurn(benchmark::State& state, DesignFiles<ShownWindow>& files)
{
    static int turn = 0;
    const QString& path = files.paths[turn++ % 2];
    files.w.services.queueOpen(path);
    for (auto _ : state) {
        Stopwatch watch(state);
        files.w.window.document().mnuOpen_Click();
        watch.stop();
    }
    if (files.w.window.windowTitle() != QFileInfo(path).fileName())
        state.SkipWithError("the file was not applied");
}

} // namespace bench
