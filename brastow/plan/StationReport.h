#pragma once

#include "platform/report/Report.h"
#include "StationTable.h"

#include <vector>

namespace brastow::plan {

// The station table on paper: the title "Station Table", the design's inputs
// as label and value pairs, the profile drawing of the three masts with their
// stations, and the table with its header repeated on every page.
platform::report::Report stationReport(const platform::report::Report::Fields& inputs, const MastOutlines& outlines,
                                       const std::vector<double>& stations, const QStringList& header,
                                       const QList<QStringList>& rows);

} // namespace brastow::plan
