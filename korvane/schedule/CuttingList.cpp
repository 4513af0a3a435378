/*
 * Works out the timber needed to cut a mast's staves from its schedule rows, and words the result
 * for display. Inputs are first bounded, then the widest station sets the strip's cross-section
 * and the span of heights its length; from these follow the scarfed pieces, stock, board width and
 * volume. Lengths stay in inches throughout and are converted only when the fields are formatted.
 * Default inputs differ by unit, and a unit switch exchanges just those still at their default.
 */
#include "CuttingList.h"

#include "ScheduleTexts.h"

#include "platform/numbers/MastBounds.h"
#include "platform/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace korvane::schedule {

using platform::formatNumber;

CuttingInputs defaultCuttingInputs(bool metric)
{
    if (!metric)
        return {};
    // Inches in one millimetre, so the round metric sizes below are stored in inches: 3600 mm
    // becomes about 141.73.
    const double mm = 1.0 / unitFactor(true);
    CuttingInputs inputs;
    inputs.boardLength = 3600 * mm;
    inputs.kerf = 3 * mm;
    inputs.widthAllowance = 1.5 * mm;
    inputs.thicknessAllowance = 3 * mm;
    inputs.endAllowance = 25 * mm;
    return inputs;
}

CuttingInputs cuttingInputsAfterSwitch(const CuttingInputs& inputs, bool wasMetric, bool metric)
{
    const CuttingInputs oldDefaults = defaultCuttingInputs(wasMetric);
    const CuttingInputs newDefaults = defaultCuttingInputs(metric);
    CuttingInputs switched = inputs;
    for (double CuttingInputs::*length :
         {&CuttingInputs::boardLength, &CuttingInputs::kerf, &CuttingInputs::widthAllowance,
          &CuttingInputs::thicknessAllowance, &CuttingInputs::endAllowance}) {
        // Compared with a tolerance because the metric defaults are quotients. A length that
        // differs from the old default keeps its size in inches; one typed equal to that default
        // is exchanged too.
        if (std::abs(inputs.*length - oldDefaults.*length) < 1e-9)
            switched.*length = newDefaults.*length;
    }
    return switched;
}

namespace {

double boundedLength(double inches)
{
    // NaN has to be caught first, since std::clamp would hand it back unchanged.
    return std::isnan(inches) ? 0.0 : std::clamp(inches, 0.0, platform::MaxMastLengthInches);
}

CuttingInputs bounded(CuttingInputs inputs)
{
    inputs.spares = std::clamp(inputs.spares, 0, MaxSpares);
    inputs.scarfRatio = std::clamp(inputs.scarfRatio, MinScarfRatio, MaxScarfRatio);
    for (double* length :
         {&inputs.boardLength, &inputs.kerf, &inputs.widthAllowance, &inputs.thicknessAllowance, &inputs.endAllowance})
        *length = boundedLength(*length);
    return inputs;
}

} // namespace

CuttingList cuttingList(const std::vector<StaveRow>& rows, int sections, const CuttingInputs& typed)
{
    const CuttingInputs inputs = bounded(typed);
    CuttingList list;
    if (rows.empty())
        return list;
    // Thickness and width both come from this one row, so they belong to the same station; among
    // equal diameters the first row wins.
    const auto largest = std::max_element(rows.begin(), rows.end(),
                                          [](const StaveRow& a, const StaveRow& b) { return a.diameter < b.diameter; });
    const auto [lowest, highest] = std::minmax_element(
        rows.begin(), rows.end(), [](const StaveRow& a, const StaveRow& b) { return a.height < b.height; });
    const double T = largest->thickness;
    const double W = largest->width;
    const double L = highest->height - lowest->height;

    list.staves = sections + inputs.spares;
    list.staveLength = L + 2.0 * inputs.endAllowance;
    list.scarfLength = inputs.scarfRatio * T;
    // Each piece after the first adds its length less one scarf. A stave of 240 from boards of 100
    // with scarfs of 10 needs ceil(230 / 90) = 3 pieces. The board must be longer than the scarf,
    // or the divisor would be zero or negative.
    if (list.staveLength <= inputs.boardLength)
        list.pieces = 1;
    else if (inputs.boardLength > list.scarfLength) {
        // Counted in double: a board only just longer than a scarf needs more
        // pieces than an int holds.
        const double pieces =
            std::ceil((list.staveLength - list.scarfLength) / (inputs.boardLength - list.scarfLength));
        // Checked before the cast, as converting a double beyond int's range is undefined.
        if (pieces <= MaxPiecesPerStave)
            list.pieces = static_cast<int>(pieces);
        else
            list.tooManyPieces = true;
    }
    // Every joint uses up one more scarf length: 240 in 3 pieces takes 260. The max stops a count
    // of 0 from subtracting one.
    list.stockPerStave = list.staveLength + std::max(list.pieces - 1, 0) * list.scarfLength;
    // Each strip carries its own saw cut, so the board width and volume below include the kerf
    // once per stave.
    list.stripWidth = W + inputs.widthAllowance + inputs.kerf;
    list.roughThickness = T + inputs.thicknessAllowance;
    list.boardWidth = list.staves * list.stripWidth;
    list.volume = list.staves * list.roughThickness * list.stripWidth * list.stockPerStave;
    return list;
}

QList<std::pair<QString, QString>> cuttingListFields(const CuttingList& list, bool metric)
{
    const QString unit = metric ? QStringLiteral("mm") : QStringLiteral("in");
    auto length = [&](double inches) {
        return metric ? formatNumber(inches * unitFactor(true), u"0") : formatNumber(inches, u"0.00");
    };
    const QString volume = metric ? formatNumber(list.volume * LitresPerCubicInch, u"0.0")
                                  : formatNumber(list.volume / CubicInchesPerBoardFoot, u"0.00");
    // With no usable count, tooManyPieces tells a board barely longer than the scarf from one that
    // is no longer than it.
    const QString pieces = list.feasible() ? QString::number(list.pieces)
        : list.tooManyPieces               ? QStringLiteral("more than %1").arg(MaxPiecesPerStave)
                                           : QStringLiteral("board shorter than a scarf");
    return {
        {QStringLiteral("Staves to cut"), QString::number(list.staves)},
        {QStringLiteral("Stave length (%1)").arg(unit), length(list.staveLength)},
        {QStringLiteral("Scarf length (%1)").arg(unit), length(list.scarfLength)},
        {QStringLiteral("Pieces per stave"), pieces},
        {QStringLiteral("Stock per stave (%1)").arg(unit), length(list.stockPerStave)},
        {QStringLiteral("Strip width (%1)").arg(unit), length(list.stripWidth)},
        {QStringLiteral("Rough thickness (%1)").arg(unit), length(list.roughThickness)},
        {QStringLiteral("Board width for all strips (%1)").arg(unit), length(list.boardWidth)},
        {metric ? QStringLiteral("Volume (litres)") : QStringLiteral("Volume (board feet)"), volume},
    };
}

} // namespace korvane::schedule
