// The full-size template as drawn: true-size circles and stave corners in the
// SVG, pages and scale bars in the PDF, and how large sections are tiled.
#include "korvane/calc/SectionCalculation.h"
#include "korvane/template/LaidOutText.h"
#include "korvane/template/TemplateExport.h"
#include "korvane/template/TemplatePainter.h"
#include "TemplateReading.h"

#include "tests/support/PdfText.h"
#include "platform/ui/ScriptedServices.h"
#include "tests/support/TestMain.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace korvane;
using namespace korvane::tmpl;
using korvane::test::readSvg;

// QFETCH and addColumn carry values through QVariant, which needs this type registered as a
// metatype. The macro has to stand at global scope, so it comes before the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<korvane::Option>)

namespace {

// Section radii are in inches, while the sheet, the page windows and the SVG are in millimetres;
// the checks below convert with this factor.
constexpr double MmPerInch = 25.4;
// PDF coordinates are in points. 25 mm comes to 25 * 72 / 25.4 = 70.87 points, close to the 72
// points of an inch but far enough apart to tell the two scale bars from each other.
constexpr double PointsPerMm = 72.0 / 25.4;

// A section as the main window computes it from its three bar settings (the
// stave dimensions only feed the title block here).
TemplateSection sectionFor(int diameterSetting, int wallPercent, int sections, std::optional<Option> construction)
{
    // Fields not set here keep their defaults, so a test that needs a stave width assigns it
    // afterwards.
    TemplateSection s;
    // The setting counts eighths of an inch of diameter, hence sixteenths of radius: 16 gives a
    // radius of 1 in, 144 gives 9 in, a mast of 18 in.
    s.outerRadius = diameterSetting / 16.0;
    // The wall is a percentage of the diameter, not of the radius. For setting 16 and 20 percent
    // this is 1.0 - 0.2 * 2.0 = 0.6 in; at 25 percent the inner radius is half the outer one.
    s.innerRadius = s.outerRadius - wallPercent / 100.0 * 2.0 * s.outerRadius;
    s.sections = sections;
    s.construction = construction;
    return s;
}

TemplateDocument documentFor(const TemplateSection& section, QPageSize::PageSizeId paper = QPageSize::A4,
                             QPageLayout::Orientation orientation = QPageLayout::Portrait)
{
    // The unit factor stays at its default here; the test that checks both units sets it on the
    // returned document.
    TemplateDocument d;
    d.section = section;
    d.pageSize = QPageSize(paper);
    d.orientation = orientation;
    return d;
}

bool hasEndAt(const QList<korvane::test::SvgLine>& lines, QPointF at, double toleranceMm)
{
    // Either end may match, because the direction in which a line was drawn does not matter. The
    // tolerance is a distance in the plane, not per coordinate, and an empty list gives false.
    for (const auto& l : lines)
        if (QLineF(l.line.p1(), at).length() <= toleranceMm || QLineF(l.line.p2(), at).length() <= toleranceMm)
            return true;
    return false;
}

} // namespace

class TemplateDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void svgIsTrueSize_data();
    void svgIsTrueSize();
    void pdfPages_data();
    void pdfPages();
    void scaleBarsMeasureOneInchAnd25Mm();
    void tilesOverlapAndCoverTheSheet_data();
    void tilesOverlapAndCoverTheSheet();
    void pageLabelsRunByRowThenColumn();
    void sectionWithoutAWallDrawsItsCirclesOnly();
    void oversizedSectionsDrawNothing_data();
    void oversizedSectionsDrawNothing();
    void deviceKeepsItsOwnPageLayout();
    void printerPrintsAtFullSize();
    void titleBlockKeepsClearOfTheDrawing_data();
    void titleBlockKeepsClearOfTheDrawing();
    void keptTextLayoutsDrawAsDrawTextDoes_data();
    void keptTextLayoutsDrawAsDrawTextDoes();
};

void TemplateDrawingTest::svgIsTrueSize_data()
{
    QTest::addColumn<int>("diameterSetting");
    QTest::addColumn<int>("sections");
    QTest::addColumn<std::optional<Option>>("construction");
    QTest::addColumn<int>("dottedLines");

    // A row's values must have exactly the column's type, so the empty choice needs a typed
    // variable and the other rows wrap their option in std::optional.
    const std::optional<Option> none;
    // The expected count is the dotted lines per section times the sections: four for No Insert,
    // two for Symmetrical Layout and Min. Insert, one for Asymmetrical Layout and for no choice.
    // Here that is 4 * 8 = 32.
    QTest::newRow("start-up, No Insert") << 16 << 8 << std::optional(Option::optNoInsert) << 4 * 8;
    QTest::newRow("start-up, Symmetrical Layout") << 16 << 8 << std::optional(Option::optSymmetricalLayout) << 2 * 8;
    QTest::newRow("start-up, Min. Insert") << 16 << 8 << std::optional(Option::OptMinInsert) << 2 * 8;
    QTest::newRow("start-up, Asymmetrical Layout") << 16 << 8 << std::optional(Option::OptAsymmetricalLayout) << 8;
    QTest::newRow("start-up, none selected") << 16 << 8 << none << 8;
    QTest::newRow("18 in, 5 sections, Symmetrical Layout")
        << 144 << 5 << std::optional(Option::optSymmetricalLayout) << 2 * 5;
    QTest::newRow("18 in, 10 sections, Min. Insert") << 144 << 10 << std::optional(Option::OptMinInsert) << 2 * 10;
    QTest::newRow("18 in, 7 sections, Asymmetrical Layout")
        << 144 << 7 << std::optional(Option::OptAsymmetricalLayout) << 7;
}

// The circles' radii and the corners of joint 0, in millimetres from the
// circles' centre, against the section's formulas in the frame of section 0
// (u outwards along its centre line, v across it towards joint 0).
void TemplateDrawingTest::svgIsTrueSize()
{
    QFETCH(int, diameterSetting);
    QFETCH(int, sections);
    QFETCH(std::optional<Option>, construction);
    QFETCH(int, dottedLines);

    const TemplateSection section = sectionFor(diameterSetting, 20, sections, construction);
    const TemplateSheet sheet(documentFor(section));
    const auto svg = readSvg(templateSvg(sheet));

    // The comparisons below take the file's coordinates as they stand, which is right only if no
    // transform applies to them.
    QVERIFY(svg.untransformed);
    // With the width in millimetres equal to the width of the viewBox, one user unit is one
    // millimetre. Without this the radii could be right in the file and still print at another
    // size.
    QCOMPARE(svg.width, QString::number(svg.viewBox.width()) + QStringLiteral("mm"));
    QCOMPARE(svg.height, QString::number(svg.viewBox.height()) + QStringLiteral("mm"));
    // The first circle is the outer one and the second the inner one, an order the window tests
    // rely on too. The check guards the indexing below; further circles are allowed.
    QVERIFY(svg.circles.size() >= 2);
    const double diameterMm = 2.0 * section.outerRadius * MmPerInch;
    QVERIFY2(std::abs(svg.circles[0].radius - diameterMm / 2.0) <= 0.01,
             qPrintable(QString::number(svg.circles[0].radius)));
    QVERIFY(std::abs(svg.circles[1].radius - section.innerRadius * MmPerInch) <= 0.01);
    QCOMPARE(svg.circles[1].centre, svg.circles[0].centre);

    // h is half the angle of a section: 22.5 degrees for 8 sections, 36 degrees for 5.
    const double R = section.outerRadius, r = section.innerRadius, h = Pi / sections;
    // D is the distance along u from the stave's flat inner face to the outer radius. For the
    // start-up section it is 1 - 0.6 * cos(22.5°) = 0.446 in, the stave thickness in the title
    // block.
    const double D = R - r * std::cos(h);
    QList<QPointF> uv;                               // PA, then the corners of the staves at joint 0
    uv << QPointF(r * std::cos(h), r * std::sin(h)); // QA
    // Both layouts end the stave where the joint's radius meets the outer face u = R, so v = R *
    // tan(h). At start-up that is 0.414 in, half of the 0.828 in stave width.
    if (construction == Option::optNoInsert || construction == Option::optSymmetricalLayout) {
        uv << QPointF(R, R * std::tan(h)) << QPointF(r * std::cos(h), R * std::tan(h));
    } else if (construction == Option::OptMinInsert) {
        // The stave is narrower here, R * sin(h) = 0.383 in to each side at start-up, so the
        // joint's radius leaves it at the outer circle and not at the face u = R.
        uv << QPointF(R * std::cos(h), R * std::sin(h)) << QPointF(R, R * std::sin(h))
           << QPointF(r * std::cos(h), R * std::sin(h));
    } else {
        // No selection shares this branch with Asymmetrical Layout. The first point lies D away
        // from the inner corner along the next section's centre line, which is turned by 2h. At
        // start-up v is 0.230 + 0.446 * sin(45°) = 0.545 in.
        const double across = r * std::sin(h) + D * std::sin(2 * h);
        uv << QPointF(r * std::cos(h) + D * std::cos(2 * h), across) << QPointF(R, across)
           << QPointF(r * std::cos(h), across);
    }
    const QPointF centre = svg.circles[0].centre;
    for (const QPointF& p : uv) {
        // Section 0 points up on the sheet and y grows downwards, so u becomes -y and v becomes x.
        // The corner u = 1, v = 0.414 in is expected 10.52 mm right of the centre and 25.4 mm
        // above it.
        const QPointF expected = centre + QPointF(p.y(), -p.x()) * MmPerInch;
        QVERIFY2(hasEndAt(svg.lines, expected, 0.01),
                 qPrintable(QStringLiteral("no line ends at (%1, %2)").arg(expected.x()).arg(expected.y())));
    }

    // The count runs over all lines read from the file, so a dashed line added elsewhere on the
    // sheet would fail the test as well.
    int dotted = 0;
    for (const auto& l : svg.lines)
        dotted += l.dashed ? 1 : 0;
    QCOMPARE(dotted, dottedLines);
}

void TemplateDrawingTest::pdfPages_data()
{
    QTest::addColumn<int>("diameterSetting");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QSizeF>("pagePoints");

    // The PDF pages come in whole points: A4 is 595.28 x 841.89 points and is written as 595 x
    // 842, while Letter is exactly 612 x 792.
    const QSizeF a4(595, 842), letter(612, 792);
    QTest::newRow("start-up on A4") << 16 << int(QPageSize::A4) << int(QPageLayout::Portrait) << 1 << a4;
    QTest::newRow("start-up on Letter, landscape")
        << 16 << int(QPageSize::Letter) << int(QPageLayout::Landscape) << 1 << letter.transposed();
    // The drawing alone is 18 * 25.4 = 457.2 mm across, wider than A4 and A3 in both directions,
    // so neither paper can hold it on one page.
    QTest::newRow("18 in on A4") << 144 << int(QPageSize::A4) << int(QPageLayout::Portrait) << 6 << a4;
    QTest::newRow("18 in on A3") << 144 << int(QPageSize::A3) << int(QPageLayout::Portrait) << 4 << QSizeF(842, 1191);
}

// A section that fits is one page with its axis at the page's centre; a
// larger one is cut into labelled pages, all at the paper's size.
void TemplateDrawingTest::pdfPages()
{
    QFETCH(int, diameterSetting);
    QFETCH(int, paper);
    QFETCH(int, orientation);
    QFETCH(int, pages);
    QFETCH(QSizeF, pagePoints);

    const TemplateSheet sheet(documentFor(sectionFor(diameterSetting, 20, 8, Option::optSymmetricalLayout),
                                          QPageSize::PageSizeId(paper), QPageLayout::Orientation(orientation)));
    const QByteArray pdf = templatePdf(sheet);
    QCOMPARE(platform::pdfPageCount(pdf), pages);
    const QList<QSizeF> sizes = korvane::test::pdfPageSizes(pdf);
    QCOMPARE(sizes.size(), pages);
    for (const QSizeF& size : sizes)
        QCOMPARE(size, pagePoints);

    const QString text = testsupport::pdfText(pdf);
    QVERIFY(text.contains(PrintAtFullSizeText));
    if (pages == 1) {
        // A single page carries no label. The search covers the page's whole text, so no other
        // text on it may contain these two characters.
        QVERIFY(!text.contains(u"A1"));
        // The axis on the page's centre, unless the title block below it would
        // leave the margins; then only as high as it needs.
        const TilePage& page = sheet.plan().pages.first();
        // The offset moves sheet coordinates to paper coordinates, both in millimetres, so the
        // sheet's centre plus the offset is the place of the axis on the paper.
        const QPointF axis = sheet.layout().centre + page.offset;
        const QSizeF paperSize = sheet.plan().paper;
        QCOMPARE(axis.x(), paperSize.width() / 2);
        const double sheetBottom = page.offset.y() + sheet.layout().size.height();
        // When the axis is not at half the height, the sheet's lower edge must rest exactly on the
        // bottom margin. Any higher position would mean that the drawing was raised further than
        // necessary.
        if (axis.y() != paperSize.height() / 2)
            QCOMPARE(sheetBottom, paperSize.height() - PageMarginMm);
        // This pins down which case applies, so that the condition above cannot hide a wrong
        // position: the A4 row is centred, and the landscape Letter row, only 215.9 mm high, is
        // raised.
        QCOMPARE(axis.y() == paperSize.height() / 2, paper == QPageSize::A4);
    } else {
        for (const TilePage& page : sheet.plan().pages)
            QVERIFY2(text.contains(page.label), qPrintable(page.label));
        // Pages are stored row by row, so the last one is in the last row and column. For 2 rows
        // of 3 columns that is pageLabel(1, 2), which gives B3.
        QCOMPARE(sheet.plan().pages.last().label, pageLabel(sheet.plan().rows - 1, sheet.plan().columns - 1));
    }
}

// Measured in the PDF's own coordinates, 72 points to the inch.
void TemplateDrawingTest::scaleBarsMeasureOneInchAnd25Mm()
{
    // One section that fits a single page and one that is tiled.
    for (int setting : {16, 144}) {
        const TemplateSheet sheet(documentFor(sectionFor(setting, 20, 8, Option::optSymmetricalLayout)));
        const QList<QByteArray> contents = korvane::test::pdfContentStreams(templatePdf(sheet));
        QCOMPARE(contents.size(), sheet.pageCount());
        int inchBars = 0, metricBars = 0;
        for (const QByteArray& content : contents) {
            const QList<QLineF> segments = korvane::test::pdfSegments(content);
            inchBars += korvane::test::horizontalOfLength(segments, 72.0, 0.01).size();
            // The inch bar is 1.13 points longer than this one, so with a tolerance of 0.01 points
            // neither bar can be counted as the other.
            metricBars += korvane::test::horizontalOfLength(segments, 25.0 * PointsPerMm, 0.01).size();
        }
        // The bars are summed over the document and not required on each page; a document with
        // none of one kind fails.
        QVERIFY2(inchBars >= 1, qPrintable(QString::number(setting)));
        QVERIFY(metricBars >= 1);
    }
}

void TemplateDrawingTest::tilesOverlapAndCoverTheSheet_data()
{
    QTest::addColumn<int>("diameterSetting");
    QTest::addColumn<int>("sections");
    QTest::addColumn<int>("paper");
    QTest::addColumn<int>("orientation");
    QTest::newRow("18 in, 8 sections, A4") << 144 << 8 << int(QPageSize::A4) << int(QPageLayout::Portrait);
    QTest::newRow("18 in, 5 sections, Letter landscape")
        << 144 << 5 << int(QPageSize::Letter) << int(QPageLayout::Landscape);
    // 9 in are 228.6 mm, just wider than the 215.9 mm of Legal, so this section is tiled although
    // it would fit the paper's height.
    QTest::newRow("9 in, 6 sections, Legal") << 72 << 6 << int(QPageSize::Legal) << int(QPageLayout::Portrait);
}

// Neighbouring pages share a 10 mm band, the pages together cover the whole
// sheet, and every page's drawing keeps clear of the paper's margins.
void TemplateDrawingTest::tilesOverlapAndCoverTheSheet()
{
    QFETCH(int, diameterSetting);
    QFETCH(int, sections);
    QFETCH(int, paper);
    QFETCH(int, orientation);
    const TemplateSheet sheet(documentFor(sectionFor(diameterSetting, 20, sections, Option::optSymmetricalLayout),
                                          QPageSize::PageSizeId(paper), QPageLayout::Orientation(orientation)));
    const TilePlan& plan = sheet.plan();
    // The row must really be tiled, otherwise the neighbour checks in the loop would have nothing
    // to compare.
    QVERIFY(plan.tiled());
    QCOMPARE(plan.pages.size(), plan.rows * plan.columns);
    const QRectF paperRect(QPointF(0, 0), plan.paper);
    const QRectF usable = paperRect.adjusted(PageMarginMm, PageMarginMm, -PageMarginMm, -PageMarginMm);
    QRectF covered;
    for (const TilePage& page : plan.pages) {
        // The window is the part of the sheet that a page shows, in sheet coordinates; the offset
        // places it on the paper, where it has to stay within the margins.
        QVERIFY(usable.contains(page.window.translated(page.offset)));
        // united() gives the bounding rectangle, so this shows that the outer edges are reached.
        // That no gap lies between neighbours follows from the overlap checks below.
        covered = covered.united(page.window);
        // Pages lie row by row, so the right neighbour is one index further and the one below is a
        // row's length further. With 3 columns, row 1, column 0 is index 3. The join flags keep
        // both lookups inside the list.
        const int index = page.row * plan.columns + page.column;
        if (page.joinsRight)
            QCOMPARE(page.window.right() - plan.pages[index + 1].window.left(), OverlapMm);
        if (page.joinsBottom)
            QCOMPARE(page.window.bottom() - plan.pages[index + plan.columns].window.top(), OverlapMm);
    }
    QVERIFY(covered.contains(QRectF(QPointF(0, 0), sheet.layout().size)));
}

void TemplateDrawingTest::pageLabelsRunByRowThenColumn()
{
    QCOMPARE(pageLabel(0, 0), QStringLiteral("A1"));
    QCOMPARE(pageLabel(0, 1), QStringLiteral("A2"));
    QCOMPARE(pageLabel(1, 0), QStringLiteral("B1"));
    // The row gives the letter and the column, counted from 1, the number. Row 25 is the last with
    // one letter; row 26 goes on with AA as spreadsheet columns do.
    QCOMPARE(pageLabel(25, 2), QStringLiteral("Z3"));
    QCOMPARE(pageLabel(26, 0), QStringLiteral("AA1"));
}

// Radii handed in from elsewhere that make no wall draw no staves and still
// give a sheet that exports.
void TemplateDrawingTest::sectionWithoutAWallDrawsItsCirclesOnly()
{
    // In turn: no hollow at all, a wall of zero thickness, an inner radius beyond the outer one,
    // no size at all, and an inner radius that is not a number.
    const QList<std::pair<double, double>> radii{{1.0, 0.0}, {1.0, 1.0}, {1.0, 2.0}, {0.0, 0.0}, {1.0, qQNaN()}};
    for (const auto& [outer, inner] : radii) {
        // The section starts out valid with 8 sections and a construction, so the missing stave
        // lines come from the radii alone.
        TemplateSection section = sectionFor(16, 20, 8, Option::optSymmetricalLayout);
        section.outerRadius = outer;
        section.innerRadius = inner;
        const TemplateSheet sheet(documentFor(section));
        QVERIFY(sheet.geometry().lines.isEmpty());
        QCOMPARE(sheet.pageCount(), 1);
        // Both circles are still written in these cases, so code that reads the first two circles
        // of a file finds them.
        QCOMPARE(readSvg(templateSvg(sheet)).circles.size(), 2);
        QCOMPARE(platform::pdfPageCount(templatePdf(sheet)), 1);
    }
}

// Sizes no mast has draw an empty sheet on one page with zeros in its title,
// never an infinite drawing or text.
void TemplateDrawingTest::oversizedSectionsDrawNothing_data()
{
    QTest::addColumn<double>("outer");
    QTest::addColumn<double>("width");
    QTest::addColumn<int>("sections");
    QTest::newRow("outer radius 3e11") << 3e11 << 1.0 << 8;
    // This is finite in inches but not in millimetres: times 25.4 it passes the largest double,
    // about 1.8e308, and becomes infinite.
    QTest::newRow("outer radius 1e308") << 1e308 << 1.0 << 8;
    QTest::newRow("outer radius infinite") << HUGE_VAL << 1.0 << 8;
    // The limit is on the diameter: 2 * 50.001 = 100.002 in.
    QTest::newRow("diameter just above 100 in") << 50.001 << 1.0 << 8;
    // The radius is an ordinary one here. A stave width that cannot be shown is enough to empty
    // the sheet and bring the diameter in the title down to zero.
    QTest::newRow("stave width 1e308") << 2.0 << 1e308 << 8;
    QTest::newRow("stave width not a number") << 2.0 << qQNaN() << 8;
    QTest::newRow("no sections") << 0.0 << 1.0 << 0;
}

void TemplateDrawingTest::oversizedSectionsDrawNothing()
{
    QFETCH(double, outer);
    QFETCH(double, width);
    QFETCH(int, sections);
    TemplateSection section = sectionFor(16, 20, 8, Option::optSymmetricalLayout);
    section.outerRadius = outer;
    section.width = width;
    section.sections = sections;
    // Both units are tried because the conversion to millimetres can overflow where the figure in
    // inches does not.
    for (float unit : {1.0f, MetricUnitFactor}) {
        TemplateDocument document = documentFor(section);
        document.unitFactor = unit;
        const TemplateSheet sheet(document);
        QVERIFY(sheet.geometry().lines.isEmpty());
        QCOMPARE(sheet.pageCount(), 1);
        const QString svg = QString::fromUtf8(templateSvg(sheet));
        QVERIFY(
            svg.contains(unit == 1.0f ? QStringLiteral("Diameter: 0.000 in") : QStringLiteral("Diameter: 0.000 mm")));
        // The search ignores case and covers the whole file, coordinates and texts alike, so no
        // caption may contain these letters either.
        QVERIFY(!svg.contains(QLatin1String("inf"), Qt::CaseInsensitive));
        QVERIFY(!svg.contains(QLatin1String("nan"), Qt::CaseInsensitive));
    }

    // The layout and the tiling hold whatever extent they are handed.
    const SheetLayout layout = layOutSheet(outer * MmPerInch, qQNaN(), QSizeF(85, width));
    QVERIFY(std::isfinite(layout.size.width()) && std::isfinite(layout.size.height()));
    const TilePlan plan = planPages(layout, QSizeF(210, 297));
    // The cap on rows and columns bounds the number of pages, whatever size the layout has; at
    // least one page is planned.
    QVERIFY(plan.rows >= 1 && plan.rows <= MaxTilesAcross && plan.columns >= 1 && plan.columns <= MaxTilesAcross);
    QCOMPARE(plan.pages.size(), qsizetype(plan.rows) * plan.columns);
}

// A printer keeps the page layout it had, for the next print of a window,
// while the template's pages are at the template's paper size.
void TemplateDrawingTest::deviceKeepsItsOwnPageLayout()
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    // This layout differs from the template's A4 portrait in size, orientation and margins, so a
    // layout left behind by the painting would show.
    const QPageLayout own(QPageSize(QPageSize::Letter), QPageLayout::Landscape, QMarginsF(12, 12, 12, 12),
                          QPageLayout::Millimeter);
    {
        // The block ends the writer's life before its output is read from the buffer.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(own);
        const TemplateSheet sheet(documentFor(sectionFor(16, 20, 8, Option::optSymmetricalLayout)));
        QVERIFY(sheet.paintDocument(writer));
        // isEquivalentTo compares size, orientation and margins without insisting on the same
        // unit, so a layout restored in points would pass too.
        QVERIFY(writer.pageLayout().isEquivalentTo(own));
    }
    QCOMPARE(korvane::test::pdfPageSizes(pdf), QList<QSizeF>{QSizeF(595, 842)});
}

// A printer (here one that prints to a PDF file) gets the same pages, full
// page and unscaled, whatever margins it had: the start-up section's centre
// cross is on the middle of the paper and the scale bar is an inch long.
void TemplateDrawingTest::printerPrintsAtFullSize()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("printed.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    // Margins the template must not follow: if the page's origin began at them, the drawing would
    // be shifted by 20 mm and the centre check below would fail.
    printer.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
    const TemplateSheet sheet(documentFor(sectionFor(16, 20, 8, Option::optSymmetricalLayout)));
    QVERIFY(sheet.paintDocument(printer));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QCOMPARE(platform::pdfPageCount(pdf), sheet.pageCount());
    for (const QSizeF& size : korvane::test::pdfPageSizes(pdf))
        QCOMPARE(size, QSizeF(595, 842));
    const QList<QByteArray> contents = korvane::test::pdfContentStreams(pdf);
    QCOMPARE(contents.size(), 1);
    const QList<QLineF> segments = korvane::test::pdfSegments(contents.first());
    QCOMPARE(korvane::test::horizontalOfLength(segments, 72.0, 0.01).size(), 1);
    // The horizontal arm of the centre cross is 12 mm or 34.02 points long. Exactly one such
    // segment is expected, which makes it a usable mark for the position of the axis.
    const QList<QLineF> crossArms = korvane::test::horizontalOfLength(segments, 12.0 * PointsPerMm, 0.01);
    QCOMPARE(crossArms.size(), 1);
    // Qt writes A4 as 595 x 842 points; the paper's centre is 105 mm, 148.5 mm.
    const QPointF middle = crossArms.first().center();
    QVERIFY2(std::abs(middle.x() - 105 * PointsPerMm) < 0.5, qPrintable(QString::number(middle.x())));
    // PDF y runs upwards from the bottom edge, so the middle is expected at 842 - 420.94 = 421.06
    // points. The tolerance of half a point, about 0.18 mm, takes up the rounding of the page
    // size.
    QVERIFY2(std::abs(middle.y() - (842 - 148.5 * PointsPerMm)) < 0.5, qPrintable(QString::number(middle.y())));
}

void TemplateDrawingTest::titleBlockKeepsClearOfTheDrawing_data()
{
    QTest::addColumn<int>("diameterSetting");
    QTest::addColumn<int>("wallPercent");
    QTest::addColumn<int>("sections");
    QTest::addColumn<bool>("inTheHollow");
    QTest::newRow("start-up: below") << 16 << 20 << 8 << false;
    QTest::newRow("9 in, 25 %, 5 sections: below") << 72 << 25 << 5 << false;
    QTest::newRow("14 in, 15 %, 10 sections: in the hollow") << 112 << 15 << 10 << true;
    // What limits the hollow is the staves' flat inner faces, r * cos(h) from the centre: here 5.4
    // * cos(22.5°) = 4.99 in. With 25 percent and 5 sections, as in the next row, only 4.5 *
    // cos(36°) = 3.64 in are left, and the block goes below.
    QTest::newRow("18 in, 20 %, 8 sections: in the hollow") << 144 << 20 << 8 << true;
    QTest::newRow("18 in, 25 %, 5 sections: below") << 144 << 25 << 5 << false;
}

// Sampled along every line and both circles, nothing drawn of the section
// comes within a millimetre of the title block, wherever it goes.
void TemplateDrawingTest::titleBlockKeepsClearOfTheDrawing()
{
    QFETCH(int, diameterSetting);
    QFETCH(int, wallPercent);
    QFETCH(int, sections);
    QFETCH(bool, inTheHollow);
    for (Option option : AllOptions) {
        const TemplateSheet sheet(documentFor(sectionFor(diameterSetting, wallPercent, sections, option)));
        const QPointF centre = sheet.layout().centre;
        const QRectF block = sheet.layout().titleBlock.adjusted(-1, -1, 1, 1);
        // y grows downwards, so a block whose top is above the lowest point of the inner circle
        // counts as lying in the hollow. The expectation is the same for every construction.
        QCOMPARE(block.top() < centre.y() + sheet.geometry().innerRadius * MmPerInch, inTheHollow);
        QList<QPointF> drawn;
        // 201 samples for a line, both ends included.
        for (const TemplateLine& l : sheet.geometry().lines)
            for (int i = 0; i <= 200; ++i)
                drawn << centre + l.line.pointAt(i / 200.0) * MmPerInch;
        // Samples every half degree around the circle: i * pi / 360 reaches a full turn at 720. At
        // a radius of 9 in they are about 2 mm apart.
        for (double radius : {sheet.geometry().outerRadius, sheet.geometry().innerRadius})
            for (int i = 0; i < 720; ++i)
                drawn << centre + QPointF(std::sin(i * M_PI / 360), std::cos(i * M_PI / 360)) * radius * MmPerInch;
        for (const QPointF& p : drawn)
            QVERIFY2(!block.contains(p), qPrintable(QStringLiteral("(%1, %2)").arg(p.x()).arg(p.y())));
    }
}

void TemplateDrawingTest::keptTextLayoutsDrawAsDrawTextDoes_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<QPointF>("baseline");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("text");
    const QString footer = QStringLiteral("Page A1 of C2 (3 rows, 2 columns), 10 mm overlap");
    // Fractional baselines and scales put the glyphs between whole pixels, where a layout that
    // rounds differently from drawText would show. Text of 3 px at 0.55 is only 1.65 px high on
    // the image.
    QTest::newRow("preview of six pages") << 0.55 << QPointF(12.3456789, 301.987) << 3 << false << footer;
    QTest::newRow("page label, bold") << 0.55 << QPointF(7.015625, 300.0) << 7 << true << QStringLiteral("B2");
    // Same font and text as the first row at another scale and baseline, so glyphs kept from one
    // drawing must not carry its scale or position into the next.
    QTest::newRow("small preview") << 0.21 << QPointF(0.3, 0.7) << 3 << false << footer;
    QTest::newRow("large preview") << 2.7 << QPointF(3.99, 41.03) << 4 << false
                                   << QStringLiteral("Stave width: 2.276 in");
    QTest::newRow("true size") << 1.0 << QPointF(20.5, 30.25) << 12 << false
                               << QStringLiteral("Cut-out angle: 22.500 deg");
}

// The preview keeps its texts' glyphs; drawn from them, and drawn again from
// the kept ones, a text has the pixels that drawText gives it.
void TemplateDrawingTest::keptTextLayoutsDrawAsDrawTextDoes()
{
    QFETCH(double, scale);
    QFETCH(QPointF, baseline);
    QFETCH(int, pixelSize);
    QFETCH(bool, bold);
    QFETCH(QString, text);
    QFont font(QStringLiteral("Liberation Sans"));
    // The size is set in pixels so that it does not depend on the resolution of the image.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    // Each call begins with a new white image and the same painter state, so two results can
    // differ only through the drawing passed in.
    auto drawn = [&](const std::function<void(QPainter&)>& draw) {
        QImage image(240, 240, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The shift applies before the scale, in image pixels: baseline.y * scale cancels out and
        // the baseline lands at y = 120.7, half way down the image. Unshifted, a baseline of
        // 301.987 at 0.55 would lie at 166.1.
        painter.translate(1.3, -(baseline.y() * scale) + 120.7);
        painter.scale(scale, scale);
        painter.setFont(font);
        draw(painter);
        return image;
    };
    const QImage expected = drawn([&](QPainter& p) { p.drawText(baseline, text); });
    // The text must have left pixels on the image; otherwise the comparisons below would hold
    // between blank images.
    QVERIFY(expected != drawn([](QPainter&) {}));
    QCOMPARE(drawn([&](QPainter& p) { drawLaidOutText(p, baseline, text); }), expected);
    QCOMPARE(drawn([&](QPainter& p) { drawLaidOutText(p, baseline, text); }), expected);
}

// The class has Q_OBJECT in a .cpp file, so the moc output has to be included here, after the
// class definition.
MAST_TEST_MAIN(TemplateDrawingTest)
#include "tst_template_drawing.moc"
