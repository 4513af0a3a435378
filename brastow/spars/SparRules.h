#pragma once

#include <QString>
#include <QList>
#include <QStringList>

#include <array>
#include <optional>
#include <span>
#include <utility>

namespace brastow::spars {

// The spars of a rig besides the mast, each sized by its own published rule.
enum class SparKind { Gaff, BoomSkene, BoomKemp, Sprit, Bowsprit, Topmast };
inline constexpr int SparKindCount = 6;

// For a rule that gives a range of diameters: its light or its heavy end.
enum class RuleEnd { Light, Heavy };

enum class Construction { Solid, SameStiffness, SameStrength };

// Where a rule was published.
enum class SparSource { Skene, Sailmaker, Kemp };
inline constexpr std::array<SparSource, 3> SparSources{SparSource::Skene, SparSource::Sailmaker, SparSource::Kemp};
// The source named with its book, table and the wood it is for.
QString sourceText(SparSource source);

// A point of a rule's taper: where along the spar (0 the inner end, 1 the
// outer) and the diameter there as a fraction of the largest.
struct TaperPoint {
    double at;
    double fraction;
    const char* name; // "jaws", "mid", ...
};

// One kind's rule: its largest diameter as a fraction of the length (a
// range from `light` to `heavy` where the source gives one), and its taper.
struct SparRule {
    SparKind kind;
    const char* text;                   // as the Kind list shows it
    double light;                       // D / L at the light end, or the only one
    double heavy;                       // D / L at the heavy end; == light without a range
    std::span<const TaperPoint> points; // from 0 to 1, the largest among them
    const char* innerEnd;               // what the centre of gravity is measured from
    SparSource source;
    const char* summary; // the rule in words, as the source line gives it

    bool hasRange() const { return heavy != light; }
    double factor(RuleEnd end) const { return end == RuleEnd::Heavy ? heavy : light; }
};

const SparRule& ruleOf(SparKind kind);

// The texts of the three lists of the spar table, in their order.
QStringList kindTexts();
QStringList ruleEndTexts();
QStringList constructionTexts();

// The kind, rule end or construction a list text names (blanks around it
// and letter case aside); nothing for any other text.
std::optional<SparKind> kindOf(const QString& text);
std::optional<RuleEnd> ruleEndOf(const QString& text);
std::optional<Construction> constructionOf(const QString& text);

QString kindText(SparKind kind);
QString ruleEndText(RuleEnd end);
QString constructionText(Construction construction);

// Every kind's rule with its source and the wood it is for, and last what
// the woods mean for the window's figures: each a label ("Gaff", "Woods")
// and its text.
QList<std::pair<QString, QString>> ruleSources();
// The same as lines, "Gaff: D = 0.020 L at mid-length; Skene ...".
QStringList sourceLines();

// `text` broken at its blanks into lines of at most `width` characters (a
// longer word stands alone on its line).
QStringList wrapWords(const QString& text, qsizetype width);

// The line that stands under the tables.
QString cautionLine();

} // namespace brastow::spars
