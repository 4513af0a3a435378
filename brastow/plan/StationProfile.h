#pragma once

#include "StationTable.h"

#include <QColor>

#include <vector>

class QPainter;
class QRectF;

namespace brastow::plan {

struct ProfileColors {
    QColor outline;
    QColor fill;
    QColor bore;
    QColor stations;
    QColor text;
};

// Black outlines on white, for paper.
ProfileColors printedProfileColors();

// The three masts' outlines one under the other in `area`, foot on the left
// and masthead on the right: the length is compressed to fit the width, the
// diameters share one scale so the masts compare truly across. Each station
// is a line across every mast and a tick on the axis below them; the foot and
// the masthead are named under the axis. The hollow mast shows its bore.
void paintStationProfile(QPainter& painter, const QRectF& area, const MastOutlines& outlines,
                         const std::vector<double>& stations, const ProfileColors& colors);

} // namespace brastow::plan
