#pragma once

#include <QColor>
#include <QLine>
#include <QRect>
#include <QList>
#include <QWidget>

class QPainter;

namespace platform {

enum class LineStyle { Solid, Dotted };

struct DrawnLine {
    QLine twips; // both ends in twips of the client area
    LineStyle style = LineStyle::Solid;
    friend bool operator==(const DrawnLine&, const DrawnLine&) = default;
};

// The persistent drawing surface under a window's controls. What is drawn is
// kept as a list of lines in twips, so it survives being covered, repaints
// crisply at any scale, and is part of every image of the window (screen,
// printed page, test image). Lines are one pixel wide and black, or, on a
// background too dark for black, the lightest shade that stands out from it.
class DrawingLayer : public QWidget {
    Q_OBJECT
public:
    explicit DrawingLayer(QWidget* client);

    void clear();
    void setLineStyle(LineStyle style) { style_ = style; }
    LineStyle lineStyle() const { return style_; }
    void line(int x1, int y1, int x2, int y2);

    const QList<DrawnLine>& lines() const { return lines_; }

    // The one drawing routine: paints `lines` in `ink` on any painter whose
    // coordinates are device-independent pixels of the client area.
    static void paint(QPainter& painter, const QList<DrawnLine>& lines, const QColor& ink = Qt::black);

    // The colour the lines are drawn in on the client area's background.
    QColor ink() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Marks the pixels of `line` for repainting. Everything changed since the
    // last paint is one growing rectangle, so a redrawn diagram repaints the
    // diagram's area once instead of the whole window or many small pieces.
    void invalidate(const DrawnLine& line);
    // Repaints where erased lines were not drawn again.
    void settle();

    QList<DrawnLine> lines_;
    LineStyle style_ = LineStyle::Solid;
    QRect pending_;
    QList<DrawnLine> erased_;
    bool settleQueued_ = false;
};

} // namespace platform
