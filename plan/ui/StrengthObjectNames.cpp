/*
 * Gives each input, choice and result of the strength check its fixed object name. An input or a
 * choice is named by its enumerator alone. A result is named by its figure, except crushing and
 * weight share, which have a label for each kind of mast and so need the mast as well. As inputs
 * are also stored under these names, a changed name no longer finds what was kept under the old
 * one.
 */
#include "StrengthObjectNames.h"

namespace mastplan {

namespace {

const char* crushingName(MastKind mast)
{
    switch (mast) {
    case MastKind::SolidStayed: return "lblCrushingSolid";
    case MastKind::HollowStayed: return "lblCrushingHollow";
    case MastKind::StaveBuilt: return "lblCrushing";
    // An unstayed mast has no crushing label, so it gets the empty name.
    case MastKind::SolidUnstayed: break;
    }
    return "";
}

const char* weightShareName(MastKind mast)
{
    switch (mast) {
    case MastKind::SolidUnstayed: return "lblWeightShareUnstayed";
    case MastKind::SolidStayed: return "lblWeightShareStayed";
    case MastKind::HollowStayed: return "lblWeightShareHollow";
    case MastKind::StaveBuilt: return "lblWeightShare";
    }
    // Reached only by a value outside the enumeration. The switch has no default, so a compiler
    // that warns of unhandled enumerators can point to a new kind of mast here.
    return "";
}

const char* figureName(StrengthFigure figure)
{
    switch (figure) {
    case StrengthFigure::RM30: return "lblRM30";
    case StrengthFigure::RMMax: return "lblRMMax";
    case StrengthFigure::PartnersDiameter: return "lblPartnersDiameter";
    case StrengthFigure::Stress30: return "lblStress30";
    case StrengthFigure::StressMax: return "lblStressMax";
    case StrengthFigure::SF30: return "lblSF30";
    case StrengthFigure::SFMax: return "lblSFMax";
    case StrengthFigure::DeflectionCE: return "lblDeflectionCE";
    case StrengthFigure::DeflectionHead: return "lblDeflectionHead";
    case StrengthFigure::Compression: return "lblCompression";
    case StrengthFigure::CompressionWithStays: return "lblCompressionWithStays";
    // These two depend on the mast; objectNameOf answers them before it would call this function.
    case StrengthFigure::Crushing:
    case StrengthFigure::WeightShare: break;
    }
    return "";
}

} // namespace

QString objectNameOf(StrengthInput input)
{
    switch (input) {
    case StrengthInput::Displacement: return QStringLiteral("spnDisplacement");
    case StrengthInput::GZ30: return QStringLiteral("spnGZ30");
    case StrengthInput::GZMax: return QStringLiteral("spnGZMax");
    case StrengthInput::Partners: return QStringLiteral("spnPartners");
    case StrengthInput::Tack: return QStringLiteral("spnTack");
    case StrengthInput::Head: return QStringLiteral("spnHead");
    case StrengthInput::Chainplate: return QStringLiteral("spnChainplate");
    case StrengthInput::Spreaders: return QStringLiteral("spnSpreaders");
    case StrengthInput::Hounds: return QStringLiteral("spnHounds");
    }
    return {};
}

QString objectNameOf(StrengthChoice choice)
{
    switch (choice) {
    case StrengthChoice::LuffLoad: return QStringLiteral("cboLuffLoad");
    case StrengthChoice::MastType: return QStringLiteral("cboMastType");
    case StrengthChoice::Stepping: return QStringLiteral("cboStepping");
    case StrengthChoice::Basis: return QStringLiteral("cboStrengthBasis");
    }
    return {};
}

QString objectNameOf(const ResultText& result)
{
    // Crushing with HollowStayed gives lblCrushingHollow, and WeightShare with the same mast
    // lblWeightShareHollow. Without a mast no single label could be meant.
    if (result.figure == StrengthFigure::Crushing || result.figure == StrengthFigure::WeightShare) {
        if (!result.mast)
            return {};
        return QString::fromLatin1(result.figure == StrengthFigure::Crushing ? crushingName(*result.mast)
                                                                             : weightShareName(*result.mast));
    }
    return QString::fromLatin1(figureName(result.figure));
}

} // namespace mastplan
