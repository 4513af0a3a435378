// Arbitrary sections through korvane's full-size template, with no window:
// the section's geometry, its sheet, the tiling of the sheet across pages and
// the title block's texts.
//
// Input: byte 0 the document (bit 0 millimetres, bit 1 landscape, bits 2-4
// the construction, 4 and above none, bits 5-7 the paper); then text: either
// "d diameter percent sections", a section the sections window's own
// calculation sizes at that diameter, or the section's own figures as
// typed: outer and inner radius, thickness, width, inner cut, outer uncut
// (inches) and the number of sections.
//
// Checked: every point and line of the drawing is finite and within its
// extent, lines are drawn only for a wall around a hollow, nothing is drawn
// beyond the widest mast; the sheet has a finite size and holds its title
// block; there are 1 to MaxTilesAcross pages each way, each showing a finite
// part of the sheet, together covering it; no title text is "inf" or "nan";
// and a section a real mast can have is drawn as given.
#include "FuzzChecks.h"

#include "korvane/calc/SectionCalculation.h"
#include "korvane/calc/StaveSection.h"
#include "korvane/schedule/SectionAtDiameter.h"
#include "korvane/template/TemplatePainter.h"
#include "platform/numbers/MastBounds.h"

#include <QLocale>
#include <QRegularExpression>

#include <array>
#include <cmath>

using namespace korvane;
using namespace korvane::tmpl;

namespace {

constexpr const char* Target = "fuzz_template";

constexpr QPageSize::PageSizeId Papers[8] = {QPageSize::A4, QPageSize::Letter,  QPageSize::A3, QPageSize::Legal,
                                             QPageSize::A5, QPageSize::Tabloid, QPageSize::A0, QPageSize::B5};

std::optional<Option> constructionOf(int bits)
{
    return bits < 4 ? std::optional(AllOptions[static_cast<std::size_t>(bits)]) : std::nullopt;
}

// The section the sections window shows at `diameter` inches.
TemplateSection calculatedSection(double diameter, int percent, int sections, const std::optional<Option>& construction)
{
    schedule::DesignInputs inputs;
    inputs.sections = static_cast<std::int16_t>(std::clamp(sections, 5, 10));
    inputs.wallPercent = std::clamp(percent, 15, 25);
    inputs.wallFraction = static_cast<float>(inputs.wallPercent) / 100.0f;
    inputs.selected = {false, false, false, false};
    if (construction)
        inputs.selected[static_cast<std::size_t>(*construction)] = true;
    TemplateSection s;
    static_cast<StaveSection&>(s) = schedule::sectionAt(inputs, diameter);
    s.sections = inputs.sections;
    s.construction = construction;
    return s;
}

TemplateDocument readDocument(const std::uint8_t* data, std::size_t size)
{
    TemplateDocument document;
    const std::uint8_t bits = size > 0 ? data[0] : 0;
    document.unitFactor = bits & 1 ? MetricUnitFactor : 1.0f;
    document.orientation = bits & 2 ? QPageLayout::Landscape : QPageLayout::Portrait;
    const std::optional<Option> construction = constructionOf((bits >> 2) & 7);
    static const std::array<QPageSize, 8> papers = [] {
        std::array<QPageSize, 8> sizes;
        for (std::size_t i = 0; i < sizes.size(); ++i)
            sizes[i] = QPageSize(Papers[i]);
        return sizes;
    }();
    document.pageSize = papers[bits >> 5];

    const std::size_t skip = std::min<std::size_t>(size, 1);
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data) + skip, static_cast<qsizetype>(size - skip));
    static const QRegularExpression separators(QStringLiteral("[\\s,]+"));
    const QStringList words = text.split(separators, Qt::SkipEmptyParts);
    const QLocale c = QLocale::c();
    auto number = [&](qsizetype i, double otherwise) {
        bool ok = false;
        const double value = i < words.size() ? c.toDouble(words[i], &ok) : 0;
        return ok ? value : otherwise;
    };
    auto whole = [&](qsizetype i, int otherwise) {
        bool ok = false;
        const int value = i < words.size() ? c.toInt(words[i], &ok) : 0;
        return ok ? value : otherwise;
    };
    if (!words.isEmpty() && words[0] == QLatin1String("d")) {
        const double diameter = number(1, 2);
        // The sections window takes 2 to 18 in; the schedule's stations up to
        // 36 in; anything else is no diameter a calculation is asked for.
        const double asked = std::isfinite(diameter) ? std::clamp(diameter, 1e-3, 36.0) : 2.0;
        document.section = calculatedSection(asked, whole(2, 20), whole(3, 8), construction);
        return document;
    }
    TemplateSection& s = document.section;
    s.outerRadius = number(0, 1);
    s.innerRadius = number(1, 0.6);
    s.thickness = number(2, 0.4);
    s.width = number(3, 0.8);
    s.innerCut = number(4, 0);
    s.outerUncut = number(5, 0);
    s.sections = whole(6, 8);
    s.construction = construction;
    return document;
}

bool isFinitePoint(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

void expectGeometry(const SectionGeometry& g)
{
    const QString radii = QStringLiteral("R %1 r %2").arg(g.outerRadius, 0, 'g', 17).arg(g.innerRadius, 0, 'g', 17);
    FUZZ_EXPECT(Target, fuzzing::allFinite({g.outerRadius, g.innerRadius, g.halfAngle}), radii);
    FUZZ_EXPECT(Target,
                g.innerRadius >= 0 && g.innerRadius <= g.outerRadius
                    && platform::withinLimit(2 * g.outerRadius, platform::MaxMastDiameterInches),
                radii);
    const double extent = g.extent();
    FUZZ_EXPECT(Target, std::isfinite(extent) && extent >= g.outerRadius,
                radii + QStringLiteral(" extent %1").arg(extent));
    if (!g.lines.isEmpty())
        FUZZ_EXPECT(Target, g.innerRadius > 0 && g.innerRadius < g.outerRadius, radii);
    for (const JointPoints& j : g.joints)
        for (QPointF p : {j.pa, j.pb, j.pc, j.qa, j.qb, j.qc})
            FUZZ_EXPECT(Target, isFinitePoint(p), radii);
    for (const TemplateLine& l : g.lines) {
        FUZZ_EXPECT(Target, isFinitePoint(l.line.p1()) && isFinitePoint(l.line.p2()), radii);
        FUZZ_EXPECT(Target,
                    std::hypot(l.line.x1(), l.line.y1()) <= extent && std::hypot(l.line.x2(), l.line.y2()) <= extent,
                    radii);
    }
}

void expectSheet(const TemplateSheet& sheet)
{
    const SheetLayout& layout = sheet.layout();
    const QRectF whole(QPointF(0, 0), layout.size);
    const QString size = QStringLiteral("%1 x %2 mm").arg(layout.size.width()).arg(layout.size.height());
    FUZZ_EXPECT(Target,
                fuzzing::allFinite({layout.size.width(), layout.size.height(), layout.centre.x(), layout.centre.y()}),
                size);
    FUZZ_EXPECT(Target, layout.size.width() > 0 && layout.size.height() > 0, size);
    FUZZ_EXPECT(Target, whole.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(layout.titleBlock), size);

    const TilePlan& plan = sheet.plan();
    const QString tiles = QStringLiteral("%1 rows, %2 columns on %3").arg(plan.rows).arg(plan.columns).arg(size);
    FUZZ_EXPECT(Target,
                plan.rows >= 1 && plan.rows <= MaxTilesAcross && plan.columns >= 1 && plan.columns <= MaxTilesAcross,
                tiles);
    FUZZ_EXPECT(Target, sheet.pageCount() == plan.rows * plan.columns, tiles);
    QRectF covered;
    for (const TilePage& page : plan.pages) {
        FUZZ_EXPECT(Target,
                    isFinitePoint(page.window.topLeft()) && isFinitePoint(page.window.bottomRight())
                        && isFinitePoint(page.offset),
                    tiles);
        FUZZ_EXPECT(Target, !page.label.isEmpty(), tiles);
        covered = covered.united(page.window);
    }
    // Fewer tiles than the most cover the whole sheet.
    if (plan.rows < MaxTilesAcross && plan.columns < MaxTilesAcross)
        FUZZ_EXPECT(Target, covered.adjusted(-1e-6, -1e-6, 1e-6, 1e-6).contains(whole), tiles);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const TemplateDocument document = readDocument(data, size);
    const TemplateSheet sheet(document);
    expectGeometry(sheet.geometry());
    expectSheet(sheet);
    for (const QString& line : titleLines(sheet.document().section, sheet.document().unitFactor))
        FUZZ_EXPECT(Target,
                    !line.contains(QLatin1String("inf"), Qt::CaseInsensitive)
                        && !line.contains(QLatin1String("nan"), Qt::CaseInsensitive),
                    line);

    // A section a real mast can have is drawn as it was given.
    const TemplateSection& given = document.section;
    const TemplateSection& drawn = sheet.document().section;
    bool real = platform::withinLimit(2 * given.outerRadius, platform::MaxMastDiameterInches);
    for (double length :
         {given.outerRadius, given.innerRadius, given.thickness, given.width, given.innerCut, given.outerUncut})
        real =
            real && std::isfinite(length) && platform::withinLimit(std::fabs(length), platform::MaxMastDiameterInches);
    if (real)
        FUZZ_EXPECT(Target,
                    drawn.outerRadius == given.outerRadius && drawn.innerRadius == given.innerRadius
                        && drawn.width == given.width,
                    QString::number(given.outerRadius));
    return 0;
}
