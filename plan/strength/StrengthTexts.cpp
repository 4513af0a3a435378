/*
 * Turns the numbers of a StrengthResult into the captions, cells and sentences that the strength
 * check shows. strengthTexts builds the whole set, sending values through Units, which pairs a
 * conversion and its decimals with the matching unit name, and through safetyFactorText for the
 * factors. A missing value becomes the same placeholder throughout. inputFields lists what was
 * entered, using the spin boxes' own captions and rules. The results are read by position in the
 * mast set, so the two must belong together.
 */
#include "StrengthTexts.h"

#include "platform/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace mastplan {

namespace {

// Standard gravity makes a pound of mass weigh one pound-force.
constexpr double NewtonsPerPoundForce = 0.45359237 * 9.80665;
// The length factors all follow from 1 in = 25.4 mm exactly; they have to stay in step, as
// moments, heights and second moments each use a different one.
constexpr double MetresPerInch = 0.0254;
constexpr double MillimetresPerInch = 25.4;
constexpr double CentimetresPerInch = 2.54;

QString noValue() { return QString::fromUtf16(NoValueText); }

// The test is made on the converted figure, so a missing value, a NaN and an infinity all come out
// as the placeholder. The pattern sets the decimals and the factor converts from inches, pounds or
// psi.
QString number(const std::optional<double>& x, const char16_t* pattern, double factor = 1)
{
    if (!x || !std::isfinite(*x * factor))
        return noValue();
    return platform::formatNumber(*x * factor, pattern);
}

// The unit names and the figures in them.
class Units {
public:
    // Holds a copy of the units, so the object does not depend on the caller's.
    explicit Units(TextUnits units) : u_(units) {}

    // 12000 inch-pounds are 1000 ft·lbf, or 1356 N·m.
    QString moment(const std::optional<double>& inchPounds) const
    {
        return u_.metric ? number(inchPounds, u"0", NewtonsPerPoundForce * MetresPerInch)
                         : number(inchPounds, u"0", 1.0 / 12);
    }
    QString momentUnit() const { return u_.metric ? QStringLiteral("N·m") : QStringLiteral("ft·lbf"); }

    QString force(const std::optional<double>& pounds) const
    {
        // 100 lbf is shown as 445 N.
        return number(pounds, u"0", u_.metric ? NewtonsPerPoundForce : 1);
    }
    QString forceUnit() const { return u_.metric ? QStringLiteral("N") : QStringLiteral("lbf"); }
    // A wire's breaking strength, as riggers' tables give it.
    QString breaking(const std::optional<double>& pounds) const
    {
        // Kilonewtons need the two decimals that newtons do not: 2000 lbf is 8.90 kN. The unit
        // differs from that of force, so a column of these takes breakingUnit.
        return u_.metric ? number(pounds, u"0.00", NewtonsPerPoundForce / 1000) : number(pounds, u"0");
    }
    QString breakingUnit() const { return u_.metric ? QStringLiteral("kN") : QStringLiteral("lbf"); }

    QString stress(const std::optional<double>& psi) const
    {
        // One psi is only about 0.007 MPa, hence decimals for the metric figure and none for psi.
        return u_.metric ? number(psi, u"0.00", MegapascalsPerPsi) : number(psi, u"0");
    }
    QString stressUnit() const { return u_.metric ? QStringLiteral("MPa") : QStringLiteral("psi"); }

    QString height(const std::optional<double>& inches) const
    {
        if (!u_.metric)
            return number(inches, u"0.0");
        // Both metric forms resolve 1 mm: 100.5 in reads 255.3 cm or 2553 mm. The decimals agree
        // with those of the spin boxes.
        return millimetres() ? number(inches, u"0", MillimetresPerInch) : number(inches, u"0.0", CentimetresPerInch);
    }
    QString heightUnit() const
    {
        return !u_.metric ? QStringLiteral("in") : millimetres() ? QStringLiteral("mm") : QStringLiteral("cm");
    }

    // Diameters, walls and deflections across the mast.
    QString diameter(const std::optional<double>& inches) const
    {
        // Metric diameters stay in millimetres even when heights are in centimetres, so the
        // heading has to use smallUnit and not heightUnit.
        return u_.metric ? number(inches, u"0.0", MillimetresPerInch) : number(inches, u"0.000");
    }
    QString deflection(const std::optional<double>& inches) const
    {
        // Shares its unit with the diameter but shows one decimal fewer in inches.
        return u_.metric ? number(inches, u"0.0", MillimetresPerInch) : number(inches, u"0.00");
    }
    QString smallUnit() const { return u_.metric ? QStringLiteral("mm") : QStringLiteral("in"); }

    QString secondMoment(const std::optional<double>& inches4) const
    {
        // A second moment is a length to the fourth power, so the factor is 2.54 four times over,
        // about 41.62 cm⁴ for 1 in⁴.
        constexpr double cm4 = CentimetresPerInch * CentimetresPerInch * CentimetresPerInch * CentimetresPerInch;
        return u_.metric ? number(inches4, u"0.0", cm4) : number(inches4, u"0.000");
    }
    QString secondMomentUnit() const { return u_.metric ? QStringLiteral("cm⁴") : QStringLiteral("in⁴"); }

    bool wallColumns() const { return u_.wallColumns; }

private:
    // Says nothing about inches: the height methods test the metric flag before asking this.
    bool millimetres() const { return u_.metricLength == MetricLength::Millimetres; }

    TextUnits u_;
};

QString withUnit(const QString& caption, const QString& unit) { return QStringLiteral("%1 (%2)").arg(caption, unit); }

QString upperFirst(QString text)
{
    // Indexing an empty string is not allowed, so it is returned unchanged.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}
QString upperFirst(const char* text) { return upperFirst(QString::fromUtf8(text)); }

} // namespace

// Takes the factor unconverted, as it has no unit. Infinity gives the placeholder and not the text
// for large factors.
QString safetyFactorText(const std::optional<double>& factor)
{
    if (!factor || !std::isfinite(*factor))
        return noValue();
    const QString text = platform::formatNumber(*factor, u"0.00");
    // The second test is for rounding: 99.996 is below 100 but formats as 100.00, and would
    // otherwise look different from a true 100. A factor of 99.99 is still shown as it is.
    if (*factor >= 100 || text == QLatin1String("100.00"))
        return QString::fromUtf16(AboveHundredText);
    return text;
}

// The fields follow the order of the window, with the lists placed after the head and before the
// chainplate offset. The last argument tells whether the mast type is a choice in this design.
QList<std::pair<QString, QString>> inputFields(const StrengthInputs& inputs, TextUnits units, bool mastType)
{
    QList<std::pair<QString, QString>> fields;
    for (StrengthInput input : AllStrengthInputs) {
        const SpinBoxSpec spec = spinBoxSpec(input, units);
        const double shown = shownValue(input, inputValue(inputs, input), units);
        // Repeats what a spin box does at its minimum: a largest GZ of 0 reads "estimate", while
        // partners at 0, having no such text, read as a number. Written as "not greater", the test
        // also sends a NaN to the special text where there is one.
        const QString text = !spec.specialValueText.isEmpty() && !(shown > spec.minimum)
            ? spec.specialValueText
            : platform::fixedText(shown, spec.decimals);
        fields.append({spec.caption, text});
        if (input != StrengthInput::Head)
            continue;
        for (StrengthChoice choice : AllStrengthChoices) {
            if (choice == StrengthChoice::MastType && !mastType)
                continue;
            // This spec is the list's and hides the spin box's of the same name, whose field has
            // already been added.
            const ChoiceSpec spec = choiceSpec(choice);
            // The list's own caption is "Stayed masts", which beside "Stepped on deck" would not
            // tell what the value is.
            const QString caption = choice == StrengthChoice::Stepping ? QStringLiteral("Stepping") : spec.caption;
            // An index beyond the items yields an empty text.
            fields.append({caption, spec.items.value(choiceIndex(inputs, choice))});
        }
    }
    return fields;
}

// Built from fixedLines so that the one-line and the two-line forms share their wording.
QString fixedLine() { return fixedLines().join(QLatin1Char(' ')); }

QStringList fixedLines()
{
    return {QStringLiteral("A check against published rules of thumb for clear, straight-grained wood."),
            QStringLiteral("Have a mast for a real boat reviewed by a designer.")};
}

QString foreAndAftNote()
{
    return QStringLiteral("Fore-and-aft support is not checked: a stayed mast needs double lowers, a babystay, an "
                          "inner forestay or running backstays to hold it fore and aft.");
}

QString staysNote()
{
    // The 1.08 is the target of 2.0 divided by the stays' factor of 1.85. It is typed in, so a
    // change to TargetPanelSF or StaysFactor needs this sentence changed too.
    return QStringLiteral("The panels' target of 2.0 is against the shroud compression: 1.08 against the mast "
                          "compression with the stays, for which Toss sizes the mast. Crushing at the foot takes the "
                          "compression with the stays.");
}

QString heldNote() { return QStringLiteral("Below the partners the mast is held and not checked."); }

QString windowTitle() { return QStringLiteral("Strength Check"); }

QString rigLoadsNote()
{
    return QStringLiteral("The shrouds' loads across the boat only: the fore-and-aft loads of gaff rigs (the "
                          "running backstays, the peak and throat halyards) are outside this method.");
}

// The cells must keep the order of bendingHeader in strengthTexts: six of them, or eight when the
// wall and second moment stand after the diameter.
QStringList bendingRowTexts(const BendingStation& s, TextUnits units)
{
    const Units u(units);
    QStringList row{u.height(s.height), u.diameter(s.diameter)};
    if (u.wallColumns())
        row << u.diameter(s.wall) << u.secondMoment(s.secondMoment);
    // At a station without a moment the factor is absent, so its cell shows the placeholder.
    row << u.moment(s.moment30) << u.stress(s.stress30) << safetyFactorText(s.sf30) << safetyFactorText(s.sfMax);
    return row;
}

// The result must come from this same set: the mast results are read by the set's positions with
// no check of their size.
StrengthTexts strengthTexts(const MastSet& set, const StrengthResult& r, TextUnits textUnits, bool bendingRows)
{
    const Units u(textUnits);
    StrengthTexts texts;
    // A mast with both flags may be checked either way, which is what makes the mast type a choice
    // worth listing.
    texts.mastTypeChosen =
        std::any_of(set.masts.begin(), set.masts.end(), [](const CheckedMast& m) { return m.unstayed && m.stayed; });
    // Adds a figure that belongs to no particular mast kind; the lines for single masts further
    // down fill in the kind themselves.
    const auto add = [&texts](StrengthFigure figure, const QString& caption, const QString& text) {
        texts.results.append({figure, std::nullopt, caption, text});
    };
    add(StrengthFigure::RM30, withUnit(QStringLiteral("Righting moment at 30°"), u.momentUnit()), u.moment(r.rm30));
    add(StrengthFigure::RMMax, withUnit(QStringLiteral("Largest righting moment"), u.momentUnit()), u.moment(r.rmMax));
    // The bending results are the unstayed mast's, and say so.
    const auto unstayed =
        std::find_if(set.masts.begin(), set.masts.end(), [](const CheckedMast& m) { return m.unstayed; });
    // The name comes from the first mast flagged unstayed. With "solid unstayed mast" a line
    // begins "Solid unstayed mast: stress at 30°"; without such a mast the prefix is empty and the
    // caption takes the capital itself.
    const QString bent =
        unstayed == set.masts.end() ? QString() : upperFirst(unstayed->warningName) + QStringLiteral(": ");
    const auto bending = [&](const char* caption) {
        return bent + (bent.isEmpty() ? upperFirst(caption) : QString::fromUtf8(caption));
    };
    add(StrengthFigure::PartnersDiameter, withUnit(bending("diameter at the partners"), u.smallUnit()),
        u.diameter(r.partnersDiameter));
    add(StrengthFigure::Stress30, withUnit(bending("stress at 30°"), u.stressUnit()), u.stress(r.stress30));
    add(StrengthFigure::StressMax, withUnit(bending("stress at the largest moment"), u.stressUnit()),
        u.stress(r.stressMax));
    add(StrengthFigure::SF30, bending("safety factor at 30°"), safetyFactorText(r.sf30));
    add(StrengthFigure::SFMax, bending("safety factor at the largest moment"), safetyFactorText(r.sfMax));
    add(StrengthFigure::DeflectionCE, withUnit(bending("deflection at the centre of effort"), u.smallUnit()),
        u.deflection(r.deflectionCE));
    add(StrengthFigure::DeflectionHead, withUnit(bending("deflection at the masthead"), u.smallUnit()),
        u.deflection(r.deflectionHead));
    add(StrengthFigure::Compression,
        withUnit(QStringLiteral("Shroud compression (1.5 × RM30 / chainplate offset)"), u.forceUnit()),
        u.force(r.compression));
    // The 1.85 is part of the text and does not follow StaysFactor by itself.
    add(StrengthFigure::CompressionWithStays,
        withUnit(QStringLiteral("Mast compression with the stays (× 1.85)"), u.forceUnit()),
        u.force(r.compressionWithStays));

    // Only stayed masts get a crushing line, but the index runs over all masts because the results
    // have an entry for each of them.
    for (std::size_t i = 0; i < set.masts.size(); ++i) {
        const CheckedMast& mast = set.masts[i];
        if (!mast.stayed)
            continue;
        texts.results.append(
            {StrengthFigure::Crushing, mast.kind,
             QStringLiteral("%1: crushing at the foot, safety factor").arg(upperFirst(mast.warningName)),
             safetyFactorText(r.masts[i].crushingFactor)});
    }
    // A second loop, so that the weight shares come together after the last crushing line instead
    // of alternating with them.
    for (std::size_t i = 0; i < set.masts.size(); ++i) {
        const CheckedMast& mast = set.masts[i];
        texts.results.append({StrengthFigure::WeightShare, mast.kind,
                              QStringLiteral("Weight of the %1 (% of the displacement)").arg(mast.warningName),
                              number(r.masts[i].weightShare, u"0.0")});
    }

    // Uses the basis recorded in the result, so the wood's values shown are those the factors were
    // worked out with.
    texts.woodValues = woodValuesText(set.wood, r.basis, textUnits.metric);
    texts.woodFields = woodValueFields(set.wood, r.basis, textUnits.metric);

    texts.bendingHeader << withUnit(QStringLiteral("Height"), u.heightUnit())
                        << withUnit(QStringLiteral("Diameter"), u.smallUnit());
    // The same condition as in bendingRowTexts; if the two differed, the headings would stand over
    // the wrong cells.
    if (u.wallColumns())
        texts.bendingHeader << withUnit(QStringLiteral("Wall"), u.smallUnit())
                            << withUnit(QStringLiteral("I"), u.secondMomentUnit());
    texts.bendingHeader << withUnit(QStringLiteral("Moment at 30°"), u.momentUnit())
                        << withUnit(QStringLiteral("Stress at 30°"), u.stressUnit()) << QStringLiteral("SF at 30°")
                        << QStringLiteral("SF at maximum");
    for (const BendingStation& s : r.bending) {
        // Without rows the header is still filled; a caller can then make single rows with
        // bendingRowTexts when it needs them.
        if (!bendingRows)
            break;
        texts.bendingRows.append(bendingRowTexts(s, textUnits));
    }

    texts.bucklingHeader = {QStringLiteral("Mast"), withUnit(QStringLiteral("From"), u.heightUnit()),
                            withUnit(QStringLiteral("To"), u.heightUnit()),
                            withUnit(QStringLiteral("Critical load"), u.forceUnit()), QStringLiteral("Safety factor")};
    for (const PanelCheck& p : r.panels) {
        // The sign is tested before the cast, because -1 as an unsigned number would be huge. A
        // panel whose mast is not in the set keeps its figures and gets an empty name.
        const QString name =
            p.mast >= 0 && std::size_t(p.mast) < set.masts.size() ? set.masts[std::size_t(p.mast)].name : QString();
        texts.bucklingRows.append(
            {name, u.height(p.from), u.height(p.to), u.force(p.criticalLoad), safetyFactorText(p.safetyFactor)});
    }
    texts.shroudDesignLoadCaption =
        withUnit(QStringLiteral("Design load T (1.5 × RM30 / chainplate offset)"), u.forceUnit());
    texts.shroudDesignLoad = u.force(r.shroudDesignLoad);
    texts.rigLoadsHeader = {QStringLiteral("Shroud"), withUnit(QStringLiteral("Load"), u.forceUnit()),
                            withUnit(QStringLiteral("Required breaking strength"), u.breakingUnit())};
    // Each load is in the unit of force and its required strength in the breaking unit, as the
    // headings above say. With no rig loads the rows stay empty, and the printed report drops the
    // section.
    for (const ShroudLoad& load : r.rigLoads)
        texts.rigLoadsRows.append({load.shroud, u.force(load.load), u.breaking(load.required)});
    for (const StrengthWarning& warning : r.warnings) {
        QString line = warning.text;
        // The diameter is added here and not in the warning's text, since its unit depends on the
        // display: "A diameter of 4.250 in at the partners reaches 2.5." in inches, 108.0 mm in
        // metric.
        if (warning.reachingDiameter)
            line += QStringLiteral(" A diameter of %1 %2 at the partners reaches %3.")
                        .arg(u.diameter(warning.reachingDiameter), u.smallUnit(),
                             platform::formatNumber(warning.target, u"0.0"));
        texts.warnings << line;
    }
    return texts;
}

} // namespace mastplan
