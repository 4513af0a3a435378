/*
 * Holds the proportions that size a spar from its length and turns the choices behind them into
 * list texts and back. One constant table drives the rest: the sizing code reads its factors and
 * taper through ruleOf, while the kind list, its parser and the source notes are built from the
 * same rows. Enumerator values double as indexes into the tables, so table order and enum order
 * must agree. Nothing here changes after start-up, and the functions can be called in any order.
 */
#include "SparRules.h"

#include <array>

namespace brastow::spars {

namespace {

constexpr double TwoThirds = 2.0 / 3.0;

// Positions rise strictly from 0 to 1, because the taper between two points is found by dividing
// by their distance. One fraction is 1.00, the place where the rule's full diameter stands. A 168
// in gaff has 0.020 * 168 = 3.36 in at mid, so 0.75 * 3.36 = 2.52 in at the tip.
constexpr std::array<TaperPoint, 3> GaffPoints{{{0, 0.93, "jaws"}, {0.5, 1.00, "mid"}, {1, 0.75, "tip"}}};
constexpr std::array<TaperPoint, 3> SkeneBoomPoints{
    {{0, 0.79, "mast end"}, {TwoThirds, 1.00, "largest"}, {1, 0.71, "outer end"}}};
constexpr std::array<TaperPoint, 3> KempBoomPoints{
    {{0, 0.70, "fore end"}, {TwoThirds, 1.00, "largest"}, {1, 0.75, "outer end"}}};
constexpr std::array<TaperPoint, 3> SpritPoints{{{0, 0.75, "end"}, {0.5, 1.00, "mid"}, {1, 0.75, "end"}}};
constexpr std::array<TaperPoint, 2> BowspritPoints{{{0, 1.00, "stem"}, {1, 0.72, "outer end"}}};
constexpr std::array<TaperPoint, 2> TopmastPoints{{{0, 1.00, "heel"}, {1, 0.60, "hounds"}}};

// Rows stand in the order of SparKind, since ruleOf picks a row by the enumerator's value and not
// by its kind field. A row only refers to its taper points, so those arrays must live as long as
// the table.
const std::array<SparRule, SparKindCount> Rules{{
    {SparKind::Gaff, "Gaff", 0.020, 0.020, GaffPoints, "jaws", SparSource::Skene, "D = 0.020 L at mid-length"},
    {SparKind::BoomSkene, "Boom (Skene)", 0.015, 0.015, SkeneBoomPoints, "mast", SparSource::Skene,
     "D = 0.015 L at \u2154 of its length from the mast"},
    {SparKind::BoomKemp, "Boom (Kemp)", 0.016, 0.020, KempBoomPoints, "mast", SparSource::Kemp,
     "D = 0.016 L (Light) to 0.020 L (Heavy) at its largest, which Kemp puts near the sheet and this window takes "
     "at \u2154 of the length from the mast"},
    {SparKind::Sprit, "Sprit or sprit boom", 0.013, 0.013, SpritPoints, "inner end", SparSource::Sailmaker,
     "D = 0.013 L at mid-length"},
    {SparKind::Bowsprit, "Bowsprit", 0.028, 0.040, BowspritPoints, "stem", SparSource::Kemp,
     "D = 0.028 L (Light) to 0.040 L (Heavy) at the stem, L its length outboard of the stem, the weight that of "
     "the outboard part"},
    {SparKind::Topmast, "Topmast", 0.020, 0.020, TopmastPoints, "heel", SparSource::Kemp,
     "D = 0.020 L at the heel, L from heel to hounds"},
}};

} // namespace

QString sourceText(SparSource source)
{
    switch (source) {
    case SparSource::Skene:
        return QStringLiteral("Skene and Kinney, Skene's Elements of Yacht Design, small-craft spar table, for spruce");
    case SparSource::Sailmaker:
        return QStringLiteral("a sailmaker's published rule derived from Skene's spinnaker boom (Skene's Elements of "
                              "Yacht Design), for spruce");
    // Leaves the switch for the return below it, which gives the function a result on every path.
    case SparSource::Kemp: break;
    }
    return QStringLiteral("Kemp, Manual of Yacht and Boat Sailing (1880), \"Length of Spars for Cutters\", for pine "
                          "(Oregon or Riga)");
}

namespace {

// Both name lists follow their enum's order: a matched position is cast straight to the
// enumerator, and an enumerator indexes its own text. Reordering one side alone would silently
// swap meanings.
constexpr std::array<const char*, 2> RuleEndNames{"Light", "Heavy"};
constexpr std::array<const char*, 3> ConstructionNames{"Solid", "Hollow, same stiffness", "Hollow, same strength"};

// Gives the position of the first name that matches, which the callers cast to their enum. Blank
// text matches no name and yields nothing.
template <class Names>
std::optional<int> indexOf(const Names& names, const QString& text)
{
    const QString wanted = text.trimmed();
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (wanted.compare(QString::fromUtf8(names[i]), Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return std::nullopt;
}

template <class Names>
QStringList textsOf(const Names& names)
{
    QStringList texts;
    for (const char* name : names)
        texts << QString::fromUtf8(name);
    return texts;
}

// Taken from the rule table, so a kind's list text and the text its parser accepts cannot drift
// apart.
std::array<const char*, SparKindCount> kindNames()
{
    std::array<const char*, SparKindCount> names{};
    for (std::size_t i = 0; i < Rules.size(); ++i)
        names[i] = Rules[i].text;
    return names;
}

} // namespace

// The index is not checked, so the kind must be one of the declared enumerators. The reference
// stays valid for the whole run.
const SparRule& ruleOf(SparKind kind) { return Rules[std::size_t(kind)]; }

QStringList kindTexts() { return textsOf(kindNames()); }
QStringList ruleEndTexts() { return textsOf(RuleEndNames); }
QStringList constructionTexts() { return textsOf(ConstructionNames); }

std::optional<SparKind> kindOf(const QString& text)
{
    const std::optional<int> i = indexOf(kindNames(), text);
    return i ? std::optional(SparKind(*i)) : std::nullopt;
}

std::optional<RuleEnd> ruleEndOf(const QString& text)
{
    const std::optional<int> i = indexOf(RuleEndNames, text);
    return i ? std::optional(RuleEnd(*i)) : std::nullopt;
}

std::optional<Construction> constructionOf(const QString& text)
{
    const std::optional<int> i = indexOf(ConstructionNames, text);
    return i ? std::optional(Construction(*i)) : std::nullopt;
}

QString kindText(SparKind kind) { return QString::fromUtf8(ruleOf(kind).text); }
QString ruleEndText(RuleEnd end) { return QString::fromUtf8(RuleEndNames[std::size_t(end)]); }
QString constructionText(Construction construction)
{
    return QString::fromUtf8(ConstructionNames[std::size_t(construction)]);
}

QList<std::pair<QString, QString>> ruleSources()
{
    QList<std::pair<QString, QString>> sources;
    for (const SparRule& rule : Rules)
        sources.append({QString::fromUtf8(rule.text),
                        QStringLiteral("%1; %2.").arg(QString::fromUtf8(rule.summary), sourceText(rule.source))});
    sources.append({QStringLiteral("Woods"),
                    QStringLiteral("The diameters are the tables' own, for the woods they "
                                   "name; the main window's wood sets only the weight.")});
    return sources;
}

QStringList sourceLines()
{
    QStringList lines;
    for (const auto& [label, text] : ruleSources())
        lines << label + QStringLiteral(": ") + text;
    return lines;
}

QStringList wrapWords(const QString& text, qsizetype width)
{
    QStringList lines;
    QString line;
    // Skipping empty parts folds runs of spaces into one, and text of spaces alone gives no lines.
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the joining space. At width 10, "Rules of" has 8 characters and "thumb" would
        // make 14, so "thumb" starts a new line. Testing for an empty line first keeps an overlong
        // word from leaving a blank line ahead of it.
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QString cautionLine()
{
    return QStringLiteral("Rules of thumb from the published tables; check a spar for a real boat with its loads.");
}

} // namespace brastow::spars
