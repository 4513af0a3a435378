// Arbitrary bytes as a mast design imported into a plan, with no window: the
// bytes are read as a mast file's ten items in memory, and the record goes
// through the plan's one import call, as korvane's stave schedule imports a
// design. Checked:
// - a refused design says why and gives nothing: no stations, no outline,
//   no weight, no wood;
// - an applied one has a shape a real mast has (0 <= foot taper start <=
//   masthead taper start <= length <= the longest mast), stations from the
//   foot to the masthead in height order with finite diameters above 0 and
//   within the widest mast, a bore inside the mast, a finite weight above 0
//   and a centre of gravity on the mast;
// - its stations, written into korvane's taper table in either unit, read
//   back as the same stations with no cell marked.
#include "FuzzChecks.h"

#include "brastow/format/MastFile.h"
#include "korvane/schedule/TaperStations.h"
#include "brastow/import/MastDesignImport.h"
#include "platform/files/ItemFile.h"
#include "platform/numbers/MastBounds.h"

#include <QBuffer>

#include <cmath>

namespace {

constexpr const char* Target = "fuzz_mast_import";

std::optional<brastow::MastFileRecord> readRecord(const std::uint8_t* data, std::size_t size)
{
    QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const std::optional<platform::ItemRecord> items = platform::readItems(buffer, brastow::MastFileLineCount);
    if (!items)
        return std::nullopt;
    brastow::MastFileRecord record;
    for (std::size_t i = 0; i < record.items.size(); ++i)
        record.items[i] = items->items[static_cast<qsizetype>(i)];
    record.yachtType = items->last;
    record.yachtTypeItem = items->lastItem;
    return record;
}

bool isDiameter(double d) { return std::isfinite(d) && d > 0 && d <= platform::MaxMastDiameterInches; }

void expectDiameters(const mastplan::TaperedDiameters& mast, const char* which)
{
    FUZZ_EXPECT(
        Target, isDiameter(mast.masthead) && isDiameter(mast.body) && isDiameter(mast.foot),
        QStringLiteral("%1: %2 %3 %4").arg(QLatin1String(which)).arg(mast.masthead).arg(mast.body).arg(mast.foot));
}

void expectRefused(const brastow::ImportedDesign& mast)
{
    FUZZ_EXPECT(Target, !mast.reason.isEmpty(), QStringLiteral("refused without a reason"));
    FUZZ_EXPECT(Target,
                mast.stations.empty() && mast.woodIndex == -1 && mast.hollowWeight == 0 && mast.hollowCentre == 0,
                mast.reason);
    const mastplan::MastShape& shape = mast.outlines.shape;
    FUZZ_EXPECT(Target,
                shape.length == 0 && shape.taperStart == 0 && shape.footTaperStart == 0
                    && mast.outlines.wallFactor == 0,
                mast.reason);
}

void expectApplied(const brastow::ImportedDesign& mast)
{
    const mastplan::MastShape& shape = mast.outlines.shape;
    const QString shapeText =
        QStringLiteral("%1 %2 %3").arg(shape.length).arg(shape.taperStart).arg(shape.footTaperStart);
    FUZZ_EXPECT(Target, mast.reason.isEmpty(), mast.reason);
    FUZZ_EXPECT(Target,
                0 <= shape.footTaperStart && shape.footTaperStart <= shape.taperStart
                    && shape.taperStart <= shape.length && shape.length > 0
                    && shape.length <= platform::MaxMastLengthInches,
                shapeText);
    expectDiameters(mast.outlines.solidUnstayed, "solid unstayed");
    expectDiameters(mast.outlines.solidStayed, "solid stayed");
    expectDiameters(mast.outlines.hollowStayed, "hollow stayed");
    FUZZ_EXPECT(Target, mast.outlines.wallFactor > 0 && mast.outlines.wallFactor < 1,
                QString::number(mast.outlines.wallFactor));
    FUZZ_EXPECT(Target, mast.woodIndex >= -1 && mast.woodIndex < 4, QString::number(mast.woodIndex));
    FUZZ_EXPECT(Target, std::isfinite(mast.hollowWeight) && mast.hollowWeight > 0, QString::number(mast.hollowWeight));
    FUZZ_EXPECT(Target, std::isfinite(mast.hollowCentre) && mast.hollowCentre >= 0 && mast.hollowCentre <= shape.length,
                QString::number(mast.hollowCentre) + QStringLiteral(" on ") + shapeText);

    FUZZ_EXPECT(Target, mast.stations.size() >= 2, QString::number(mast.stations.size()));
    FUZZ_EXPECT(Target, mast.stations.front().height == 0 && mast.stations.back().height == shape.length, shapeText);
    for (std::size_t i = 0; i < mast.stations.size(); ++i) {
        const mastplan::Station& s = mast.stations[i];
        FUZZ_EXPECT(Target, isDiameter(s.diameter), QString::number(s.diameter));
        if (i > 0)
            FUZZ_EXPECT(Target, mast.stations[i - 1].height < s.height, QString::number(s.height));
    }

    // The stations as the taper table shows them read back as themselves.
    for (bool metric : {false, true}) {
        std::vector<std::pair<QString, QString>> cells;
        for (const mastplan::Station& s : mast.stations)
            cells.emplace_back(korvane::schedule::stationCellText(s.height, metric),
                               korvane::schedule::stationCellText(s.diameter, metric));
        const korvane::schedule::TaperCheck check = korvane::schedule::checkTaper(cells, metric);
        FUZZ_EXPECT(Target, check.faults.empty() && check.stations.size() == mast.stations.size(), check.status);
        for (std::size_t i = 0; i < check.stations.size(); ++i) {
            FUZZ_EXPECT(Target, std::fabs(check.stations[i].height - mast.stations[i].height) <= 1e-6 * shape.length,
                        cells[i].first);
            FUZZ_EXPECT(Target,
                        std::fabs(check.stations[i].diameter - mast.stations[i].diameter)
                            <= 1e-6 * mast.stations[i].diameter,
                        cells[i].second);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<brastow::MastFileRecord> record = readRecord(data, size);
    if (!record)
        return 0;
    const brastow::ImportedDesign mast = brastow::importMastRecord(*record);
    if (mast.ok)
        expectApplied(mast);
    else
        expectRefused(mast);
    return 0;
}
