// Arbitrary bytes as a taper CSV file, read into korvane's stave schedule
// with no window. Byte 0 bit 0 chooses the unit the schedule shows
// (millimetres when set); the rest is the file. Checked:
// - a file that is read holds 1 to MaxTaperRows stations, every value
//   finite; written out again in the schedule's unit it reads back as the
//   very same stations;
// - a refused file says why and where (a line of the file, or 0 for the
//   whole file) and gives no station at all;
// - the stations, as the taper table shows them, are numbers, and the table
//   reads them as stations or marks them, never as a figure that is not
//   finite.
#include "FuzzChecks.h"

#include "korvane/schedule/ScheduleTexts.h"
#include "korvane/schedule/TaperCsv.h"
#include "korvane/schedule/TaperStations.h"

#include <cmath>

using namespace korvane::schedule;

namespace {

constexpr const char* Target = "fuzz_taper_csv";

QString rowText(const std::pair<double, double>& row)
{
    return QStringLiteral("%1,%2").arg(row.first, 0, 'g', 17).arg(row.second, 0, 'g', 17);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const bool metric = data[0] & 1;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    const TaperFileRead read = parseTaperCsv(bytes, metric);

    if (!read.read) {
        FUZZ_EXPECT(Target, !read.reason.isEmpty(), QStringLiteral("refused without a reason"));
        FUZZ_EXPECT(Target, read.rows.empty(), read.reason);
        FUZZ_EXPECT(Target, read.line >= 0 && read.line <= bytes.size() + 1, QString::number(read.line));
        return 0;
    }
    FUZZ_EXPECT(Target, read.reason.isEmpty() && read.line == 0, read.reason);
    FUZZ_EXPECT(Target, !read.rows.empty() && read.rows.size() <= std::size_t(MaxTaperRows),
                QString::number(read.rows.size()));
    for (const auto& row : read.rows)
        FUZZ_EXPECT(Target, std::isfinite(row.first) && std::isfinite(row.second), rowText(row));

    const TaperFileRead again = parseTaperCsv(taperCsv(read.rows, metric), metric);
    FUZZ_EXPECT(Target, again.read && again.rows == read.rows, again.reason);

    std::vector<std::pair<QString, QString>> cells;
    for (const auto& [height, diameter] : read.rows) {
        const QString heightCell = stationCellText(height / unitFactor(metric), metric);
        const QString diameterCell = stationCellText(diameter / unitFactor(metric), metric);
        FUZZ_EXPECT(Target, fuzzing::isShownNumber(heightCell) && fuzzing::isShownNumber(diameterCell),
                    heightCell + QStringLiteral(", ") + diameterCell);
        cells.emplace_back(heightCell, diameterCell);
    }
    const TaperCheck check = checkTaper(cells, metric);
    for (const Station& s : check.stations)
        FUZZ_EXPECT(Target, std::isfinite(s.height) && std::isfinite(s.diameter), check.status);
    return 0;
}
