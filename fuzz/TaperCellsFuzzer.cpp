// Arbitrary taper tables through korvane's stave schedule, with no window:
// the cells as typed, the stations they give, the schedule's rows, the
// cutting list and the weight as built, and every text of them.
//
// Input: byte 0 the design (bit 0 metric, bit 1 the thickness rule, bits 2-3
// the construction, bits 4-7 the number of sections), byte 1 the wall
// percentage (bits 0-3), the wood (bits 4-5) and no construction at all (bit
// 6); then text, one row a line, "height,diameter" (or a tab between). A line
// "cut a b c d e f g" sets the cutting inputs: spares, scarf ratio, board
// length, kerf, width, thickness and end allowance, as typed.
//
// Checked: no station beyond a real mast; a row with a marked cell gives no
// station, the others give theirs, in table order, so a table of the other
// rows alone gives the same stations and no mark; every figure of the rows,
// the cutting list and the weight is finite, the counts are neither negative
// nor beyond their limits, the centre of gravity lies on the mast, and no
// text, in the unit of the table, is "inf" or "nan".
#include "FuzzChecks.h"

#include "korvane/schedule/CuttingList.h"
#include "korvane/schedule/ScheduleTexts.h"
#include "korvane/schedule/StaveSchedule.h"
#include "korvane/schedule/TaperStations.h"
#include "korvane/schedule/WeightAsBuilt.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

using namespace korvane;
using namespace korvane::schedule;

namespace {

constexpr const char* Target = "fuzz_taper_cells";
constexpr int MaxRows = 24;

using Cells = std::vector<std::pair<QString, QString>>;

struct Input {
    DesignInputs design;
    ThicknessRule rule = ThicknessRule::ConstantThickness;
    int wood = 0;
    CuttingInputs cutting;
    Cells cells;
};

void readCutting(const QStringList& words, CuttingInputs* cutting)
{
    const QLocale c = QLocale::c();
    bool ok = false;
    if (words.size() > 1)
        if (const int v = c.toInt(words[1], &ok); ok)
            cutting->spares = v;
    if (words.size() > 2)
        if (const int v = c.toInt(words[2], &ok); ok)
            cutting->scarfRatio = v;
    double* const lengths[] = {&cutting->boardLength, &cutting->kerf, &cutting->widthAllowance,
                               &cutting->thicknessAllowance, &cutting->endAllowance};
    for (int i = 0; i < 5 && i + 3 < words.size(); ++i)
        if (const double v = c.toDouble(words[i + 3], &ok); ok)
            *lengths[i] = v;
}

Input readInput(const std::uint8_t* data, std::size_t size)
{
    Input input;
    const std::uint8_t design = size > 0 ? data[0] : 0;
    const std::uint8_t wall = size > 1 ? data[1] : 0;
    input.design.metric = design & 1;
    input.rule = design & 2 ? ThicknessRule::ConstantWallFraction : ThicknessRule::ConstantThickness;
    input.design.selected = {false, false, false, false};
    if (!(wall & 0x40))
        input.design.selected[(design >> 2) & 3] = true;
    input.design.sections = static_cast<std::int16_t>(5 + (design >> 4) % 6);
    input.design.wallPercent = 15 + (wall & 0x0F) % 11;
    input.design.wallFraction = static_cast<float>(input.design.wallPercent) / 100.0f;
    input.wood = (wall >> 4) & 3;
    input.cutting = defaultCuttingInputs(input.design.metric);

    const std::size_t skip = std::min<std::size_t>(size, 2);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + skip, static_cast<qsizetype>(size - skip));
    for (const QString& line : text.split(u'\n')) {
        if (line.startsWith(QLatin1String("cut"))) {
            readCutting(line.split(u' ', Qt::SkipEmptyParts), &input.cutting);
            continue;
        }
        if (input.cells.size() >= MaxRows)
            break;
        qsizetype split = line.indexOf(u',');
        if (split < 0)
            split = line.indexOf(u'\t');
        if (split < 0)
            input.cells.emplace_back(line, QString());
        else
            input.cells.emplace_back(line.left(split), line.mid(split + 1));
    }
    return input;
}

bool rowIsMarked(const TaperCheck& check, int row)
{
    return std::any_of(check.faults.begin(), check.faults.end(), [row](const CellFault& f) { return f.row == row; });
}

QString stationsText(const std::vector<Station>& stations)
{
    QStringList texts;
    for (const Station& s : stations)
        texts << QStringLiteral("%1/%2").arg(s.height, 0, 'g', 17).arg(s.diameter, 0, 'g', 17);
    return fuzzing::joined(texts);
}

void expectCheck(const Input& input, const TaperCheck& check)
{
    const bool metric = input.design.metric;
    Cells unmarked;
    std::vector<Station> expected;
    for (int row = 0; row < static_cast<int>(input.cells.size()); ++row) {
        const auto& [heightCell, diameterCell] = input.cells[static_cast<std::size_t>(row)];
        double height = 0, diameter = 0;
        const bool heightRead = readStationCell(heightCell, metric, &height);
        const bool diameterRead = readStationCell(diameterCell, metric, &diameter);
        if (heightRead)
            FUZZ_EXPECT(Target, std::isfinite(height), heightCell);
        if (diameterRead)
            FUZZ_EXPECT(Target, std::isfinite(diameter), diameterCell);
        if (rowIsMarked(check, row))
            continue;
        FUZZ_EXPECT(Target, heightRead && diameterRead, QStringLiteral("row %1 unmarked").arg(row + 1));
        unmarked.push_back(input.cells[static_cast<std::size_t>(row)]);
        expected.push_back({height, diameter});
    }
    for (const CellFault& fault : check.faults) {
        FUZZ_EXPECT(Target, fault.row >= 0 && fault.row < static_cast<int>(input.cells.size()),
                    QString::number(fault.row));
        FUZZ_EXPECT(Target, !fault.reason.isEmpty(), QString::number(fault.row));
    }
    if (expected.size() < 2)
        expected.clear();
    FUZZ_EXPECT(Target, check.stations == expected,
                stationsText(check.stations) + QStringLiteral(" against ") + stationsText(expected));
    FUZZ_EXPECT(Target, check.status.isEmpty() == (check.faults.empty() && !expected.empty()), check.status);

    for (std::size_t i = 0; i < check.stations.size(); ++i) {
        const Station& s = check.stations[i];
        FUZZ_EXPECT(Target, s.height >= 0 && platform::withinLimit(s.height, MaxStationHeight), stationsText({s}));
        FUZZ_EXPECT(Target,
                    s.diameter >= MinStationDiameter * (1 - 1e-7)
                        && platform::withinLimit(s.diameter, MaxStationDiameter),
                    stationsText({s}));
        for (std::size_t j = 0; j < i; ++j)
            FUZZ_EXPECT(Target, check.stations[j].height != s.height, stationsText({s}));
        // What the table shows of a station reads back as that station.
        for (double inches : {s.height, s.diameter}) {
            double back = 0;
            FUZZ_EXPECT(Target, readStationCell(stationCellText(inches, metric), metric, &back),
                        stationCellText(inches, metric));
            FUZZ_EXPECT(Target, std::fabs(back - inches) <= 1e-6 * std::fabs(inches) + 1e-300,
                        stationCellText(inches, metric));
        }
    }

    // The marked rows changed nothing: the other rows alone give the same.
    if (!check.faults.empty()) {
        const TaperCheck alone = checkTaper(unmarked, metric);
        FUZZ_EXPECT(Target, alone.stations == check.stations, stationsText(alone.stations));
        FUZZ_EXPECT(Target, alone.faults.empty(), alone.status);
    }
}

void expectRows(const std::vector<StaveRow>& rows, std::size_t stations, bool metric)
{
    FUZZ_EXPECT(Target, rows.size() == stations, QString::number(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const StaveRow& r = rows[i];
        const QString where = QStringLiteral("row %1 at %2").arg(i + 1).arg(r.height);
        FUZZ_EXPECT(Target,
                    fuzzing::allFinite({r.height, r.diameter, r.outerRadius, r.innerRadius, r.thickness, r.width,
                                        r.widthTaper, r.innerCut, r.outerUncut, r.wall, r.wallPercent}),
                    where);
        FUZZ_EXPECT(Target, r.innerRadius >= 0 && r.innerRadius <= r.outerRadius, where);
        if (i > 0)
            FUZZ_EXPECT(Target, rows[i - 1].height < r.height, where);
        const QStringList texts = scheduleRowTexts(r, metric);
        for (qsizetype t = 0; t + 1 < texts.size(); ++t)
            FUZZ_EXPECT(Target, fuzzing::isShownNumber(texts[t]),
                        where + QStringLiteral(": ") + fuzzing::joined(texts));
        FUZZ_EXPECT(Target, !texts[0].startsWith(u'-') && !texts[1].startsWith(u'-'), fuzzing::joined(texts));
    }
}

void expectCutting(const CuttingList& list, bool metric)
{
    FUZZ_EXPECT(Target, list.pieces >= 0 && list.pieces <= MaxPiecesPerStave, QString::number(list.pieces));
    FUZZ_EXPECT(Target, list.staves >= 0, QString::number(list.staves));
    FUZZ_EXPECT(Target,
                fuzzing::allFinite({list.staveLength, list.scarfLength, list.stockPerStave, list.stripWidth,
                                    list.roughThickness, list.boardWidth, list.volume}),
                QString::number(list.volume));
    const auto fields = cuttingListFields(list, metric);
    FUZZ_EXPECT(Target, fuzzing::isShownCount(fields[0].second), fields[0].second);
    if (list.feasible())
        FUZZ_EXPECT(Target, fuzzing::isShownCount(fields[3].second), fields[3].second);
    for (const auto& [caption, text] : fields)
        FUZZ_EXPECT(Target, fuzzing::isShownNumber(text), caption + QStringLiteral(": ") + text);
}

void expectWeight(const std::vector<StaveRow>& rows, const MastWeight& weight, bool metric)
{
    if (!weight.valid)
        return;
    FUZZ_EXPECT(Target, fuzzing::allFinite({weight.volume, weight.weight, weight.centre}),
                QString::number(weight.weight));
    FUZZ_EXPECT(Target, weight.volume > 0 && weight.weight >= 0, QString::number(weight.volume));
    const double low = rows.front().height, high = rows.back().height;
    const double slack = 1e-9 * (high - low) + 1e-12;
    FUZZ_EXPECT(Target, weight.centre >= low - slack && weight.centre <= high + slack,
                QStringLiteral("%1 outside %2 to %3").arg(weight.centre).arg(low).arg(high));
    FUZZ_EXPECT(Target, fuzzing::isShownNumber(weightText(weight.weight, metric)), weightText(weight.weight, metric));
    FUZZ_EXPECT(Target, fuzzing::isShownNumber(centreText(weight.centre, metric)), centreText(weight.centre, metric));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = readInput(data, size);
    const TaperCheck check = checkTaper(input.cells, input.design.metric);
    expectCheck(input, check);

    const std::vector<StaveRow> rows = staveRows(check.stations, input.design, input.rule);
    expectRows(rows, check.stations.size(), input.design.metric);
    const CuttingList list = cuttingList(rows, input.design.sections, input.cutting);
    expectCutting(list, input.design.metric);
    static const std::vector<Wood> woodList = woods();
    const double density = woodList[static_cast<std::size_t>(input.wood) % woodList.size()].density;
    const MastWeight weight = weightAsBuilt(rows, input.design, input.rule, density);
    expectWeight(rows, weight, input.design.metric);
    return 0;
}
