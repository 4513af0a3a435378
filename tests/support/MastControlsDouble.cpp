/*
 * Adds read counts, a log and access by mast file line to HeadlessMastControls. Reads are counted
 * here and then answered by the base class; the hooks for handlers, box texts and top ends become
 * log lines in the order they are called. Changes go through the base's own setters, so the only
 * control state kept here is the text of the wall-thickness field.
 */
#include "MastControlsDouble.h"

#include "brastow/calc/MastDesign.h"

namespace testsupport {

using brastow::Bar;
using brastow::Box;
using brastow::Check;
using brastow::List;
using brastow::MastFileLine;
using brastow::objectNameOf;

MastControlsDouble::MastControlsDouble() : wallText_(QString::fromLatin1(brastow::WallThicknessDesignText)) {}

std::int16_t MastControlsDouble::value(Bar bar) const
{
    ++reads;
    // The bar's enum value is the index, so it has to stay within the four counters of barReads.
    ++barReads[static_cast<std::size_t>(bar)];
    return HeadlessMastControls::value(bar);
}

std::int16_t MastControlsDouble::value(brastow::Check check) const
{
    ++reads;
    return HeadlessMastControls::value(check);
}

std::int16_t MastControlsDouble::ListIndex(List list) const
{
    ++reads;
    return HeadlessMastControls::ListIndex(list);
}

std::int32_t MastControlsDouble::ItemData(List list) const
{
    ++reads;
    return HeadlessMastControls::ItemData(list);
}

void MastControlsDouble::textWritten(Box box, const QString& text)
{
    // appendLog tests the flag as well; testing it first saves building the text on long runs.
    if (!recordLog)
        return;
    // Depends on the declared order of the boxes: a box from txtMinDia on logs no text, and only
    // txtHWeight among those leaves a line.
    if (indexOf(box) < indexOf(Box::txtMinDia))
        appendLog(QStringLiteral("%1=%2").arg(QLatin1String(objectNameOf(box)), text));
    else if (box == Box::txtHWeight)
        appendLog(QStringLiteral("recalc"));
}

void MastControlsDouble::topEndSet(Bar bar, std::int16_t value)
{
    appendLog(QStringLiteral("%1.top=%2").arg(QLatin1String(objectNameOf(bar))).arg(value));
}

void MastControlsDouble::selectionChanged(List list, std::int16_t index)
{
    // At -1 there is no item to copy from, so the field keeps the text it has and the table is not
    // indexed.
    if (list == List::cboWallThickness && index >= 0)
        wallText_ = QString::fromLatin1(brastow::WallThicknessItems[static_cast<std::size_t>(index)].text);
}

bool MastControlsDouble::set(MastFileLine line, std::int16_t value)
{
    switch (line) {
    case brastow::LineMastLength: return trySetValue(Bar::vsbMastLength, value);
    case brastow::LineTaper: return trySetValue(Bar::vsbTaper, value);
    case brastow::LineFootTaper: return trySetValue(Bar::vsbFootTaper, value);
    case brastow::LineSailArea: return trySetValue(Bar::hsbSailArea, value);
    case brastow::LineUnits: return trySetCheck(Check::chkUnits, value);
    case brastow::LineRig: return trySetCheck(Check::chkRig, value);
    case brastow::LineJibHead: return trySetCheck(Check::chkJibHead, value);
    case brastow::LineWallThickness: return trySetListIndex(List::cboWallThickness, value);
    case brastow::LineWoodType: return trySetListIndex(List::cboWoodType, value);
    case brastow::LineYachtType: return trySetListIndex(List::cboYachtType, value);
    }
    // Reached only when the line matches no case, and reported like a refused value.
    return false;
}

// Reads through the counting overrides, so a call here also raises reads, and barReads for a bar.
std::int16_t MastControlsDouble::setting(MastFileLine line) const
{
    switch (line) {
    case brastow::LineMastLength: return value(Bar::vsbMastLength);
    case brastow::LineTaper: return value(Bar::vsbTaper);
    case brastow::LineFootTaper: return value(Bar::vsbFootTaper);
    case brastow::LineSailArea: return value(Bar::hsbSailArea);
    case brastow::LineUnits: return value(Check::chkUnits);
    case brastow::LineRig: return value(Check::chkRig);
    case brastow::LineJibHead: return value(Check::chkJibHead);
    case brastow::LineWallThickness: return ListIndex(List::cboWallThickness);
    case brastow::LineWoodType: return ListIndex(List::cboWoodType);
    case brastow::LineYachtType: return ListIndex(List::cboYachtType);
    }
    return 0;
}

void MastControlsDouble::chooseItem(List list, std::int16_t index)
{
    // This comparison is itself a counted read. A different item gets its handler through
    // setListIndex; for the same item that would run nothing, so the handler is called directly.
    if (ListIndex(list) != index) {
        setListIndex(list, index);
        return;
    }
    runHandler(list);
}

void MastControlsDouble::typeWallThicknessText(const QString& text)
{
    wallText_ = text;
    // Goes through poke instead of setListIndex, because typing must not set off the Click
    // handler.
    poke(List::cboWallThickness, -1);
}

void MastControlsDouble::handlerStarts(const char* control, const char* suffix)
{
    // The brace opened here is closed by handlerEnded, so a handler set off by another appears
    // between the outer one's two lines.
    appendLog(QLatin1String(control) + QLatin1String(suffix) + QLatin1Char('{'));
}

void MastControlsDouble::handlerEnded(const char* control, const char* suffix)
{
    appendLog(QLatin1Char('}') + QLatin1String(control) + QLatin1String(suffix));
}

void MastControlsDouble::appendLog(const QString& line)
{
    if (recordLog)
        log << line;
}

} // namespace testsupport
