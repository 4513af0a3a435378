/*
 * Checks a set of masts against the boat's righting moment and gathers the figures and warnings
 * into one result. checkStrength derives the moments from displacement and righting arm, then
 * sends the first unstayed mast through a bending check as a cantilever from the partners, and the
 * stayed masts through buckling checks panel by panel and a crushing check at the foot. Figures
 * that cannot be computed stay empty instead of stopping the run. Warnings are made last from the
 * finished figures, with those about the inputs placed after those about strength.
 */
#include "StrengthCheck.h"

#include "BeamSolvers.h"

#include "platform/numbers/NumberText.h"

#include <algorithm>
#include <cmath>

namespace mastplan {

namespace {

// Heights this close above the masthead are at the masthead: a spin box in
// centimetres cannot show a length in inches exactly.
constexpr double HeightTolerance = 1e-9;

// The shrouds' compression: 1.5 times their load at 30 degrees of heel.
constexpr double CompressionFactor = 1.5;
// Without a largest righting arm, the largest moment is taken as 1.5 RM30.
constexpr double EstimatedMaxFactor = 1.5;

// Results pass through here so that an overflow or NaN becomes an empty value, not a number to
// show or compare.
std::optional<double> finite(double x)
{
    if (!std::isfinite(x))
        return std::nullopt;
    return x;
}

std::optional<double> ratio(const std::optional<double>& a, const std::optional<double>& b)
{
    // A NaN divisor passes this test, but the quotient is then NaN and finite() drops it.
    if (!a || !b || !(*b != 0))
        return std::nullopt;
    return finite(*a / *b);
}

// Values in the window's order, each once.
class WarningList {
public:
    void add(const StrengthWarning& warning)
    {
        // The text alone decides what counts as a repeat, so the first warning added keeps its
        // place and its values. Several stayed masts can thus report the same unusable height in
        // one line.
        if (std::none_of(lines.begin(), lines.end(), [&](const StrengthWarning& w) { return w.text == warning.text; }))
            lines.push_back(warning);
    }
    void add(const QString& text) { add(StrengthWarning{text, std::nullopt, 0}); }
    std::vector<StrengthWarning> lines;
};

// A value as the window shows it, rounded to its decimals.
double shownAs(double x, int decimals) { return platform::fixedText(x, decimals).toDouble(); }
// The decimals of the safety factors and of the weight share.
constexpr int FactorDecimals = 2;
constexpr int ShareDecimals = 1;
// A masthead deflection above this share of the length above the partners
// is flagged.
constexpr double DeflectionShare = 0.10;

// A mast that may be either is checked as the mast type says.
bool checkedUnstayed(const CheckedMast& mast, const StrengthInputs& inputs)
{
    // The mast type matters only for a mast with both flags; a mast that is only unstayed is
    // checked as such whatever the type says.
    return mast.unstayed && (!mast.stayed || inputs.mastType == MastType::Unstayed);
}
bool checkedStayed(const CheckedMast& mast, const StrengthInputs& inputs)
{
    // With both flags set, at most one of these two tests can hold, so no mast is checked both
    // ways.
    return mast.stayed && (!mast.unstayed || inputs.mastType == MastType::Stayed);
}

struct Heights {
    double partners, tack, head, spreaders, hounds;
};

// The inputs' heights with those a hair above the masthead brought down to it.
Heights heightsFor(const StrengthInputs& inputs, double length)
{
    // For a 400 in mast this pulls down heights up to 0.0000004 in over. Anything higher stays as
    // it is, so the callers' tests against the length still catch it.
    const auto clamp = [length](double h) { return h > length && h <= length * (1 + HeightTolerance) ? length : h; };
    return {clamp(inputs.partners), clamp(inputs.tack), clamp(inputs.head), clamp(inputs.spreaders),
            clamp(inputs.hounds)};
}

// The heights of the bending table, as the set's rule places them.
std::vector<double> bendingHeights(const MastSet& set, const CheckedMast& mast, double partners)
{
    const double L = mast.profile.length();
    std::vector<double> heights;
    // Partners below the foot, at the masthead or above it leave no length to tabulate, so the
    // table is empty.
    if (!(partners >= 0) || !(partners < L))
        return heights;
    const double tolerance = HeightTolerance * L;
    if (set.stations == BendingStations::Tenths) {
        // Eleven heights, both ends included: partners at 30 and a length of 430 give 30, 70, 110
        // and so on to 430. For k = 0 the height is exactly the partners', which checkUnstayed
        // relies on when it compares them.
        for (int k = 0; k <= 10; ++k)
            heights.push_back(partners + k * (L - partners) / 10);
        if (mast.mastheadTaperStart) {
            const double t = *mast.mastheadTaperStart;
            const bool known =
                std::any_of(heights.begin(), heights.end(), [&](double h) { return std::fabs(h - t) < tolerance; });
            // The taper's start gets a row of its own only strictly between the partners and the
            // masthead and away from an existing tenth, so the table has eleven rows or twelve. It
            // is appended at the end, hence the sort.
            if (t > partners && t < L && !known)
                heights.push_back(t);
        }
        std::sort(heights.begin(), heights.end());
    } else {
        heights.push_back(partners);
        for (const ProfilePoint& p : mast.profile.points)
            if (p.height > partners + tolerance)
                heights.push_back(p.height);
    }
    return heights;
}

// The moment changes form at the load's points and the stiffness at the outline's, so both go in:
// the quadrature needs a smooth integrand between breaks. The list is neither sorted nor cleared
// of repeats.
std::vector<double> profileBreaks(const MastProfile& profile, const LuffLoad& load)
{
    std::vector<double> breaks;
    for (const LoadPoint& p : load.points())
        breaks.push_back(p.height);
    for (const ProfilePoint& p : profile.points)
        breaks.push_back(p.height);
    return breaks;
}

Stiffness stiffnessOf(const MastProfile& profile, double modulus)
{
    // The profile is held by reference, so the returned function must not outlive it. Both callers
    // use it at once, on a mast of the set they were given.
    return [&profile, modulus](double z) { return modulus * profile.secondMomentAt(z); };
}

// The basis affects the strengths only; the modulus of elasticity is read straight from the set's
// wood for deflection and buckling.
std::optional<WoodStrength> woodAtBasis(const MastSet& set, const StrengthInputs& inputs)
{
    if (!set.wood)
        return std::nullopt;
    return valuesAt(*set.wood, inputs.basis);
}

// Righting moments in inch-pounds; both stay 0 while `set` is false.
struct Boat {
    bool set = false;
    double rm30 = 0, rmMax = 0;
};

// Unusable heights do not end the check: they only withhold the load, so the diameter at the
// partners and the table's geometry are still filled in where the partners allow.
void checkUnstayed(const MastSet& set, const CheckedMast& mast, const StrengthInputs& inputs, const Boat& boat,
                   StrengthResult& result, WarningList& inputWarnings)
{
    const MastProfile& profile = mast.profile;
    const double L = profile.length();
    const Heights h = heightsFor(inputs, L);
    bool usable = true;
    // Partners or a tack above the masthead need no `usable = false` of their own: either the head
    // is above it too, or one of the order tests below fails.
    if (h.partners > L)
        inputWarnings.add(QStringLiteral("The partners are above the masthead."));
    if (h.tack > L)
        inputWarnings.add(QStringLiteral("The tack is above the masthead."));
    if (h.head > L) {
        inputWarnings.add(QStringLiteral("The head is above the masthead."));
        usable = false;
    }
    // The negated form also refuses NaN, here and in the next two order tests.
    if (!(h.tack > h.partners)) {
        inputWarnings.add(QStringLiteral("The tack must lie above the partners."));
        usable = false;
    }
    if (!(h.head > h.tack)) {
        inputWarnings.add(QStringLiteral("The head must lie above the tack."));
        usable = false;
    }
    if (!(h.partners >= 0)) {
        inputWarnings.add(QStringLiteral("The partners must lie above the foot."));
        usable = false;
    }
    const bool partnersOnMast = h.partners >= 0 && h.partners <= L;
    // A safety factor against the modulus of rupture; none without a wood.
    const std::optional<WoodStrength> wood = woodAtBasis(set, inputs);
    const auto factor = [&wood](const std::optional<double>& stress) -> std::optional<double> {
        if (!wood || !stress || !(*stress != 0))
            return std::nullopt;
        return finite(psiOf(wood->modulusOfRupture) / *stress);
    };
    const double modulus = set.wood ? psiOf(set.wood->modulusOfElasticity) : 0;

    if (boat.set && partnersOnMast)
        result.partnersDiameter = finite(profile.diameterAt(h.partners));

    LuffLoad load = luffLoadOf(inputs, h.tack, h.head);
    const bool loaded = boat.set && usable;
    if (loaded) {
        // The force is whatever makes the moment at the partners equal RM30. With partners at 30
        // and a triangular load from 60 to 360, the centre is at 160, the lever is 130, and a
        // moment of 120000 needs a force of 923. This must come before the deflections and the
        // table, which both read the force.
        load.setForce(boat.rm30 / (load.centreOfEffort() - h.partners));
        const Section partners = profile.sectionAt(h.partners);
        if (partners.sectionModulus > 0) {
            result.stress30 = finite(boat.rm30 / partners.sectionModulus);
            // The larger moment is not given a load of its own: stress is proportional to moment
            // at a given section.
            result.stressMax = finite(boat.rmMax / partners.sectionModulus);
            result.sf30 = factor(result.stress30);
            result.sfMax = factor(result.stressMax);
        }
        if (set.wood) {
            const Stiffness stiffness = stiffnessOf(profile, modulus);
            const std::vector<double> breaks = profileBreaks(profile, load);
            result.deflectionCE =
                finite(cantileverDeflection(load, stiffness, h.partners, load.centreOfEffort(), breaks));
            // Taken at the mast's full length, not at the sail's head, since the stretch above the
            // head adds to the movement by its slope.
            result.deflectionHead = finite(cantileverDeflection(load, stiffness, h.partners, L, breaks));
        }
    }

    // The ratio carries each row's stress at 30 degrees to the largest moment, 1.5 when that
    // moment is estimated; 0 stands in when there is no boat, and is then not used.
    const double maxOver30 = boat.rm30 > 0 ? boat.rmMax / boat.rm30 : 0;
    for (double z : bendingHeights(set, mast, h.partners)) {
        BendingStation station;
        station.height = z;
        station.diameter = profile.diameterAt(z);
        station.wall = profile.wallAt(z);
        const Section section = profile.sectionAt(z);
        station.secondMoment = section.secondMoment;
        if (loaded) {
            // At the partners RM30 itself is taken, so the first row agrees with the stress given
            // for the partners without rounding from the load's integral.
            const double moment = z == h.partners ? boat.rm30 : load.momentAt(z);
            station.moment30 = finite(moment);
            if (section.sectionModulus > 0) {
                station.stress30 = finite(moment / section.sectionModulus);
                // Where no load remains above, as from the sail's head upward, the moment is 0 and
                // the row shows no safety factor.
                if (moment > 0) {
                    station.sf30 = factor(station.stress30);
                    station.sfMax = factor(finite(*station.stress30 * maxOver30));
                }
            }
        }
        result.bending.push_back(station);
    }
}

// The staying panels of a mast, from the bottom up; empty when the heights
// cannot be used.
std::vector<std::pair<double, double>> panelsOf(const StrengthInputs& inputs, double L, WarningList& inputWarnings)
{
    const Heights h = heightsFor(inputs, L);
    const bool onKeel = inputs.stepping == Stepping::OnKeel;
    // On the keel, the partners support the mast sideways, so the lowest panel starts there;
    // otherwise it starts at the foot, height 0.
    const double bottom = onKeel ? h.partners : 0;
    if (onKeel && h.partners > L)
        inputWarnings.add(QStringLiteral("The partners are above the masthead."));
    if (h.hounds > L) {
        inputWarnings.add(QStringLiteral("The hounds are above the masthead."));
        return {};
    }
    // This also stops partners above the masthead, which were only warned about: the hounds are at
    // most at the masthead here, so they cannot be above such partners.
    if (!(h.hounds > bottom)) {
        inputWarnings.add(onKeel ? QStringLiteral("The hounds must lie above the partners.")
                                 : QStringLiteral("The hounds must lie above the foot."));
        return {};
    }
    // Spreaders ("none" is 0) that do not split the mast between its foot
    // (or partners) and the hounds cannot be used.
    if (h.spreaders == 0)
        return {{bottom, h.hounds}};
    if (h.spreaders > L) {
        inputWarnings.add(QStringLiteral("The spreaders are above the masthead."));
        return {};
    }
    // Strict on both sides, so neither panel can have zero length.
    if (!(h.spreaders > bottom && h.spreaders < h.hounds)) {
        inputWarnings.add(onKeel ? QStringLiteral("The spreaders must lie between the partners and the hounds.")
                                 : QStringLiteral("The spreaders must lie between the foot and the hounds."));
        return {};
    }
    // Partners at 40, spreaders at 220 and hounds at 400 give the panels 40 to 220 and 220 to 400.
    return {{bottom, h.spreaders}, {h.spreaders, h.hounds}};
}

// Needs `result.masts` already sized to the set, as it writes the crushing factor by index.
// `loaded` means that `result.compression` holds a value.
void checkStayed(const MastSet& set, std::size_t index, const StrengthInputs& inputs, bool loaded,
                 StrengthResult& result, WarningList& inputWarnings)
{
    const CheckedMast& mast = set.masts[index];
    const MastProfile& profile = mast.profile;
    const double modulus = set.wood ? psiOf(set.wood->modulusOfElasticity) : 0;
    for (const auto& [from, to] : panelsOf(inputs, profile.length(), inputWarnings)) {
        PanelCheck panel;
        // The index ties the panel to its mast, as the panels of all stayed masts share one list.
        panel.mast = int(index);
        panel.from = from;
        panel.to = to;
        // Without a load or a wood the panel is still listed with its heights, and only its
        // figures stay empty.
        if (loaded && set.wood) {
            // Each panel is taken as a column pinned at both ends, with the mast's own taper and
            // bore between them. Its buckling load is set against the shrouds' compression alone;
            // the stays' part enters only at the foot.
            panel.criticalLoad = pinnedColumnCriticalLoad(stiffnessOf(profile, modulus), from, to);
            panel.safetyFactor = ratio(panel.criticalLoad, result.compression);
        }
        result.panels.push_back(panel);
    }
    // The foot carries the whole load, the shrouds' and the stays'.
    const std::optional<WoodStrength> wood = woodAtBasis(set, inputs);
    // This does not depend on the panels, so the foot is checked even when the spreaders or hounds
    // cannot be used.
    if (loaded && wood && result.compressionWithStays) {
        const double area = profile.sectionAt(0).area;
        if (area > 0)
            result.masts[index].crushingFactor =
                ratio(psiOf(wood->compressionParallel), finite(*result.compressionWithStays / area));
    }
}

} // namespace

LuffLoad luffLoadOf(LuffShape shape, double tack, double head)
{
    // The force is 0 until the caller sets it; the centre of effort follows from the shape and
    // heights. A shape other than Uniform, FromSailPlan included, becomes triangular.
    return shape == LuffShape::Uniform ? LuffLoad::uniform(tack, head, 0) : LuffLoad::triangular(tack, head, 0);
}

LuffLoad luffLoadOf(const StrengthInputs& inputs, double tack, double head)
{
    // The sail plan's load comes back as it stands, without regard to `tack` and `head`. If there
    // is none, the call below falls through to the triangle, as the warning in checkStrength tells
    // the user.
    if (inputs.luff == LuffShape::FromSailPlan && inputs.sailPlanLoad)
        return *inputs.sailPlanLoad;
    return luffLoadOf(inputs.luff, tack, head);
}

double lengthOf(const MastSet& set) { return set.masts.empty() ? 0 : set.masts.front().profile.length(); }

// The moments must come first, then the mast checks, then the warnings, since each stage reads
// what the one before left in `result`.
StrengthResult checkStrength(const MastSet& set, const StrengthInputs& inputs)
{
    StrengthResult result;
    result.basis = inputs.basis;
    // Sized even when the masts cannot be checked, because the warning loops at the end index it
    // by mast.
    result.masts.resize(set.masts.size());
    // Kept apart so that input problems, found during the checks, can still be listed after the
    // strength warnings, which are made later.
    WarningList warnings, inputWarnings;
    const auto unusable =
        std::find_if(set.masts.begin(), set.masts.end(), [](const CheckedMast& m) { return !m.profile.usable(); });
    const bool available = set.unavailable.isEmpty() && !set.masts.empty() && unusable == set.masts.end();
    // Only one cause is reported, and the set's own reason comes before an unusable profile.
    if (!set.unavailable.isEmpty())
        inputWarnings.add(set.unavailable);
    else if (unusable != set.masts.end())
        inputWarnings.add(unusable->profile.length() > 0 ? QStringLiteral("The mast's diameters cannot be used.")
                                                         : QStringLiteral("The mast has no length."));

    Boat boat;
    // `set` also requires usable masts, so with none there are no moments and no shroud loads
    // either.
    boat.set = available && inputs.displacement > 0 && inputs.gz30 > 0 && std::isfinite(inputs.displacement)
        && std::isfinite(inputs.gz30);
    const bool estimated = !(inputs.gzMax > 0) || !std::isfinite(inputs.gzMax);
    if (boat.set) {
        boat.rm30 = inputs.displacement * inputs.gz30;
        // A displacement of 10000 and an arm of 12 give RM30 = 120000; without a largest arm,
        // rmMax is then 180000.
        boat.rmMax = estimated ? EstimatedMaxFactor * boat.rm30 : inputs.displacement * inputs.gzMax;
        result.rm30 = boat.rm30;
        result.rmMax = boat.rmMax;
        // The shroud loads depend on the boat and the chainplates only, so they are given for an
        // unstayed mast too.
        if (std::isfinite(inputs.chainplate) && std::isfinite(inputs.wireSafety)) {
            result.shroudDesignLoad = shroudDesignLoad(boat.rm30, inputs.chainplate);
            if (result.shroudDesignLoad)
                result.rigLoads = shroudLoads(*result.shroudDesignLoad, inputs.shrouds, inputs.wireSafety);
        }
    }
    if (available && !set.wood)
        inputWarnings.add(QStringLiteral("Choose a wood for the mast."));
    if (inputs.luff == LuffShape::FromSailPlan && !inputs.sailPlanLoad)
        inputWarnings.add(
            (inputs.noSailPlanLoad.isEmpty() ? QStringLiteral("The sail plan has no mainsail.") : inputs.noSailPlanLoad)
            + QStringLiteral(" The luff is loaded as a jib-headed sail's, triangular from the tack to the head."));

    int unstayedIndex = -1;
    if (available) {
        // Stops at the first mast that qualifies, because the result has room for one bending
        // table; the index stays -1 when there is none.
        for (std::size_t i = 0; i < set.masts.size() && unstayedIndex < 0; ++i)
            if (checkedUnstayed(set.masts[i], inputs))
                unstayedIndex = int(i);
        if (unstayedIndex >= 0)
            checkUnstayed(set, set.masts[std::size_t(unstayedIndex)], inputs, boat, result, inputWarnings);

        const bool anyStayed = std::any_of(set.masts.begin(), set.masts.end(),
                                           [&](const CheckedMast& m) { return checkedStayed(m, inputs); });
        const bool chainplateSet = inputs.chainplate > 0 && std::isfinite(inputs.chainplate);
        // The compression is worked out once, before the loop over the masts, since the stayed
        // masts all share it.
        if (anyStayed && boat.set && chainplateSet) {
            result.compression = finite(CompressionFactor * boat.rm30 / inputs.chainplate);
            if (result.compression)
                result.compressionWithStays = finite(StaysFactor * *result.compression);
        }
        for (std::size_t i = 0; i < set.masts.size(); ++i) {
            if (checkedStayed(set.masts[i], inputs))
                checkStayed(set, i, inputs, result.compression.has_value(), result, inputWarnings);
            // `boat.set` ensures a displacement above 0 for this division: 250 out of 10000 is 2.5
            // %.
            if (boat.set && set.masts[i].weight)
                result.masts[i].weightShare = finite(100 * *set.masts[i].weight / inputs.displacement);
        }
        if (anyStayed && boat.set && !chainplateSet)
            inputWarnings.add(QStringLiteral("Enter the chainplate offset to check the stayed masts."));
    }
    result.unstayedMast = unstayedIndex;

    // Each figure is compared as the window shows it, so that a warning never
    // contradicts the figure beside it.
    const auto below = [](const std::optional<double>& factor, double target) {
        // A factor of 2.496 shows as 2.50 and so does not fall below a target of 2.5, while 2.494
        // shows as 2.49 and does. An empty factor raises no warning.
        return factor && shownAs(*factor, FactorDecimals) < target;
    };
    if (unstayedIndex >= 0) {
        const CheckedMast& mast = set.masts[std::size_t(unstayedIndex)];
        const QString name = mast.warningName;
        // A solid round's strength grows as the cube of its diameter.
        const auto reaching = [&](const std::optional<double>& factor, double target) -> std::optional<double> {
            // Only a solid mast gets a suggested diameter, as the cube rule needs a bore of none.
            // At 6 in with a factor of 2.0 and a target of 2.5, it is 6 × ∛1.25 = 6.46 in.
            if (mast.profile.bore.kind != Bore::Kind::None || !result.partnersDiameter || !factor || !(*factor > 0))
                return std::nullopt;
            return finite(*result.partnersDiameter * std::cbrt(target / *factor));
        };
        if (below(result.sf30, TargetSF30))
            warnings.add({QStringLiteral("The %1's safety factor at 30° of heel is below 2.5.").arg(name),
                          reaching(result.sf30, TargetSF30), TargetSF30});
        if (below(result.sfMax, TargetSFMax))
            warnings.add(
                {QStringLiteral("The %1's safety factor at the largest righting moment is below 1.8.").arg(name),
                 reaching(result.sfMax, TargetSFMax), TargetSFMax});
        const double above = mast.profile.length() - inputs.partners;
        // With 400 in above the partners, the limit is 40 in. The deflection is compared
        // unrounded, unlike the safety factors.
        if (result.deflectionHead && above > 0 && *result.deflectionHead > DeflectionShare * above)
            warnings.add({QStringLiteral("The %1's masthead deflection is more than 10 % of its length above the "
                                         "partners.")
                              .arg(name)});
    }
    if (boat.set && estimated)
        warnings.add({QStringLiteral("The largest righting moment is estimated as 1.5 times the moment at 30°.")});
    for (std::size_t i = 0; i < set.masts.size(); ++i) {
        // One line per mast, however many of its panels fall short.
        const bool weak = std::any_of(result.panels.begin(), result.panels.end(), [&](const PanelCheck& p) {
            return p.mast == int(i) && below(p.safetyFactor, TargetPanelSF);
        });
        if (weak)
            warnings.add({QStringLiteral("The %1's weakest panel has a safety factor below 2.0.")
                              .arg(set.masts[i].warningName)});
        if (below(result.masts[i].crushingFactor, TargetCrushingSF))
            warnings.add({QStringLiteral("The %1's safety factor in crushing at the foot is below 2.0.")
                              .arg(set.masts[i].warningName)});
    }
    // A loop of its own, so that the weights of all masts follow the strength warnings of all
    // masts.
    for (std::size_t i = 0; i < set.masts.size(); ++i) {
        const std::optional<double>& share = result.masts[i].weightShare;
        // Against a guideline of 3 %, a share of 3.04 shows as 3.0 and passes, while 3.06 shows as
        // 3.1 and is flagged.
        if (share && shownAs(*share, ShareDecimals) > GuidelineWeightSharePercent)
            warnings.add(
                {QStringLiteral("The %1 weighs more than 3 % of the displacement.").arg(set.masts[i].warningName)});
    }
    for (const StrengthWarning& line : inputWarnings.lines)
        warnings.add(line);
    // Asked for only when there are masts to check; otherwise the reason they cannot be used has
    // already been given.
    if (available && !boat.set)
        warnings.add({QStringLiteral("Enter the boat's displacement and its righting arm at 30° of heel.")});
    result.warnings = warnings.lines;
    return result;
}

} // namespace mastplan
