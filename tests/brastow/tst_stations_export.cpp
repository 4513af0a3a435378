// The station table's exports from its window: the comma-separated file, the
// PDF report read back as text, the printed report, and what a failure tells.
#include "StationFixture.h"

#include "tests/support/PdfText.h"
#include "tests/support/ReportLayout.h"
#include "platform/ui/ScriptedServices.h"
#include "tests/support/TestMain.h"

#include <QPushButton>
#include <QRegularExpression>

using namespace brastow;
using namespace brastow::test;

namespace {

// Expected bytes of the tapered design's CSV, and through csvRowsAsLines the expected rows of its
// PDF and its print as well. The 13 rows are the 11 stations of ten divisions of 360 in, 36 in
// apart, plus the taper starts at 60 and 300 in, which fall between them. The last row ends in LF
// too, and the byte comparison needs it.
const QByteArray TaperedCsv =
    "Height (in),Solid unstayed (in),Solid stayed (in),Hollow stayed (in),Bore (in),Wall (in)\n"
    "0.0,5.938,3.626,3.771,2.263,0.754\n"
    "36.0,6.567,4.010,4.171,2.502,0.834\n"
    "60.0,6.986,4.266,4.437,2.662,0.887\n"
    "72.0,6.986,4.266,4.437,2.662,0.887\n"
    "108.0,6.986,4.266,4.437,2.662,0.887\n"
    "144.0,6.986,4.266,4.437,2.662,0.887\n"
    "180.0,6.986,4.266,4.437,2.662,0.887\n"
    "216.0,6.986,4.266,4.437,2.662,0.887\n"
    "252.0,6.986,4.266,4.437,2.662,0.887\n"
    "288.0,6.986,4.266,4.437,2.662,0.887\n"
    "300.0,6.986,4.266,4.437,2.662,0.887\n"
    "324.0,6.608,4.036,4.197,2.518,0.839\n"
    "360.0,6.043,3.690,3.838,2.303,0.768\n";

// The PDF's text with every run of blanks made one, so a table row reads
// "0.0 5.938 3.626 ...".
QString plainText(const QByteArray& pdf)
{
    // Line feeds are left alone, because tableLines splits the result at them.
    return testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

// The lines of `text` that are rows of the table: six numbers.
QStringList tableLines(const QString& text)
{
    // The numbers after the height must be parted by exactly one space, so text has to have its
    // blanks collapsed first. The height has one decimal and the other five have one or more,
    // which fits inches and millimetres alike; headings and lines such as "Page 1 of 1" do not
    // match.
    static const QRegularExpression row(QStringLiteral("^\\s*-?\\d+\\.\\d( -?\\d+\\.\\d+){5}\\s*$"));
    QStringList lines;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (row.match(line).hasMatch())
            lines << line.trimmed();
    }
    return lines;
}

// Brings CSV rows into the form tableLines returns, so one expected table serves the file, the PDF
// and the printer: "36.0,6.567,..." becomes "36.0 6.567 ...".
QStringList csvRowsAsLines(const QByteArray& csv)
{
    // Skipping empty parts drops the piece after the final LF, and mid(1) drops the header, which
    // must therefore be the first line.
    QStringList lines = QString::fromUtf8(csv).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    for (QString& line : lines)
        line.replace(QLatin1Char(','), QLatin1Char(' '));
    return lines;
}

} // namespace

// Each test builds its own WindowFixture and then a StationView on it. The class is declared in a
// .cpp file, so the .moc include at the end is needed for its meta-object code.
class StationsExportTest : public QObject {
    Q_OBJECT
private slots:
    void csvOfTheTaperedDesign();
    void csvInMetricUnits();
    void cancelledExportWritesNothing_data();
    void cancelledExportWritesNothing();
    void failedExportNamesTheFileAndTheReason_data();
    void failedExportNamesTheFileAndTheReason();
    void pdfReadsBackAsTheTable();
    void hundredDivisionsGoOnOverPages();
    void printGoesToThePrinterOfPrintSetup();
    void printCancelledOrFailed();
};

// Enters the design through the main window's controls, exports through the button, then checks
// both what the save dialog offered and what reached the disk.
void StationsExportTest::csvOfTheTaperedDesign()
{
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    StationView view(f);
    const QString path = f.path(QStringLiteral("stations.csv"));
    view.exportTo("btnExportCsv", path);
    // A failed QCOMPARE returns from the test, so first() below is not reached with an empty list.
    QCOMPARE(f.services.saveDialogs().size(), 1);
    const platform::FileDialogOptions& dialog = f.services.saveDialogs().first();
    QCOMPARE(dialog.fileName, QStringLiteral("stations.csv"));
    QCOMPARE(dialog.filter, QStringLiteral("CSV Files (*.csv)|*.csv"));
    QCOMPARE(dialog.defaultExt, QStringLiteral("csv"));
    // Compared as bytes, so line ends, the final LF and the lack of a byte order mark are covered
    // as well as the numbers.
    QCOMPARE(WindowFixture::read(path), TaperedCsv);
    QVERIFY(f.services.messages().isEmpty());
}

// A name typed without an extension gets ".csv"; the file holds the metric
// texts exactly as the table shows them.
void StationsExportTest::csvInMetricUnits()
{
    WindowFixture f;
    MastSettings settings = TaperedSettings;
    // Only the units differ from the tapered design, so the stations are the same 13 in other
    // units.
    settings[LineUnits] = 1;
    f.setThroughControls(settings);
    StationView view(f);
    view.exportTo("btnExportCsv", f.path(QStringLiteral("metric")));
    const QByteArray csv = WindowFixture::read(f.path(QStringLiteral("metric.csv")));
    const QList<QByteArray> lines = csv.split('\n');
    // Fourteen line feeds split the file into 15 parts: the header at 0, the rows at 1 to 13 and
    // an empty part at 14.
    QCOMPARE(lines.size(), 15); // 14 lines, each ending in LF
    QCOMPARE(lines[0],
             QByteArray("Height (cm),Solid unstayed (mm),Solid stayed (mm),Hollow stayed (mm),Bore (mm),Wall (mm)"));
    // The station at 36 in: 36 x 2.54 = 91.44 cm shows as 91.4, and 6.567 in x 25.4 = 166.8 mm.
    QCOMPARE(lines[2], QByteArray("91.4,166.8,101.9,105.9,63.6,21.2"));
    QCOMPARE(lines[14], QByteArray());
    QVERIFY(!csv.startsWith("\xEF\xBB\xBF"));
    QVERIFY(!csv.contains('\r'));
    // Row r of the table is line r + 1 of the file, after the header. A plain join with commas
    // must match, so the values are written without quotes or added blanks.
    for (int r = 0; r < view.rowCount(); ++r)
        QCOMPARE(QString::fromUtf8(lines[r + 1]), view.row(r).join(QLatin1Char(',')));
}

void StationsExportTest::cancelledExportWritesNothing_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("csv") << QStringLiteral("btnExportCsv");
    QTest::newRow("pdf") << QStringLiteral("btnExportPdf");
}

// Runs once for each button, on the start-up design.
void StationsExportTest::cancelledExportWritesNothing()
{
    WindowFixture f;
    QFETCH(QString, button);
    StationView view(f);
    // The answer has to be queued before the click, since the dialog is already expected on record
    // right after it.
    f.services.queueCancel();
    // The bytes behind qPrintable live only to the end of the full expression, so the conversion
    // stays inside the call.
    QTest::mouseClick(view.control<QPushButton>(qPrintable(button)), Qt::LeftButton);
    QCOMPARE(f.services.saveDialogs().size(), 1);
    // The whole folder is looked at, not one name, so a file left under another name would show
    // too.
    QVERIFY(QDir(f.dir.path()).isEmpty());
    QVERIFY(f.services.messages().isEmpty());
}

void StationsExportTest::failedExportNamesTheFileAndTheReason_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::newRow("csv") << QStringLiteral("btnExportCsv") << QStringLiteral("stations.csv");
    QTest::newRow("pdf") << QStringLiteral("btnExportPdf") << QStringLiteral("stations.pdf");
}

// A folder that does not exist cannot take the file: the user is told which
// file and why, and nothing is left behind.
void StationsExportTest::failedExportNamesTheFileAndTheReason()
{
    WindowFixture f;
    QFETCH(QString, button);
    QFETCH(QString, name);
    StationView view(f);
    // Nothing creates "missing", so the save fails for want of a folder, whatever rights the user
    // running the test has.
    const QString path = f.path(QStringLiteral("missing/") + name);
    view.exportTo(qPrintable(button), path);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& message = f.services.messages().first();
    QCOMPARE(message.style, platform::MessageStyle::OkExclamation);
    QCOMPARE(message.title, QStringLiteral("Export Error"));
    QVERIFY2(message.text.startsWith(QStringLiteral("Cannot save the file \"%1\".\n").arg(path)),
             qPrintable(message.text));
    // The first line names the file and the rest is the reason. Only its presence is checked, as
    // more than three characters, not its wording.
    QVERIFY2(message.text.section(QLatin1Char('\n'), 1).size() > 3, qPrintable(message.text));
    QVERIFY(!QFile::exists(path));
}

void StationsExportTest::pdfReadsBackAsTheTable()
{
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    StationView view(f);
    const QString path = f.path(QStringLiteral("plan.pdf"));
    view.exportTo("btnExportPdf", path);
    // The name offered is fixed; the file itself goes where the user chose, here plan.pdf.
    QCOMPARE(f.services.saveDialogs().first().fileName, QStringLiteral("stations.pdf"));
    QCOMPARE(f.services.saveDialogs().first().filter, QStringLiteral("PDF Files (*.pdf)|*.pdf"));
    const QByteArray pdf = WindowFixture::read(path);
    QVERIFY(pdf.startsWith("%PDF-"));
    QCOMPARE(platform::pdfPageCount(pdf), 1);
    const QString text = plainText(pdf);
    // The same rows as in the CSV, in the same order and with the same decimals.
    QCOMPARE(tableLines(text), csvRowsAsLines(TaperedCsv));
    // Each phrase is written with single spaces because plainText has collapsed the gap between a
    // label and its value.
    for (const char* expected :
         {"Station Table", "Mast length 360 in", "Sail area 300 sq ft", "Yacht type Moderate Cruiser",
          "Wood Sitka Spruce", "Rig Not gaff", "Jib stay To the masthead", "Masthead taper from 300 in",
          "Foot taper to 60 in", "Wall type Normal Wall 20% Dia", "Units Imperial", "Solid unstayed", "Masthead",
          "Page 1 of 1"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // No image object is named in the file: the report is not pasted in as a picture.
    QVERIFY(!pdf.contains("/Subtype /Image"));
}

// 101 stations and the two taper starts between them do not fit on one
// page: the table goes on over further pages, each with the header and its
// number, and every row is there once, in order.
void StationsExportTest::hundredDivisionsGoOnOverPages()
{
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    StationView view(f);
    view.type("spnDivisions", QStringLiteral("100"));
    // Stations are 3.6 in apart; 60 / 3.6 = 16.7 and 300 / 3.6 = 83.3, so neither taper start
    // falls on a station and both add a row: 101 + 2.
    QCOMPARE(view.rowCount(), 103);
    const QString path = f.path(QStringLiteral("long.pdf"));
    view.exportTo("btnExportPdf", path);
    const QByteArray pdf = WindowFixture::read(path);
    const int pages = platform::pdfPageCount(pdf);
    QCOMPARE(pages, 3);
    // Pages are parted by form feeds in the extracted text. The count is compared with the PDF's
    // own before the loop indexes the list by page.
    const QStringList pageTexts = testsupport::pdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
    QCOMPARE(pageTexts.size(), pages);
    QStringList rows;
    for (int p = 0; p < pages; ++p) {
        const QString page =
            QString(pageTexts[p]).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
        QVERIFY2(page.contains(QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages)), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("Hollow")) && page.contains(QStringLiteral("Height")), qPrintable(page));
        // Rows are gathered in page order, so one lost, repeated or moved at a page break breaks
        // the count or the comparison below.
        rows += tableLines(page);
    }
    QCOMPARE(rows.size(), 103);
    for (int r = 0; r < 103; ++r)
        QCOMPARE(rows[r], view.row(r).join(QLatin1Char(' ')));
    // Every page is headed by the window's title, the profile's words are
    // set regular, and the labels stand apart from their values.
    const testsupport::ReportLayout layout =
        testsupport::readReportLayout(pdf,
                                      {view.window->windowTitle(),
                                       {"Inputs", "Profile", "Stations"},
                                       {"Mast length", "Sail area", "Yacht type", "Wood", "Rig", "Jib stay",
                                        "Masthead taper from", "Foot taper to", "Wall type", "Units", "Stations"}});
    QVERIFY2(layout.faults.isEmpty(), qPrintable(layout.faults.join(QLatin1Char('\n'))));
    int profileWords = 0;
    for (const testsupport::PdfRun& run : testsupport::pdfRuns(pdf)) {
        // The whole run must be the word, so a longer label such as "Foot taper to" is not
        // counted.
        if (run.text.trimmed() == QLatin1String("Foot") || run.text.trimmed() == QLatin1String("Masthead")) {
            ++profileWords;
            QVERIFY2(!run.bold, qPrintable(run.text));
        }
    }
    // Without this count the loop would pass even if it found neither word.
    QCOMPARE(profileWords, 2);
}

// Two printer answers are used in turn, the first by Print Setup and the second by the Print
// button.
void StationsExportTest::printGoesToThePrinterOfPrintSetup()
{
    WindowFixture f;
    f.setThroughControls(TaperedSettings);
    f.services.queuePrinter(true, 1, QStringLiteral("Workshop Laser"));
    f.choose("mnuPrintSetup");
    StationView view(f);
    // This answer names no printer, so the name checked below has to come from the earlier Print
    // Setup.
    f.services.queuePrinter(true);
    QTest::mouseClick(view.control<QPushButton>("btnPrint"), Qt::LeftButton);
    const auto& jobs = f.services.documentJobs();
    QCOMPARE(jobs.size(), 1);
    QCOMPARE(jobs[0].printer, QStringLiteral("Workshop Laser"));
    QCOMPARE(jobs[0].pages, 1);
    QCOMPARE(tableLines(plainText(jobs[0].pdf)), csvRowsAsLines(TaperedCsv));
    // The report is recorded as a document job and leaves the other list of print jobs empty.
    QVERIFY(f.services.printJobs().isEmpty());
    QVERIFY(f.services.messages().isEmpty());
}

// Covers both ways to end without a job on one fixture: a cancelled dialog is silent, a failed
// print gives one message.
void StationsExportTest::printCancelledOrFailed()
{
    WindowFixture f;
    StationView view(f);
    f.services.queuePrinter(false);
    QTest::mouseClick(view.control<QPushButton>("btnPrint"), Qt::LeftButton);
    QVERIFY(f.services.documentJobs().isEmpty());
    // Being empty here also means that the single message counted below comes from the failed
    // print.
    QVERIFY(f.services.messages().isEmpty());

    // The dialog is accepted this time, so it is the printing itself that fails.
    f.services.setPrintingFails(true);
    f.services.queuePrinter(true);
    QTest::mouseClick(view.control<QPushButton>("btnPrint"), Qt::LeftButton);
    QVERIFY(f.services.documentJobs().isEmpty());
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().first().text, QStringLiteral("The station table could not be printed."));
    QCOMPARE(f.services.messages().first().title, QStringLiteral("Export Error"));
}

MAST_TEST_MAIN(StationsExportTest)
#include "tst_stations_export.moc"
