// Arbitrary designs and boat inputs through the strength check, with no
// window: brastow's three masts from its main window's settings, or
// korvane's stave-built mast from a taper table, checked against the boat's
// righting moment with the inputs as the strength window's spin boxes take
// them.
//
// Input: byte 0 bit 0 korvane (else brastow), bit 1 metric, bit 2 stepped on
// the keel, bit 3 korvane's constant wall fraction (and the mean strength),
// bits 4-5 korvane's wood (bit 4 also the uniform luff load, bit 5 the
// stayed mast type); then text lines. The first line is the nine inputs as typed into the
// spin boxes, in the window's order and units; each is taken as the spin box
// takes it, within its range at its decimals. For brastow the second line is
// the ten settings of a mast file; for korvane every further line is a taper
// row "height,diameter".
//
// Checked: every figure of the result is finite, and no text of the window
// or of the report's input fields is "inf" or "nan".
#include "FuzzChecks.h"

#include "brastow/calc/HeadlessMastControls.h"
#include "brastow/calc/MastCalculation.h"
#include "brastow/plan/MastStrength.h"
#include "korvane/schedule/StaveMastStrength.h"
#include "korvane/schedule/TaperStations.h"
#include "plan/strength/StrengthTexts.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <tuple>

namespace {

constexpr const char* Target = "fuzz_strength";
constexpr int MaxTaperRows = 32;

// The mast window without widgets, started as the window starts.
struct HeadlessMast final : brastow::HeadlessMastControls {
    HeadlessMast()
    {
        attach(&calculation);
        calculation.Form_Load();
    }
    brastow::MastCalculation calculation{*this};
};

// The ten settings of a mast file line as numbers; a word that is not a
// whole number is left out (nullopt), as the file reader leaves its control.
using Settings = std::array<std::optional<short>, 10>;

Settings settingsOf(const QString& line)
{
    Settings settings;
    const QLocale c = QLocale::c();
    qsizetype i = 0;
    for (const QStringView word : QStringView(line).split(u' ', Qt::SkipEmptyParts)) {
        if (i == qsizetype(settings.size()))
            break;
        bool ok = false;
        const short value = c.toShort(word, &ok);
        if (ok)
            settings[std::size_t(i)] = value;
        ++i;
    }
    return settings;
}

// Sets the mast window's controls in file order; a setting a control
// refuses is left as it was, as a user could not make it.
void applySettings(HeadlessMast& mast, const Settings& settings)
{
    using namespace brastow;
    static constexpr Bar bars[4] = {Bar::vsbMastLength, Bar::vsbTaper, Bar::vsbFootTaper, Bar::hsbSailArea};
    static constexpr Check checks[3] = {Check::chkUnits, Check::chkRig, Check::chkJibHead};
    static constexpr List lists[3] = {List::cboWallThickness, List::cboWoodType, List::cboYachtType};
    for (std::size_t i = 0; i < settings.size(); ++i) {
        if (!settings[i])
            continue;
        const short value = *settings[i];
        if (i < 4)
            mast.trySetValue(bars[i], value);
        else if (i < 7)
            mast.trySetCheck(checks[i - 4], value);
        else
            mast.trySetListIndex(lists[i - 7], value);
    }
}

// Brastow's masts for one line of settings. The mast window's start and
// handlers take most of an input's time, and most inputs keep the settings
// of the input they were made from, so the masts of recent settings are
// kept, by the numbers the line gives (lines that differ only in spacing or
// in words that are not numbers give the same masts): the check is a
// function of the settings alone.
std::pair<mastplan::MastSet, mastplan::TextUnits> brastowMasts(const QString& line)
{
    static std::map<Settings, std::pair<mastplan::MastSet, mastplan::TextUnits>> recent;
    const Settings settings = settingsOf(line);
    if (const auto found = recent.find(settings); found != recent.end())
        return found->second;
    if (recent.size() >= 4096)
        recent.clear();
    HeadlessMast mast;
    applySettings(mast, settings);
    return recent
        .emplace(settings,
                 std::pair(brastow::plan::strengthMastsOf(mast.calculation),
                           brastow::plan::strengthUnitsOf(mast.calculation)))
        .first->second;
}

mastplan::MastSet staveMast(std::uint8_t bits, const QStringList& lines)
{
    using namespace korvane::schedule;
    std::vector<std::pair<QString, QString>> cells;
    for (qsizetype i = 1; i < lines.size() && cells.size() < MaxTaperRows; ++i) {
        const qsizetype comma = lines[i].indexOf(u',');
        cells.emplace_back(lines[i].left(comma), comma < 0 ? QString() : lines[i].mid(comma + 1));
    }
    DesignInputs inputs;
    inputs.metric = bits & 2;
    const ThicknessRule rule = bits & 8 ? ThicknessRule::ConstantWallFraction : ThicknessRule::ConstantThickness;
    const TaperCheck check = checkTaper(cells, inputs.metric);
    return strengthMastOf(staveRows(check.stations, inputs, rule), inputs, rule, (bits >> 4) & 3);
}

// The nine inputs as the spin boxes take what was typed: within the range,
// at the decimals shown; what is not a number leaves the spin box at its
// minimum.
mastplan::StrengthInputs typedInputs(const QString& line, mastplan::TextUnits units)
{
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    const QLocale c = QLocale::c();
    mastplan::StrengthInputs inputs;
    for (std::size_t i = 0; i < mastplan::AllStrengthInputs.size(); ++i) {
        const mastplan::StrengthInput input = mastplan::AllStrengthInputs[i];
        const mastplan::SpinBoxSpec spec = mastplan::spinBoxSpec(input, units);
        bool ok = false;
        double shown = i < std::size_t(words.size()) ? c.toDouble(words[qsizetype(i)], &ok) : 0;
        if (!ok || !std::isfinite(shown))
            shown = spec.minimum;
        const double scale = std::pow(10.0, spec.decimals);
        shown = std::clamp(std::round(std::clamp(shown, spec.minimum, spec.maximum) * scale) / scale, spec.minimum,
                           spec.maximum);
        mastplan::setInputValue(inputs, input, mastplan::internalValue(input, shown, units));
    }
    return inputs;
}

// The first `count` lines of the bytes as text.
QStringList firstLines(const std::uint8_t* data, std::size_t size, int count)
{
    const char* const begin = reinterpret_cast<const char*>(data);
    const char* end = begin;
    const char* const last = begin + size;
    for (int line = 0; line < count && end != last; ++line) {
        const void* newline = std::memchr(end, '\n', std::size_t(last - end));
        end = newline ? static_cast<const char*>(newline) + 1 : last;
    }
    QStringList lines = QString::fromUtf8(begin, end - begin).split(u'\n');
    if (lines.size() > count)
        lines.resize(count);
    return lines;
}

bool finite(const std::optional<double>& value) { return !value || std::isfinite(*value); }

void expectFinite(const mastplan::StrengthResult& r)
{
    for (const auto* value : {&r.rm30, &r.rmMax, &r.partnersDiameter, &r.stress30, &r.stressMax, &r.sf30, &r.sfMax,
                              &r.deflectionCE, &r.deflectionHead, &r.compression, &r.compressionWithStays})
        FUZZ_EXPECT(Target, finite(*value), QString::number(value->value_or(0)));
    for (const mastplan::BendingStation& s : r.bending)
        FUZZ_EXPECT(Target,
                    fuzzing::allFinite({s.height, s.diameter, s.wall, s.secondMoment}) && finite(s.moment30)
                        && finite(s.stress30) && finite(s.sf30) && finite(s.sfMax),
                    QString::number(s.height));
    for (const mastplan::PanelCheck& p : r.panels)
        FUZZ_EXPECT(Target, fuzzing::allFinite({p.from, p.to}) && finite(p.criticalLoad) && finite(p.safetyFactor),
                    QString::number(p.from));
    for (const mastplan::MastResult& m : r.masts)
        FUZZ_EXPECT(Target, finite(m.crushingFactor) && finite(m.weightShare),
                    QString::number(m.weightShare.value_or(0)));
}

// No "inf", "Infinity" or "NaN" as a word (letters, digits and _ of ASCII,
// as a regular expression's \b sees them): the warnings are sentences.
bool isShownText(const QString& text)
{
    // Each of the three words has an n; most texts are figures with none.
    if (!text.contains(QLatin1Char('n'), Qt::CaseInsensitive))
        return true;
    const auto isWordChar = [](QChar c) { return c.unicode() < 128 && (std::isalnum(c.unicode()) || c == u'_'); };
    for (qsizetype i = 0; i < text.size();) {
        if (!isWordChar(text[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        while (end < text.size() && isWordChar(text[end]))
            ++end;
        const QStringView word = QStringView(text).sliced(i, end - i);
        for (const QLatin1String notANumber : {QLatin1String("inf"), QLatin1String("infinity"), QLatin1String("nan")})
            if (word.compare(notANumber, Qt::CaseInsensitive) == 0)
                return false;
        i = end;
    }
    return true;
}

void expectTexts(const mastplan::StrengthTexts& texts, const QList<std::pair<QString, QString>>& fields)
{
    for (const mastplan::ResultText& result : texts.results)
        FUZZ_EXPECT(Target, isShownText(result.text), result.caption + QStringLiteral(": ") + result.text);
    for (const QStringList& row : texts.bendingRows)
        FUZZ_EXPECT(Target, std::all_of(row.begin(), row.end(), isShownText), fuzzing::joined(row));
    for (const QStringList& row : texts.bucklingRows)
        FUZZ_EXPECT(Target, std::all_of(row.begin(), row.end(), isShownText), fuzzing::joined(row));
    for (const QString& warning : texts.warnings)
        FUZZ_EXPECT(Target, isShownText(warning), warning);
    for (const auto& [caption, text] : fields)
        FUZZ_EXPECT(Target, isShownText(text), caption + QStringLiteral(": ") + text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t bits = data[0];
    // Only the lines a mast is read from: the rest of a long input is never
    // decoded.
    const QStringList lines = firstLines(data + 1, size - 1, bits & 1 ? 1 + MaxTaperRows : 2);

    mastplan::MastSet set;
    mastplan::TextUnits units;
    if (bits & 1) {
        set = staveMast(bits, lines);
        units = korvane::schedule::strengthUnitsOf(korvane::schedule::DesignInputs{.metric = bool(bits & 2)});
    } else {
        std::tie(set, units) = brastowMasts(lines.value(1));
    }
    const double length = mastplan::lengthOf(set);
    FUZZ_EXPECT(Target, std::isfinite(length) && length >= 0, QString::number(length));
    mastplan::StrengthInputs inputs = typedInputs(lines.value(0), units);
    inputs.stepping = bits & 4 ? mastplan::Stepping::OnKeel : mastplan::Stepping::OnDeck;
    inputs.basis = bits & 8 ? mastplan::StrengthBasis::Mean : mastplan::StrengthBasis::FifthPercentile;
    inputs.luff = bits & 16 ? mastplan::LuffShape::Uniform : mastplan::LuffShape::Triangular;
    inputs.mastType = bits & 32 ? mastplan::MastType::Stayed : mastplan::MastType::Unstayed;

    const mastplan::StrengthResult result = mastplan::checkStrength(set, inputs);
    expectFinite(result);
    expectTexts(mastplan::strengthTexts(set, result, units), mastplan::inputFields(inputs, units, bits & 1));
    return 0;
}
