// The spars window's exports: the comma-separated file with its units, the
// PDF report read back (vector, regular body text, each spar's outline at the
// stated scale), printing, and what a failure tells.
#include "SparsFixture.h"

#include "brastow/spars/SparOutline.h"
#include "brastow/spars/SparShape.h"
#include "tests/support/PdfText.h"
#include "tests/support/ReportLayout.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QRegularExpression>

using namespace brastow;
using namespace brastow::test;
using spars::SparColumn;

namespace {

const QString Stiffness = QStringLiteral("Hollow, same stiffness");

// The three spars of the published figures, in Sitka spruce.
void enterFigures(const SparsView& view)
{
    view.enter(SparEntry{"Gaff", "168.0", "", "Solid", ""}, false);
    view.enter(SparEntry{"Gaff", "168.0", "", Stiffness, "0.500"}, false);
    view.enter(SparEntry{"Boom (Skene)", "120.0", "", "Solid", ""}, false);
}

// A CSV line split at its commas, quoted fields joined again.
QStringList csvFields(const QString& line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    for (QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted) {
            fields << field;
            field.clear();
        } else
            field += c;
    }
    return fields << field;
}

// The PDF's text with every run of blanks made one.
QString plainText(const QByteArray& pdf)
{
    return testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// A paint device that keeps the polygons drawn on it, 10 device units to
// the millimetre.
class RecordingEngine : public QPaintEngine {
public:
    QList<QPolygonF> polygons;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode) override
    {
        polygons << QPolygonF(QList<QPointF>(points, points + count));
    }
    void drawTextItem(const QPointF&, const QTextItem&) override {}
    Type type() const override { return User; }
};
class RecordingDevice : public QPaintDevice {
public:
    RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 2000;
        case PdmHeight: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 254;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        default: return 0;
        }
    }
};

} // namespace

class SparsExportTest : public QObject {
    Q_OBJECT
private slots:
    void csvReadsBackWithItsUnits_data();
    void csvReadsBackWithItsUnits();
    void pdfIsTheReport();
    void outlineIsDrawnToScale_data();
    void outlineIsDrawnToScale();
    void printGoesToThePrinter();
    void failuresAreTold();
};

void SparsExportTest::csvReadsBackWithItsUnits_data()
{
    QTest::addColumn<bool>("metric");
    QTest::newRow("inches") << false;
    QTest::newRow("centimetres") << true;
}

// The spar table, a blank line, and the stations of every sized spar headed
// by its row; each header names its unit, each text is as the window shows it.
void SparsExportTest::csvReadsBackWithItsUnits()
{
    QFETCH(bool, metric);
    WindowFixture f;
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    enterFigures(view);
    view.enter(SparEntry{"Topmast", "", "", "Solid", ""}, false);
    if (metric)
        view.clickUnits();
    const QString path = f.path(QStringLiteral("spars.csv"));
    view.exportTo("btnExportCsv", path);
    QCOMPARE(f.services.saveDialogs().first().fileName, QStringLiteral("spars.csv"));
    QCOMPARE(f.services.saveDialogs().first().filter, QStringLiteral("CSV Files (*.csv)|*.csv"));
    const QStringList lines = QString::fromUtf8(WindowFixture::read(path)).split(QLatin1Char('\n'));
    QCOMPARE(csvFields(lines[0]), view.header());
    QVERIFY(lines[0].contains(metric ? QStringLiteral("Weight (kg)") : QStringLiteral("Weight (lb)")));
    for (int r = 0; r < 4; ++r)
        QCOMPARE(csvFields(lines[r + 1]), view.row(r));
    QCOMPARE(csvFields(lines[1]).mid(5),
             metric ? QStringList({"8.53", "8.99", "200.1"}) : QStringList({"3.360", "19.81", "78.8"}));
    QCOMPARE(csvFields(lines[4]).mid(5), QStringList({"\u2013", "\u2013", "\u2013"}));
    QCOMPARE(lines[5], QString());
    const QString unit = metric ? QStringLiteral("cm") : QStringLiteral("in");
    QCOMPARE(csvFields(lines[6]),
             QStringList({"Row", "Point", "Fraction", "Position (" + unit + ")", "Diameter (" + unit + ")",
                          "Bore (" + unit + ")"}));
    // 11 stations for each gaff, 12 for the boom (its largest at two thirds);
    // none for the topmast that has no length.
    QCOMPARE(lines.size(), 7 + 11 + 11 + 12 + 1);
    QCOMPARE(lines.last(), QString());
    view.choose(1);
    for (int s = 0; s < 11; ++s)
        QCOMPARE(csvFields(lines[7 + 11 + s]), QStringList{"2"} + view.stationRows()[s]);
}

void SparsExportTest::pdfIsTheReport()
{
    WindowFixture f;
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    enterFigures(view);
    view.enter(SparEntry{"Bowsprit", "0", "Heavy", "Solid", ""}, false);
    const QString path = f.path(QStringLiteral("spars.pdf"));
    view.exportTo("btnExportPdf", path);
    QCOMPARE(f.services.saveDialogs().first().fileName, QStringLiteral("spars.pdf"));
    const QByteArray pdf = WindowFixture::read(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QVERIFY(!pdf.contains("/Subtype /Image"));
    const QString text = plainText(pdf);
    for (const char* expected :
         {"Spars", "Wood Sitka Spruce, 27 lb per cubic foot", "Units Imperial",
          "Outlines drawn at 1:25 (print at 100 %)", "Gaff 168.0 Solid 3.360 19.81 78.8",
          "Gaff 168.0 Hollow, same stiffness 0.500 3.644 11.59 80.3", "Boom (Skene) 120.0 Solid 1.800 3.73 60.3",
          "Row 1: Gaff, 168.0 in", "Row 3: Boom (Skene), 120.0 in", "largest 0.667 80.0 1.800",
          "jaws 0.000 0.0 3.349 2.349", "Skene's Elements of Yacht Design", "Length of Spars for Cutters",
          "check a spar for a real boat with its loads"})
        QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
    // The bowsprit of no length is in the table with its dashes, and is
    // neither drawn nor listed with stations.
    QVERIFY(text.contains(QStringLiteral("Bowsprit 0.0 Heavy Solid \u2013 \u2013 \u2013")));
    QVERIFY(!text.contains(QStringLiteral("Row 4:")));
    const testsupport::ReportLayout layout = testsupport::readReportLayout(
        pdf,
        {QStringLiteral("Spars"),
         {"Inputs", "Spars", "Outlines", "Row 1: Gaff, 168.0 in", "Rules"},
         {"Wood", "Units", "Outlines drawn at", "Gaff", "Boom (Skene)", "Topmast", "Woods"}});
    QVERIFY2(layout.faults.isEmpty(), qPrintable(layout.faults.join(QLatin1Char('\n'))));
    // Every word of a drawing or a line of text is in the regular face.
    for (const testsupport::PdfRun& run : testsupport::pdfRuns(pdf)) {
        if (run.text.contains(QLatin1String("Skene and Kinney")) || run.text.contains(QLatin1String("Row 2: Gaff")))
            QVERIFY2(!run.bold || run.text.startsWith(QLatin1String("Row 2")), qPrintable(run.text));
    }
}

void SparsExportTest::outlineIsDrawnToScale_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("length");
    QTest::addColumn<int>("construction");
    QTest::addColumn<int>("scale");
    QTest::newRow("168 in gaff, 1:25") << int(spars::SparKind::Gaff) << 168.0 << int(spars::Construction::Solid) << 25;
    QTest::newRow("60 in bowsprit, 1:10")
        << int(spars::SparKind::Bowsprit) << 60.0 << int(spars::Construction::Solid) << 10;
    QTest::newRow("hollow topmast of 350 in, 1:50")
        << int(spars::SparKind::Topmast) << 350.0 << int(spars::Construction::SameStrength) << 50;
}

// The outline stands at the scale the report names, the same along the spar
// and across it: its length and its largest diameter measure true on paper.
void SparsExportTest::outlineIsDrawnToScale()
{
    QFETCH(int, kind);
    QFETCH(double, length);
    QFETCH(int, construction);
    QFETCH(int, scale);
    const spars::SparSpec spec{spars::SparKind(kind), length, spars::RuleEnd::Light, spars::Construction(construction),
                               0.25};
    const std::optional<spars::SparResult> spar = spars::sizeSpar(spec, 27.0 / 1728);
    QVERIFY(spar);
    QCOMPARE(spars::outlineScale(length, 180), scale);
    RecordingDevice device;
    QPainter painter(&device);
    spars::paintSparOutline(painter, QRectF(100, 50, 1800, 900), *spar, scale, QStringLiteral("label"));
    painter.end();
    // The outlines are those polygons with a corner on each side at every
    // station: the fill, a hollow spar's bore, the edge.
    QList<QPolygonF> outlines;
    for (const QPolygonF& polygon : device.engine.polygons) {
        if (polygon.size() == 2 * qsizetype(spar->stations.size()))
            outlines << polygon;
    }
    const bool hollow = spec.construction != spars::Construction::Solid;
    QCOMPARE(outlines.size(), hollow ? 3 : 2);
    const QRectF outline = outlines.first().boundingRect();
    const double unitsPerMm = 10;
    QVERIFY(std::abs(outline.left() - 100) < 1e-6);
    QVERIFY(std::abs(outline.width() - length * 25.4 / scale * unitsPerMm) < 1e-6);
    QVERIFY(std::abs(outline.height() - spar->largest * 25.4 / scale * unitsPerMm) < 1e-6);
    QCOMPARE(outlines.last().boundingRect(), outline);
    if (hollow) {
        const QRectF bore = outlines[1].boundingRect();
        QVERIFY(outline.contains(bore));
        QVERIFY(std::abs(outline.height() - bore.height() - 2 * 0.25 * 25.4 / scale * unitsPerMm) < 1e-6);
    }
}

void SparsExportTest::printGoesToThePrinter()
{
    WindowFixture f;
    f.setThroughControls(SitkaSettings);
    SparsView view(f);
    enterFigures(view);
    f.services.queuePrinter(true);
    view.click("btnPrint");
    const auto& jobs = f.services.documentJobs();
    QCOMPARE(jobs.size(), 1);
    QVERIFY(plainText(jobs[0].pdf).contains(QStringLiteral("Outlines drawn at 1:25")));
    QVERIFY(f.services.messages().isEmpty());
}

// The plan windows' failure wording: the file and the reason, or a print
// that failed.
void SparsExportTest::failuresAreTold()
{
    WindowFixture f;
    SparsView view(f);
    const QString path = f.path(QStringLiteral("missing/spars.csv"));
    view.exportTo("btnExportCsv", path);
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().first().title, QStringLiteral("Export Error"));
    QVERIFY(f.services.messages().first().text.startsWith(QStringLiteral("Cannot save the file \"%1\".\n").arg(path)));
    QVERIFY(!QFile::exists(path));

    f.services.setPrintingFails(true);
    f.services.queuePrinter(true);
    view.click("btnPrint");
    QCOMPARE(f.services.messages().size(), 2);
    QCOMPARE(f.services.messages().last().text, QStringLiteral("The spar report could not be printed."));
    QCOMPARE(f.services.messages().last().title, QStringLiteral("Export Error"));
}

MAST_TEST_MAIN(SparsExportTest)
#include "tst_spars_export.moc"
