#include "MastDesignImport.h"

#include "brastow/calc/HeadlessMastControls.h"
#include "brastow/calc/MastCalculation.h"
#include "brastow/calc/MastDesign.h"
#include "brastow/format/MastFileRefusal.h"
#include "brastow/plan/StationTable.h"

#include "platform/numbers/Rounding.h"

#include <algorithm>
#include <utility>

namespace brastow {

namespace {

// The mast window without widgets, started as the window starts.
struct HeadlessMast final : HeadlessMastControls {
    HeadlessMast()
    {
        attach(&calculation);
        calculation.Form_Load();
    }
    MastCalculation calculation{*this};
};

constexpr Bar BarOfLine[4] = {Bar::vsbMastLength, Bar::vsbTaper, Bar::vsbFootTaper, Bar::hsbSailArea};
constexpr Check CheckOfLine[3] = {Check::chkUnits, Check::chkRig, Check::chkJibHead};
constexpr List ListOfLine[3] = {List::cboWallThickness, List::cboWoodType, List::cboYachtType};

// The range the control of `line` takes now.
std::pair<int, int> allowedRange(const HeadlessMast& mast, MastFileLine line)
{
    if (line <= LineSailArea) {
        const Bar bar = BarOfLine[line];
        return {std::min(mast.topEnd(bar), mast.bottomEnd(bar)), std::max(mast.topEnd(bar), mast.bottomEnd(bar))};
    }
    if (line <= LineJibHead)
        return {0, 2};
    return {-1, static_cast<int>(itemsOf(ListOfLine[line - LineWallThickness]).size()) - 1};
}

bool apply(HeadlessMast& mast, MastFileLine line, std::int16_t value)
{
    if (line <= LineSailArea)
        return mast.trySetValue(BarOfLine[line], value);
    if (line <= LineJibHead)
        return mast.trySetCheck(CheckOfLine[line - LineUnits], value);
    return mast.trySetListIndex(ListOfLine[line - LineWallThickness], value);
}

// Why `item`, the file's setting for `line`, cannot be used, or an empty
// text when it is applied.
QString applyItem(HeadlessMast& mast, MastFileLine line, const platform::FileItem& item)
{
    const std::optional<std::int16_t> value = item.toInt16();
    if (!value && item.kind != platform::FileItem::Kind::Number)
        return QStringLiteral("line %1 is not a number").arg(line + 1);
    if (value && apply(mast, line, *value))
        return {};
    const auto [low, high] = allowedRange(mast, line);
    return QStringLiteral("line %1, %2, %3").arg(line + 1).arg(item.shownText(), refusalReason(line, low, high));
}

MastFileRead readItems(const QStringList& items)
{
    QByteArray bytes;
    for (const QString& item : items)
        bytes += item.toUtf8() + "\r\n";
    return mastFileOf(platform::readItemBytes(bytes, MastFileLineCount));
}

ImportedDesign importMastRead(const MastFileRead& read)
{
    if (read.isRead())
        return importMastRecord(read.record);
    ImportedDesign refused;
    refused.reason = mastFileFault(read);
    return refused;
}

} // namespace

QString mastFileFault(const MastFileRead& read)
{
    if (read.status != platform::ItemFileRead::Status::Malformed) {
        return read.reason.endsWith(QLatin1Char('.')) ? read.reason.chopped(1) : read.reason;
    }
    if (read.refusedYachtType.line > 0) {
        // The file holds its ten lines, but the last is not a whole number:
        // name it as any other setting that cannot be used.
        HeadlessMast mast;
        return applyItem(mast, LineYachtType, read.refusedYachtType);
    }
    return QStringLiteral("it ends before its tenth line");
}

ImportedDesign importMastDesign(const QString& path) { return importMastRead(readMastFile(path)); }

ImportedDesign importMastRecord(const MastFileRecord& record)
{
    ImportedDesign result;
    HeadlessMast mast;
    for (int line = 0; line < MastFileLineCount; ++line) {
        platform::FileItem item =
            line == LineYachtType ? record.yachtTypeItem : record.items[static_cast<std::size_t>(line)];
        if (line == LineYachtType && item.line == 0) {
            // A record made in code carries the last setting as a number only.
            const QByteArray text = QByteArray::number(record.yachtType);
            item = platform::FileItem::parse(text);
            item.text = text;
            item.line = MastFileLineCount;
        }
        result.reason = applyItem(mast, static_cast<MastFileLine>(line), item);
        if (!result.reason.isEmpty())
            return result;
    }

    const MastCalculation& calc = mast.calculation;
    const mastplan::MastOutlines& outlines = result.outlines = plan::outlinesOf(calc);
    result.stations = mastplan::stationsOf(outlines.shape, outlines.hollowStayed,
                                           mastplan::StationRule{mastplan::StationMode::EqualDivisions, 10, 12});
    result.woodIndex = mast.ListIndex(List::cboWoodType);

    // The hollow mast as the mast window weighs it: its outer shape less its
    // bore, the centre of gravity being that of the bore's similar shape.
    result.hollowCentre = calc.figures().boreWeight.centre;
    result.hollowWeight = platform::single(calc.figures().hollowWeight());
    result.ok = true;
    return result;
}

std::optional<MastFileRecord> mastRecordOfItems(const QStringList& items)
{
    const MastFileRead read = readItems(items);
    return read.isRead() ? std::optional(read.record) : std::nullopt;
}

ImportedDesign importMastItems(const QStringList& items) { return importMastRead(readItems(items)); }

} // namespace brastow
