#pragma once

#include <QPointF>
#include <QString>

class QPainter;

namespace korvane::tmpl {

// Draws `text` in the painter's font with its baseline starting at
// `baseline`, as QPainter::drawText(QPointF, QString) draws it. On a raster
// device the glyphs a text is shaped into are kept and drawn from then on,
// at the very positions drawText gives them: a preview repaints the same
// page labels and title lines on every change, and shaping them is most of
// the cost of drawing them. Other devices (PDF, SVG, printers) get drawText
// itself, so that they write the text as text.
void drawLaidOutText(QPainter& painter, QPointF baseline, const QString& text);

} // namespace korvane::tmpl
