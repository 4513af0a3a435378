#include "LaidOutText.h"

#include <QCoreApplication>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace korvane::tmpl {
namespace {

// A text as the painter's font shapes it on a device of one resolution.
struct TextKey {
    QString text;
    QFont font;
    int dpiX = 0;
    int dpiY = 0;

    friend bool operator==(const TextKey&, const TextKey&) = default;
};

size_t qHash(const TextKey& key, size_t seed = 0) { return qHashMulti(seed, key.text, key.font, key.dpiX, key.dpiY); }

// More texts than the pages of a large template show; past it the kept
// layouts start anew.
constexpr qsizetype MostTextsKept = 512;

// The glyph runs of `text`, positioned from the start of its baseline.
QList<QGlyphRun> glyphRunsOf(const QString& text, const QFont& font, QPaintDevice* device)
{
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    QList<QGlyphRun> runs = layout.glyphRuns();
    const double ascent = line.ascent();
    for (QGlyphRun& run : runs) {
        QList<QPointF> positions = run.positions();
        for (QPointF& position : positions)
            position.ry() -= ascent;
        run.setPositions(positions);
    }
    return runs;
}

QHash<TextKey, QList<QGlyphRun>>& keptTexts()
{
    thread_local QHash<TextKey, QList<QGlyphRun>> kept;
    return kept;
}

// The kept glyphs hold on to their fonts: they go while the application
// that made the fonts is still there.
void forgetKeptTexts() { keptTexts().clear(); }

const QList<QGlyphRun>& keptGlyphRuns(const QPainter& painter, const QString& text)
{
    QHash<TextKey, QList<QGlyphRun>>& kept = keptTexts();
    static const bool forgottenAtExit = (qAddPostRoutine(forgetKeptTexts), true);
    Q_UNUSED(forgottenAtExit);
    QPaintDevice* device = painter.device();
    TextKey key{text, painter.font(), device->logicalDpiX(), device->logicalDpiY()};
    auto found = kept.find(key);
    if (found == kept.end()) {
        if (kept.size() >= MostTextsKept)
            kept.clear();
        found = kept.insert(key, glyphRunsOf(text, painter.font(), device));
    }
    return *found;
}

} // namespace

void drawLaidOutText(QPainter& painter, QPointF baseline, const QString& text)
{
    if (painter.paintEngine()->type() != QPaintEngine::Raster) {
        painter.drawText(baseline, text);
        return;
    }
    // drawText starts the line at the x it is given cut to 1/64 of a unit.
    const QPointF start(std::trunc(baseline.x() * 64) / 64, baseline.y());
    for (const QGlyphRun& run : keptGlyphRuns(painter, text))
        painter.drawGlyphRun(start, run);
}

} // namespace korvane::tmpl
