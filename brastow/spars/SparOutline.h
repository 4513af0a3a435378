#pragma once

#include "SparShape.h"

#include <QString>

class QPainter;
class QRectF;

namespace brastow::spars {

// The scale 1:n of a drawing on which a spar `longest` inches long fits
// `widthMm` millimetres of paper: the smallest n of 1, 2, 5, 10, 20, 25, 50,
// 100, 200, 250, 500 and so on that does.
int outlineScale(double longest, double widthMm);

// How tall, in millimetres, a spar's drawing is at 1:`scale`: its label
// line above the outline of its largest diameter.
double outlineHeightMm(const SparResult& spar, int scale);

// The spar's outline at 1:`scale` on paper, inner end at the left of
// `area`, the label above it: the outer diameter at each station joined by
// straight lines, a line across at each station, and a hollow spar's bore.
void paintSparOutline(QPainter& painter, const QRectF& area, const SparResult& spar, int scale, const QString& label);

} // namespace brastow::spars
