// Every report of both programs as the user gets it: each program set up as
// its main() sets it up (the bold caption font of the windows, the style),
// then every plan window's PDF export and print, read back from the PDF.
// Reports are set in Liberation Sans regular with bold headings, whatever the
// application's font; no caption touches its value and no text runs past its
// column. (The main windows print a picture of the window, which holds no
// text of its own.)
#include "tests/support/PdfText.h"
#include "tests/support/ReportLayout.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/StartedProgram.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

namespace {

// One plan window's report as a user reaches it: the Plan menu item of
// its program's main window, the window, and what the report must hold.
struct ReportPath {
    const char* name;
    bool korvane; // else brastow
    const char* planMenu;
    const char* window;
    testsupport::ReportExpectation expected;
};

const QList<ReportPath>& reportPaths()
{
    static const QList<ReportPath> paths{
        {"station table",
         false,
         "mnuStationTable",
         "frmStations",
         {QStringLiteral("Station Table"),
          {"Inputs", "Profile", "Stations"},
          {"Mast length", "Sail area", "Yacht type", "Wood", "Rig", "Jib stay", "Wall type", "Units"}}},
        {"brastow strength check",
         false,
         "mnuStrengthCheck",
         "frmStrength",
         {QStringLiteral("Strength Check"),
          {"Design", "Wood", "Results", "Warnings"},
          {"Sail area", "Displacement (lb)", "Stepping", "Modulus of rupture", "Compression parallel to grain"}}},
        {"spars",
         false,
         "mnuSpars",
         "frmSpars",
         {QStringLiteral("Spars"), {"Inputs", "Spars", "Rules"}, {"Wood", "Units", "Gaff", "Boom (Kemp)", "Woods"}}},
        {"stave schedule",
         true,
         "mnuStaveSchedule",
         "frmStaveSchedule",
         {QStringLiteral("Stave Schedule"),
          {"Design", "Taper", "Schedule", "Cutting list", "Weight as built"},
          {"Number of sections", "Construction", "Minimum wall thickness", "Units", "Wood", "Spare staves",
           "Board length", "Scarf ratio", "Saw kerf", "Staves to cut", "Pieces per stave"}}},
        {"korvane strength check",
         true,
         "mnuStrengthCheck",
         "frmStrength",
         {QStringLiteral("Strength Check"),
          {"Design", "Wood", "Results", "Warnings"},
          {"Displacement (lb)", "Stepping", "Modulus of rupture", "Compression parallel to grain"}}},
        {"brastow sail plan",
         false,
         "mnuSailPlan",
         "frmSailPlan",
         {QStringLiteral("Sail Plan"), {"Drawing", "Sails"}, {"Scale", "Total area"}}},
        {"korvane sail plan",
         true,
         "mnuSailPlan",
         "frmSailPlan",
         {QStringLiteral("Sail Plan"), {"Drawing", "Sails"}, {"Scale", "Total area"}}},
        {"section template",
         true,
         "mnuSectionTemplate",
         "frmTemplate",
         {QStringLiteral("Section Template"), {"Section Template"}, {"Diameter:", "Wall:", "Sections:"}}},
    };
    return paths;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString faultsOf(const testsupport::ReportLayout& layout) { return layout.faults.join(QLatin1Char('\n')); }

} // namespace

class ReportFontsTest : public QObject {
    Q_OBJECT
private slots:
    void planReportsAreRegularWithBoldHeadings_data();
    void planReportsAreRegularWithBoldHeadings();

private:
    testsupport::SettingsSandbox sandbox_;
};

void ReportFontsTest::planReportsAreRegularWithBoldHeadings_data()
{
    QTest::addColumn<int>("path");
    for (int i = 0; i < reportPaths().size(); ++i)
        QTest::newRow(reportPaths()[i].name) << i;
}

void ReportFontsTest::planReportsAreRegularWithBoldHeadings()
{
    QFETCH(int, path);
    const ReportPath& row = reportPaths()[path];
    testsupport::StrictScriptedServices services;
    const std::unique_ptr<QWidget> main = testsupport::startProgram(row.korvane, services);
    // What main() set up is what the reports meet.
    QCOMPARE(QApplication::font().bold(), true);
    testsupport::control<QAction>(main.get(), row.planMenu)->trigger();
    auto* window = testsupport::control<QWidget>(main.get(), row.window);
    QVERIFY(window->isVisible());

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    services.queueSave(file);
    QTest::mouseClick(testsupport::control<QPushButton>(window, "btnExportPdf"), Qt::LeftButton);
    services.queuePrinter(true);
    QTest::mouseClick(testsupport::control<QPushButton>(window, "btnPrint"), Qt::LeftButton);
    QCOMPARE(services.documentJobs().size(), 1);

    const QList<std::pair<const char*, QByteArray>> pdfs{{"exported", readFile(file)},
                                                         {"printed", services.documentJobs()[0].pdf}};
    for (const auto& [how, pdf] : pdfs) {
        QVERIFY2(pdf.startsWith("%PDF-"), how);
        const testsupport::ReportLayout layout = testsupport::readReportLayout(pdf, row.expected);
        QVERIFY2(layout.faults.isEmpty(), qPrintable(QLatin1String(how) + QLatin1Char('\n') + faultsOf(layout)));
        qInfo("%s %s: %d pages, smallest gap between a label and its value %.2f pt", row.name, how, layout.pages,
              layout.smallestLabelGap);
    }
}

MAST_TEST_MAIN(ReportFontsTest)
#include "tst_report_fonts.moc"
