#pragma once

#include "SailPlan.h"

#include <QByteArray>
#include <QColor>
#include <QSizeF>

#include <optional>
#include <vector>

class QPainter;
class QRectF;

namespace mastplan::sails {

// What the sail plan's drawing shows, inches in the mast's axes (x aft of
// the luff, y above the mast's foot): the mast as a line up its luff, each
// sail that could be worked out with its centre of effort, and the plan's
// combined centre.
struct SailDrawing {
    double mastLength = 0; // 0 when the main window has no mast
    std::vector<std::vector<SailPoint>> sails;
    std::vector<SailPoint> centres;
    std::optional<SailPoint> combined;
    friend bool operator==(const SailDrawing&, const SailDrawing&) = default;
};
SailDrawing drawingOf(const SailPlanResult& plan, double mastLength);

struct DrawingColors {
    QColor ink;  // outlines, marks and words
    QColor fill; // the sails' cloth
    QColor mast;
};
DrawingColors printedColors();

// How large the drawing is in the painter's units: per inch of the real rig,
// and per millimetre of paper or screen (the lines and marks).
struct DrawingScale {
    double perInch = 0;
    double perMm = 0;
};
// The drawing in `area` at `scale`, the mast's foot at the area's lower
// left; what lies beyond the area is cut off.
void paintSailPlan(QPainter& painter, const QRectF& area, const SailDrawing& drawing, DrawingScale scale,
                   const DrawingColors& colors);
// The same drawing as large as fits `area`, `perMm` painter units to a
// millimetre.
void paintSailPlanFitted(QPainter& painter, const QRectF& area, const SailDrawing& drawing, double perMm,
                         const DrawingColors& colors);

// The scale the drawing is printed at, 1:ratio: the largest of the scales a
// draughtsman uses in `unit` (1:12, 1:24, 1:48 ... in inches; 1:10, 1:20,
// 1:25, 1:50 ... in metric units) at which the drawing fits `paperMm`.
double printScaleRatio(const SailDrawing& drawing, const QSizeF& paperMm, LengthUnit unit);
QString scaleText(double ratio); // "1:24"

// The paper a printed drawing takes: its height and the width of a page's text.
inline constexpr double PrintedDrawingHeightMm = 150;
inline constexpr double PrintedDrawingWidthMm = 180;

// The drawing as an SVG file at its print scale, one unit a millimetre.
QByteArray sailPlanSvg(const SailDrawing& drawing, LengthUnit unit);

} // namespace mastplan::sails
