// The template window as a user reaches it from the main window's Plan menu:
// its sources, paper choices, exports and print, following the main window.
#include "brastow/format/MastFile.h"
#include "WindowFixture.h"
#include "tests/support/KeyInput.h"
#include "tests/support/SettingsSandbox.h"
#include "TemplateReading.h"
#include "korvane/ui/TemplatePreview.h"
#include "korvane/ui/StaveScheduleWindow.h"
#include "korvane/ui/TemplateWindow.h"

#include "tests/support/PdfText.h"
#include "tests/support/TestMain.h"

#include "korvane/calc/SectionCalculation.h"

#include <QComboBox>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>

using namespace korvane;
using namespace korvane::test;

namespace {

constexpr double PointsPerMm = 72.0 / 25.4;

// Two stations as the stave schedule hands them over.
QList<tmpl::TemplateSection> stations()
{
    // Lengths are in inches. The wall follows from the radii, 1.138 - 0.6828 = 0.4552, and reads
    // as 0.455 in the title block; width, thickness and cut are given as finished figures.
    tmpl::TemplateSection tip;
    tip.outerRadius = 1.138;
    tip.innerRadius = 0.6828;
    tip.thickness = 0.5048;
    tip.width = 0.9427;
    tip.innerCut = 0.2091;
    tip.outerUncut = 0;
    tip.sections = 8;
    tip.construction = Option::optSymmetricalLayout;
    tip.label = QStringLiteral("Station 151.2 in, 2.276 in");
    // The base keeps the tip's width, thickness and cuts, so it is not a consistent section. The
    // tests look at its label only.
    tmpl::TemplateSection base = tip;
    base.outerRadius = 2.5;
    base.innerRadius = 1.5;
    base.label = QStringLiteral("Station 0.0 in, 5.000 in");
    // The order matters: behind the entry for the main window, the tip becomes source 1 and the
    // base source 2.
    return {tip, base};
}

struct TemplateFixture : WindowFixture {
    TemplateWindow* open()
    {
        // The window is reached through the menu, as a user does it, and then looked up by object
        // name. The result is null if no such window exists; a second call finds the same one.
        choose("mnuSectionTemplate");
        return window.findChild<TemplateWindow*>(QStringLiteral("frmTemplate"));
    }
    template <class T>
    T* in(TemplateWindow* w, const char* name)
    {
        return testsupport::control<T>(w, name);
    }

    QByteArray exportFile(TemplateWindow* w, const char* button, const QString& name)
    {
        const QString file = path(name);
        // The file name has to be queued before the click, because the save dialog is answered
        // while the click is handled. The callers pass a new name for each export within a test,
        // since an existing file would bring up the overwrite question first.
        services.queueSave(file);
        QTest::mouseClick(in<QPushButton>(w, button), Qt::LeftButton);
        return read(file);
    }
};

// The longest straight run that the drawing's lines make along a line at
// `distance` from `centre`, in millimetres: collinear lines that touch or
// overlap count as one run, as a stave's face drawn in pieces does.
double longestRunAt(const QList<SvgLine>& lines, QPointF centre, double distance)
{
    constexpr double ToleranceMm = 0.01;
    // Distance of a point from the endless line through `line`: the cross product divided by the
    // length. It has no meaning for a line of zero length, so the loop below skips such lines
    // before it calls this.
    auto offLine = [](const QLineF& line, QPointF p) {
        const QPointF d = line.p2() - line.p1();
        return std::abs(d.x() * (p.y() - line.y1()) - d.y() * (p.x() - line.x1())) / line.length();
    };
    double longest = 0;
    for (const SvgLine& base : lines) {
        const QLineF& b = base.line;
        // The length is tested first, so offLine is not reached with a line that has no direction.
        // Lines at another distance from the centre are not the face that is looked for.
        if (b.length() <= ToleranceMm || std::abs(offLine(b, centre) - distance) > ToleranceMm)
            continue;
        const QPointF along = (b.p2() - b.p1()) / b.length();
        // Position along the base line in millimetres from its first end: 0 at p1, b.length() at
        // p2, negative before it.
        auto at = [&](QPointF p) { return QPointF::dotProduct(p - b.p1(), along); };
        // Collects the lines on the same endless line, the base line itself among them, so the
        // list is not empty when first() is read below. minmax puts the two ends in order, as a
        // line may run against the base.
        QList<std::pair<double, double>> spans;
        for (const SvgLine& other : lines)
            if (offLine(b, other.line.p1()) <= ToleranceMm && offLine(b, other.line.p2()) <= ToleranceMm)
                spans.append(std::minmax(at(other.line.p1()), at(other.line.p2())));
        // The sweep below merges the spans in one pass, which works only when they are sorted by
        // their start.
        std::sort(spans.begin(), spans.end());
        // The run that holds the base line, which spans 0 to its length.
        double from = spans.first().first, to = spans.first().second;
        for (const auto& [start, end] : spans) {
            // A gap closes the current run. With a base of length 10, the spans -8..-3 and 0..10
            // restart the run at 0 and give 10; the spans -5..0, 0..10, 10..14 and 20..25 stop at
            // the gap after 14 and give 19.
            if (start > to + ToleranceMm) {
                // A run that reaches the base line's far end holds the whole base line, so what
                // follows the gap belongs to another run. A run that ends earlier lies before the
                // base line and is dropped.
                if (to >= b.length() - ToleranceMm)
                    break;
                from = start;
            }
            // A span can lie inside an earlier, longer one, so the end may only grow.
            to = std::max(to, end);
        }
        longest = std::max(longest, to - from);
    }
    // Zero when no line lies at that distance, which a comparison with a real width then reports.
    return longest;
}

} // namespace

class TemplateWindowTest : public QObject {
    Q_OBJECT
private slots:
    void planMenuOpensOneTemplateWindow();
    void startUpSectionExportsOnePageWithItsFigures();
    void titleBlockShowsTheMainWindowsTexts_data();
    void titleBlockShowsTheMainWindowsTexts();
    void followsTheMainWindowToAnEighteenInchSection();
    void drawnStaveWidthIsTheShownWidth();
    void stationsAreSourcesAfterTheMainWindow();
    void choicesAreRememberedBetweenRuns();
    void tabReachesEveryControl();
    void scheduleStationStaysChosenAcrossAUnitSwitch();
    void svgExportIsTheWholeSheetInMillimetres();
    void printsTheSamePagesAtFullSize();
    void failedExportIsReportedAndCancelWritesNothing();
    void previewShowsEveryPage();
    void previewRedrawnInPartsEqualsPagesDrawnWhole_data();
    void previewRedrawnInPartsEqualsPagesDrawnWhole();
};

void TemplateWindowTest::planMenuOpensOneTemplateWindow()
{
    TemplateFixture f;
    QCOMPARE(f.control<QAction>("mnuSectionTemplate")->text(), QStringLiteral("Section &Template..."));
    TemplateWindow* w = f.open();
    QVERIFY(w);
    QVERIFY(w->isVisible());
    QVERIFY(w->isWindow());
    QCOMPARE(w->windowTitle(), QStringLiteral("Section Template"));
    // Choosing the entry again brings up the same window; the search by type below confirms that
    // no second one was made.
    QCOMPARE(f.open(), w);
    QCOMPARE(f.window.sectionTemplateWindow(), w);
    QCOMPARE(f.window.findChildren<TemplateWindow*>().size(), 1);
    // Closed, it is hidden and comes back as it was.
    w->close();
    QVERIFY(!w->isVisible());
    QCOMPARE(f.open(), w);
    QVERIFY(w->isVisible());

    auto items = [](QComboBox* box) {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts << box->itemText(i);
        return texts;
    };
    QCOMPARE(items(f.in<QComboBox>(w, "cboTemplateSource")), QStringList{"Main window"});
    // The extra parentheses keep the commas of the list from being read as further arguments of
    // the macro.
    QCOMPARE(items(f.in<QComboBox>(w, "cboPageSize")), (QStringList{"A4", "Letter", "A3", "Legal", "Tabloid"}));
    // The test locale measures in metric units.
    QCOMPARE(f.in<QComboBox>(w, "cboPageSize")->currentText(), QStringLiteral("A4"));
    QCOMPARE(items(f.in<QComboBox>(w, "cboOrientation")), (QStringList{"Portrait", "Landscape"}));
    QVERIFY(f.in<TemplatePreview>(w, "templatePreview"));
    for (const char* name : {"btnExportPdf", "btnExportSvg", "btnPrint"})
        QVERIFY(f.in<QPushButton>(w, name)->isEnabled());

    // It goes when the program ends.
    f.services.queueAnswer(platform::MessageResult::No);
    f.choose("mnuExit");
    QVERIFY(f.window.hasEnded());
    QVERIFY(!w->isVisible());
    // Once the program has ended, the menu entry must not bring the window back.
    f.choose("mnuSectionTemplate");
    QVERIFY(!w->isVisible());
}

void TemplateWindowTest::startUpSectionExportsOnePageWithItsFigures()
{
    TemplateFixture f;
    TemplateWindow* w = f.open();
    const QByteArray pdf = f.exportFile(w, "btnExportPdf", QStringLiteral("start.pdf"));
    QCOMPARE(platform::pdfPageCount(pdf), 1);
    QCOMPARE(pdfPageSizes(pdf), QList<QSizeF>{QSizeF(595, 842)});
    const QString text = testsupport::pdfText(pdf);
    // The figures follow from a radius of 1 in, an inner radius of 0.6 in and 8 sections: width 2
    // * tan(22.5°) = 0.828, thickness 1 - 0.6 * cos(22.5°) = 0.446, inner cut 0.446 * tan(22.5°) =
    // 0.185, angle 360 / 8 = 45.
    for (const char* line : {"Diameter: 2.000 in", "Wall: 0.400 in", "Sections: 8", "Construction: Symmetrical Layout",
                             "Stave width: 0.828 in", "Stave thickness: 0.446 in", "Inner cut: 0.185 in",
                             "Outer uncut: 0.000 in", "Cut-out angle: 45.000 deg", "Print at 100 % (no scaling)"})
        QVERIFY2(text.contains(QLatin1String(line)), line);

    // In millimetres when the main window shows millimetres.
    QTest::mouseClick(f.metrics(), Qt::LeftButton);
    const QString metric = testsupport::pdfText(f.exportFile(w, "btnExportPdf", QStringLiteral("metric.pdf")));
    // The figures are converted before they are rounded: the unrounded width of 0.82843 in gives
    // 21.042 mm, where the shown 0.828 would give 21.031. The angle is the same in both units.
    for (const char* line : {"Diameter: 50.800 mm", "Wall: 10.160 mm", "Stave width: 21.042 mm",
                             "Stave thickness: 11.320 mm", "Inner cut: 4.689 mm", "Cut-out angle: 45.000 deg"})
        QVERIFY2(metric.contains(QLatin1String(line)), line);
}

void TemplateWindowTest::titleBlockShowsTheMainWindowsTexts_data()
{
    QTest::addColumn<int>("diameterSteps"); // right-arrow presses from 16; -1 for End
    QTest::addColumn<bool>("widestWall");
    QTest::addColumn<bool>("fewestSections");
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("metric");
    QTest::addColumn<QString>("diameter");
    QTest::newRow("start-up") << 0 << false << false << "optSymmetricalLayout" << false << "2.000";
    QTest::newRow("No Insert, mm") << 0 << false << false << "optNoInsert" << true << "50.800";
    QTest::newRow("Min. Insert, mm") << 0 << false << false << "OptMinInsert" << true << "50.800";
    QTest::newRow("Asymmetrical Layout") << 0 << false << false << "OptAsymmetricalLayout" << false << "2.000";
    QTest::newRow("144, 25, 5, Min. Insert") << -1 << true << true << "OptMinInsert" << false << "18.000";
    QTest::newRow("144, 25, 5, Asymmetrical Layout, mm")
        << -1 << true << true << "OptAsymmetricalLayout" << true << "457.200";
    // A wall of exactly 23.8125 mm: shown as the main window rounds it.
    QTest::newRow("30, 25, 8, mm") << 14 << true << false << "optSymmetricalLayout" << true << "95.250";
}

// Every figure of the title block reads as the main window's box shows it.
void TemplateWindowTest::titleBlockShowsTheMainWindowsTexts()
{
    QFETCH(int, diameterSteps);
    QFETCH(bool, widestWall);
    QFETCH(bool, fewestSections);
    QFETCH(QString, option);
    QFETCH(bool, metric);
    QFETCH(QString, diameter);

    TemplateFixture f;
    // The window is open before the settings change, so the checks also show that it follows the
    // main window.
    TemplateWindow* w = f.open();
    if (diameterSteps < 0)
        QTest::keyClick(f.bar(Bar::hsbMastDiameter), Qt::Key_End);
    // For the End rows the count is -1 and this loop does not run.
    for (int i = 0; i < diameterSteps; ++i)
        QTest::keyClick(f.bar(Bar::hsbMastDiameter), Qt::Key_Right);
    if (widestWall)
        QTest::keyClick(f.bar(Bar::hsbWallThickness), Qt::Key_End);
    if (fewestSections)
        QTest::keyClick(f.bar(Bar::hsbSections), Qt::Key_Home);
    QTest::mouseClick(f.control<platform::OptionButton>(qPrintable(option)), Qt::LeftButton);
    if (metric)
        QTest::mouseClick(f.metrics(), Qt::LeftButton);
    // Makes sure that the key presses arrived at the setting the row means, before the two windows
    // are compared.
    QCOMPARE(f.text(Box::txtMastDiameter), diameter);

    // The lines are built from the window's own document and unit factor, without the way through
    // an export, so the texts can be compared whole.
    const tmpl::TemplateDocument document = w->currentDocument();
    const QStringList lines = tmpl::titleLines(document.section, document.unitFactor);
    const QString unit = metric ? QStringLiteral(" mm") : QStringLiteral(" in");
    // The boxes hold bare figures, so the unit is appended for the comparison. The number of
    // sections and the angle have no length unit and are checked apart from this list.
    const QList<std::pair<QString, Box>> lengths{
        {"Diameter: ", Box::txtMastDiameter},    {"Wall: ", Box::txtWallThickness},
        {"Stave width: ", Box::txtSectionWidth}, {"Stave thickness: ", Box::txtSectionThickness},
        {"Inner cut: ", Box::txtInnerCut},       {"Outer uncut: ", Box::txtOuterUncut}};
    for (const auto& [caption, box] : lengths)
        QVERIFY2(lines.contains(caption + f.text(box) + unit), qPrintable(caption + f.text(box)));
    QVERIFY(lines.contains(QStringLiteral("Sections: ") + f.text(Box::txtSections)));
    QVERIFY(lines.contains(QStringLiteral("Cut-out angle: ") + f.text(Box::txtAngle) + QStringLiteral(" deg")));
    // The construction is named by the option button's own caption, so renaming the button means
    // changing the title text with it.
    const QString caption = f.control<platform::OptionButton>(qPrintable(option))->text();
    QVERIFY(lines.contains(QStringLiteral("Construction: ") + caption));
}

void TemplateWindowTest::followsTheMainWindowToAnEighteenInchSection()
{
    TemplateFixture f;
    TemplateWindow* w = f.open();
    f.bar(Bar::hsbMastDiameter)->setFocus();
    QTest::keyClick(f.bar(Bar::hsbMastDiameter), Qt::Key_End);
    QCOMPARE(f.text(Box::txtMastDiameter), QStringLiteral("18.000"));
    // Read directly after the key press: the sheet has to be recomputed while the main window's
    // change is handled, not at some later time.
    QCOMPARE(w->sheet().pageCount(), 6);

    const QByteArray pdf = f.exportFile(w, "btnExportPdf", QStringLiteral("large.pdf"));
    QCOMPARE(platform::pdfPageCount(pdf), 6);
    for (const QSizeF& size : pdfPageSizes(pdf))
        QCOMPARE(size, QSizeF(595, 842));
    const QString text = testsupport::pdfText(pdf);
    QVERIFY(text.contains(u"Diameter: 18.000 in"));
    QVERIFY(text.contains(u"Wall: 3.600 in"));
    // Two rows of three pages.
    for (const char* label : {"A1", "A2", "A3", "B1", "B2", "B3"})
        QVERIFY2(text.contains(QLatin1String(label)), label);

    // Landscape A3 takes fewer pages.
    auto* paper = f.in<QComboBox>(w, "cboPageSize");
    paper->setFocus();
    // Two steps down the list, from A4 past Letter to A3.
    QTest::keyClick(paper, Qt::Key_Down);
    QTest::keyClick(paper, Qt::Key_Down);
    QCOMPARE(paper->currentText(), QStringLiteral("A3"));
    QTest::keyClick(f.in<QComboBox>(w, "cboOrientation"), Qt::Key_Down);
    const QByteArray a3 = f.exportFile(w, "btnExportPdf", QStringLiteral("a3.pdf"));
    QCOMPARE(platform::pdfPageCount(a3), w->sheet().pageCount());
    QVERIFY(w->sheet().pageCount() < 6);
    // Landscape swaps the sides: A3 is 842 x 1191 points upright.
    for (const QSizeF& size : pdfPageSizes(a3))
        QCOMPARE(size, QSizeF(1191, 842));
}

void TemplateWindowTest::stationsAreSourcesAfterTheMainWindow()
{
    TemplateFixture f;
    TemplateWindow* w = f.open();
    auto* source = f.in<QComboBox>(w, "cboTemplateSource");
    // The stations are handed over directly, so this test does not depend on the schedule window
    // or on a mast file.
    w->setStations(stations());
    QCOMPARE(source->count(), 3);
    QCOMPARE(source->itemText(1), QStringLiteral("Station 151.2 in, 2.276 in"));
    // New entries in the list do not change the choice.
    QCOMPARE(source->currentIndex(), 0);

    source->setFocus();
    QTest::keyClick(source, Qt::Key_Down);
    QCOMPARE(w->currentDocument().section.label, QStringLiteral("Station 151.2 in, 2.276 in"));
    const QByteArray svg = f.exportFile(w, "btnExportSvg", QStringLiteral("station.svg"));
    const SvgDrawing drawing = readSvg(svg);
    // value() gives a default circle when the list is too short, so a missing circle fails the
    // comparison instead of reading past the end. The radius expected here is 28.905 mm.
    QVERIFY(std::abs(drawing.circles.value(0).radius - 1.138 * 25.4) <= 0.01);
    QVERIFY(std::abs(drawing.circles.value(1).radius - 0.6828 * 25.4) <= 0.01);
    const QString text = testsupport::pdfText(f.exportFile(w, "btnExportPdf", QStringLiteral("station.pdf")));
    for (const char* line : {"Station 151.2 in, 2.276 in", "Diameter: 2.276 in", "Wall: 0.455 in",
                             "Stave width: 0.943 in", "Stave thickness: 0.505 in", "Inner cut: 0.209 in"})
        QVERIFY2(text.contains(QLatin1String(line)), line);

    // The station stays chosen while the schedule still has it, and the
    // main window's changes do not replace it.
    QTest::keyClick(f.bar(Bar::hsbMastDiameter), Qt::Key_End);
    QCOMPARE(w->currentDocument().section.outerRadius, 1.138);
    // The shorter list still holds the tip, so the choice survives although the list was filled
    // anew.
    w->setStations(stations().mid(0, 1));
    QCOMPARE(source->currentIndex(), 1);
    // With the chosen station gone, the window falls back to the main window's section. Its radius
    // is 9 in by now, because the diameter was moved to its end while the station was on show.
    w->setStations({});
    QCOMPARE(source->count(), 1);
    QCOMPARE(source->currentText(), QStringLiteral("Main window"));
    QCOMPARE(w->currentDocument().section.outerRadius, 9.0);
}

// Closing the program and starting again shows the same paper, orientation
// and station, the station once the schedule offers it again.
void TemplateWindowTest::choicesAreRememberedBetweenRuns()
{
    // Gives the test its own settings, which both runs below share.
    testsupport::SettingsSandbox sandbox;
    {
        TemplateFixture f;
        TemplateWindow* w = f.open();
        w->setStations(stations());
        // End takes the last station, the base at index 2, so the choice cannot be mistaken for
        // the first station or for the main window.
        QTest::keyClick(f.in<QComboBox>(w, "cboTemplateSource"), Qt::Key_End);
        QTest::keyClick(f.in<QComboBox>(w, "cboPageSize"), Qt::Key_End);
        QTest::keyClick(f.in<QComboBox>(w, "cboOrientation"), Qt::Key_Down);
    }
    // The first fixture and its windows are gone at this point, so what the second run shows comes
    // from the stored settings.
    sandbox.restart();
    TemplateFixture f;
    TemplateWindow* w = f.open();
    QCOMPARE(f.in<QComboBox>(w, "cboPageSize")->currentText(), QStringLiteral("Tabloid"));
    QCOMPARE(f.in<QComboBox>(w, "cboOrientation")->currentText(), QStringLiteral("Landscape"));
    QCOMPARE(w->currentDocument().orientation, QPageLayout::Landscape);
    QCOMPARE(f.in<QComboBox>(w, "cboTemplateSource")->currentIndex(), 0);
    w->setStations(stations());
    QCOMPARE(f.in<QComboBox>(w, "cboTemplateSource")->currentIndex(), 2);
    QCOMPARE(w->currentDocument().section.label, stations().at(1).label);
    // Back to the main window's section: that is remembered too.
    QTest::keyClick(f.in<QComboBox>(w, "cboTemplateSource"), Qt::Key_Home);
    // The previous fixture is still alive here, so the choice has to be stored when it is made and
    // not only when the window closes.
    TemplateFixture again;
    TemplateWindow* next = again.open();
    next->setStations(stations());
    QCOMPARE(again.in<QComboBox>(next, "cboTemplateSource")->currentIndex(), 0);
}

// Tab walks the whole window with the real key and reaches every enabled
// control, the buttons too.
void TemplateWindowTest::tabReachesEveryControl()
{
    TemplateFixture f;
    f.window.show();
    TemplateWindow* w = f.open();
    // Tab moves the focus only within an active window, so the walk waits for the activation.
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QStringList order = testsupport::tabOrder(w, f.in<QWidget>(w, "cboTemplateSource"));
    qInfo("section template tab order: %s", qPrintable(order.join(QStringLiteral(", "))));
    // The expected stops are taken from the window itself, so a control added later is covered
    // without a change here.
    for (const QString& stop : testsupport::tabStops(w))
        QVERIFY2(order.contains(stop), qPrintable(stop));
    // The buttons are also asked for by name, so the test does not rest on tabStops listing them.
    for (const char* button : {"btnExportPdf", "btnExportSvg", "btnPrint"})
        QVERIFY2(order.contains(QLatin1String(button)), button);
}

// The stave schedule's stations, imported from a mast design, are the
// sources; the one chosen stays chosen when the units change and its entry
// is named in the new unit.
void TemplateWindowTest::scheduleStationStaysChosenAcrossAUnitSwitch()
{
    TemplateFixture f;
    f.window.show();
    f.choose("mnuStaveSchedule");
    auto* schedule = f.window.findChild<StaveScheduleWindow*>(QStringLiteral("frmStaveSchedule"));
    // The design is written to a file first and its path queued as the answer to the open dialog;
    // the import then runs within the click.
    f.services.queueOpen(
        f.write(QStringLiteral("design.mst"), brastow::mastFileBytes({216, 144, 0, 100, 0, 0, 0, 1, 3, 2})));
    QTest::mouseClick(testsupport::control<QPushButton>(schedule, "btnImportMast"), Qt::LeftButton);
    TemplateWindow* w = f.open();
    auto* source = f.in<QComboBox>(w, "cboTemplateSource");
    // The main window's entry and twelve stations.
    QCOMPARE(source->count(), 13);
    QCOMPARE(source->itemText(9), QStringLiteral("Station 151.2 in, 2.276 in"));
    source->setFocus();
    // Index 0 is the main window, so nine steps down reach the entry that was checked at index 9.
    for (int i = 0; i < 9; ++i)
        QTest::keyClick(source, Qt::Key_Down);
    const double radius = w->currentDocument().section.outerRadius;
    // The label shows the diameter rounded to three decimals, so the radius can agree with half of
    // it only roughly.
    QVERIFY(std::abs(radius - 2.276 / 2) < 0.001);
    // The schedule's row at 151.2 in: its wall, stave and cuts.
    const QStringList lines = tmpl::titleLines(w->currentDocument().section, w->currentDocument().unitFactor);
    for (const char* line : {"Diameter: 2.276 in", "Wall: 0.478 in", "Stave width: 0.943 in",
                             "Stave thickness: 0.528 in", "Inner cut: 0.219 in", "Outer uncut: 0.000 in"})
        QVERIFY2(lines.contains(QLatin1String(line)), line);

    QTest::mouseClick(f.metrics(), Qt::LeftButton);
    // The entry is named anew from the unrounded station: 151.2 in are 3840.48 mm, shown without
    // decimals, and 57.819 mm are 2.2763 in, more than the 2.276 of the label in inches.
    QCOMPARE(source->currentText(), QStringLiteral("Station 3840 mm, 57.819 mm"));
    // The station comes back from the cells in millimetres, to seven digits.
    QVERIFY(std::abs(w->currentDocument().section.outerRadius - radius) < 1e-5);
    // Back in inches the entry must have its first name again, so the way through millimetres may
    // not shift a shown digit.
    QTest::mouseClick(f.metrics(), Qt::LeftButton);
    QCOMPARE(source->currentText(), QStringLiteral("Station 151.2 in, 2.276 in"));
}

// In the asymmetrical layout a stave's inner face runs on across the next
// stave's square end; that face, as the exported drawing has it, is the
// width the main window shows, at every number of sections.
void TemplateWindowTest::drawnStaveWidthIsTheShownWidth()
{
    TemplateFixture f;
    TemplateWindow* w = f.open();
    QTest::mouseClick(f.option(Option::OptAsymmetricalLayout), Qt::LeftButton);
    platform::ScrollBar* sections = f.bar(Bar::hsbSections);
    // Home is the smallest number of sections, 5; the loop then moves on by one key press per turn
    // and checks the box first, so the two cannot get out of step.
    QTest::keyClick(sections, Qt::Key_Home);
    for (int n = 5; n <= 10; ++n) {
        QCOMPARE(f.text(Box::txtSections), QString::number(n));
        const SvgDrawing drawing = readSvg(f.exportFile(w, "btnExportSvg", QStringLiteral("sections-%1.svg").arg(n)));
        QVERIFY(drawing.circles.size() >= 2);
        // The inner corners lie on the inner circle, so the flat face between them is r * cos(pi /
        // n) from the centre. For 5 sections that is 15.24 * 0.809 = 12.33 mm. The radius is taken
        // from the drawing itself.
        const double innerFace = drawing.circles[1].radius * std::cos(Pi / n);
        // The faces of all sections lie at this same distance from the centre, and the longest run
        // among them is compared, in inches.
        const double drawn = longestRunAt(drawing.lines, drawing.circles[0].centre, innerFace) / 25.4;
        const double shown = f.text(Box::txtSectionWidth).toDouble();
        // Half the last shown decimal and the drawing's 0.01 mm.
        QVERIFY2(std::abs(drawn - shown) <= 0.0005 + 0.01 / 25.4,
                 qPrintable(QStringLiteral("%1 sections: drawn %2 in, shown %3 in").arg(n).arg(drawn).arg(shown)));
        const tmpl::TemplateDocument document = w->currentDocument();
        QVERIFY(tmpl::titleLines(document.section, document.unitFactor)
                    .contains(QStringLiteral("Stave width: ") + f.text(Box::txtSectionWidth) + QStringLiteral(" in")));
        QTest::keyClick(sections, Qt::Key_Right);
    }
}

void TemplateWindowTest::svgExportIsTheWholeSheetInMillimetres()
{
    TemplateFixture f;
    TemplateWindow* w = f.open();
    QTest::keyClick(f.bar(Bar::hsbMastDiameter), Qt::Key_End);
    const QByteArray svg = f.exportFile(w, "btnExportSvg", QStringLiteral("large.svg"));
    const SvgDrawing drawing = readSvg(svg);
    // The viewBox starts at the origin and has the sheet's size in millimetres; the equal width
    // below it makes the file true to scale.
    QCOMPARE(drawing.viewBox, QRectF(QPointF(0, 0), w->sheet().layout().size));
    QCOMPARE(drawing.width, QString::number(drawing.viewBox.width()) + QStringLiteral("mm"));
    QVERIFY(std::abs(drawing.circles.value(0).radius - 9 * 25.4) <= 0.01);
    QVERIFY(drawing.viewBox.width() > 420); // larger than any one page offered
    // The SVG is the sheet in one piece, so it has no page labels.
    QVERIFY(!svg.contains("A1"));
}

void TemplateWindowTest::printsTheSamePagesAtFullSize()
{
    TemplateFixture f;
    TemplateWindow* w = f.open();
    QTest::keyClick(f.bar(Bar::hsbMastDiameter), Qt::Key_End);
    // The printer dialog is answered from a queue as well: true accepts it, false cancels it.
    f.services.queuePrinter(true);
    QTest::mouseClick(f.in<QPushButton>(w, "btnPrint"), Qt::LeftButton);
    QCOMPARE(f.services.documentJobs().size(), 1);
    const auto& job = f.services.documentJobs().first();
    QCOMPARE(job.pages, 6);
    // The job's PDF is examined just as an exported file would be, so page size and scale are
    // checked on what went to the printer.
    for (const QSizeF& size : pdfPageSizes(job.pdf))
        QCOMPARE(size, QSizeF(595, 842));
    int inchBars = 0, metricBars = 0;
    for (const QByteArray& content : pdfContentStreams(job.pdf)) {
        const QList<QLineF> segments = pdfSegments(content);
        inchBars += horizontalOfLength(segments, 72.0, 0.01).size();
        metricBars += horizontalOfLength(segments, 25.0 * PointsPerMm, 0.01).size();
    }
    QVERIFY(inchBars >= 1);
    QVERIFY(metricBars >= 1);

    // A cancelled dialog prints nothing; a failed print is told.
    f.services.queuePrinter(false);
    QTest::mouseClick(f.in<QPushButton>(w, "btnPrint"), Qt::LeftButton);
    // The count is still that of the first print.
    QCOMPARE(f.services.documentJobs().size(), 1);
    f.services.setPrintingFails(true);
    f.services.queuePrinter(true);
    QTest::mouseClick(f.in<QPushButton>(w, "btnPrint"), Qt::LeftButton);
    // One message in total: neither the successful print nor the cancelled dialog gave one.
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(f.services.messages().first().text, QStringLiteral("The template could not be printed."));
    QCOMPARE(f.services.messages().first().title, QStringLiteral("Export Error"));
}

void TemplateWindowTest::failedExportIsReportedAndCancelWritesNothing()
{
    TemplateFixture f;
    TemplateWindow* w = f.open();
    f.services.queueCancel();
    QTest::mouseClick(f.in<QPushButton>(w, "btnExportPdf"), Qt::LeftButton);
    // The folder is empty before the click, since this test writes its own file only afterwards,
    // so a partial or temporary file would be noticed.
    QVERIFY(QDir(f.dir.path()).isEmpty());
    QCOMPARE(f.services.saveDialogs().size(), 1);
    QCOMPARE(f.services.saveDialogs().first().defaultExt, QStringLiteral("pdf"));

    // An earlier file stays when the new one cannot be written.
    const QString earlier = f.write(QStringLiteral("kept.svg"), "earlier");
    f.services.queueSave(earlier);
    f.services.queueAnswer(platform::MessageResult::Yes); // replace it
    // The replacement path goes through kept.svg as if it were a folder. As that is a plain file,
    // nothing can be opened below it, and the export fails on each platform without changed
    // permissions.
    w->setSaveFileFactory([](const QString& path) {
        auto file = std::make_unique<QSaveFile>(path + QStringLiteral("/missing/folder"));
        return file;
    });
    QTest::mouseClick(f.in<QPushButton>(w, "btnExportSvg"), Qt::LeftButton);
    // First the overwrite question, then the error; a success message or a second error would
    // change the count.
    QCOMPARE(f.services.messages().size(), 2);
    QCOMPARE(f.services.messages().first().text, platform::ScriptedServices::overwriteQuestion(earlier));
    // Only the beginning is compared, because the text after the line break is the reason for the
    // failure, which can differ between systems.
    QVERIFY(f.services.messages().last().text.startsWith(
        QStringLiteral("Cannot save the file \"%1\".\n").arg(QDir::toNativeSeparators(earlier))));
    QCOMPARE(f.services.messages().last().title, QStringLiteral("Export Error"));
    // The old content has to survive even after the user agreed to replace it, so the file may not
    // be emptied or removed before the new one is complete.
    QCOMPARE(f.read(earlier), QByteArray("earlier"));
}

// One page at start-up, six laid out as they join for 18 in on A4. The
// preview paints white pages with black lines on them.
void TemplateWindowTest::previewShowsEveryPage()
{
    TemplateFixture f;
    TemplateWindow* w = f.open();
    auto* preview = f.in<TemplatePreview>(w, "templatePreview");
    // A fixed size makes the two pictures comparable; only the section changes between them.
    preview->resize(500, 560);
    QCOMPARE(preview->sheet()->pageCount(), 1);
    const QImage one = preview->grab().toImage();
    QTest::keyClick(f.bar(Bar::hsbMastDiameter), Qt::Key_End);
    QCOMPARE(preview->sheet()->pageCount(), 6);
    const QImage six = preview->grab().toImage();
    QVERIFY(one != six);
    // Counts the pixels darker than a grey of 160. Thin black lines are softened to grey at this
    // scale, so a test for pure black would miss many of them, while white paper at 255 stays out.
    auto dark = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += qGray(image.pixel(x, y)) < 160 ? 1 : 0;
        return count;
    };
    QVERIFY(dark(one) > 100);
    QVERIFY(dark(six) > 100);

    // A picture of the window is saved only when this variable names a file; nothing is checked on
    // it.
    const QByteArray shot = qgetenv("MAST_TEMPLATE_SCREENSHOT");
    if (!shot.isEmpty()) {
        QTest::keyClick(f.bar(Bar::hsbMastDiameter), Qt::Key_Home);
        w->resize(560, 700);
        w->grab().save(QString::fromLocal8Bit(shot));
    }
}

void TemplateWindowTest::previewRedrawnInPartsEqualsPagesDrawnWhole_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("stationDiameter"); // inch; 0 for the main window's 18 in
    QTest::newRow("18 in as it opens") << QSize(520, 560) << 0.0;
    QTest::newRow("wide") << QSize(900, 500) << 0.0;
    // 80 in are 2032 mm, more than the main window's bar allows, so the size comes from a station.
    QTest::newRow("small, 108 pages: drawn whole") << QSize(240, 240) << 80.0;
}

// A change of the section within the same pages redraws only each page's
// window of the sheet; after every kind of change the preview has the
// pixels of its pages drawn whole.
void TemplateWindowTest::previewRedrawnInPartsEqualsPagesDrawnWhole()
{
    QFETCH(QSize, size);
    QFETCH(double, stationDiameter);
    TemplateFixture f;
    TemplateWindow* w = f.open();
    auto* preview = f.in<TemplatePreview>(w, "templatePreview");
    preview->resize(size);
    f.bar(Bar::hsbMastDiameter)->setValue(144);
    // The diameter stays the same for a row and the sections and the wall vary, so the changes
    // fall within the same pages.
    const auto station = [stationDiameter](int sections, double wall) {
        tmpl::TemplateSection s;
        s.outerRadius = stationDiameter / 2;
        s.innerRadius = s.outerRadius - wall;
        s.sections = sections;
        s.label = QStringLiteral("Station 0.0 in, %1 in").arg(stationDiameter);
        s.height = 0.0;
        return s;
    };
    if (stationDiameter > 0) {
        w->setStations({station(12, 4)});
        // The station has to be chosen, or the preview would go on showing the main window's
        // section.
        f.in<QComboBox>(w, "cboTemplateSource")->setCurrentIndex(1);
    }
    const auto drawnWhole = [preview] {
        // The pixmap has the preview's size in device pixels and its ratio, so it matches what
        // grab() returns on a scaled screen as well.
        QPixmap whole(preview->size() * preview->devicePixelRatioF());
        whole.setDevicePixelRatio(preview->devicePixelRatioF());
        QPainter painter(&whole);
        preview->paintWhole(painter);
        // The painter has to let go of the pixmap before its content is read.
        painter.end();
        // Both pictures are brought to the same format without alpha, so only visible colours are
        // compared.
        return whole.toImage().convertToFormat(QImage::Format_RGB32);
    };
    // One setting changes per step. The steps build on each other without a fresh start, so a
    // remnant of an earlier partial drawing would still be there in a later comparison.
    const std::vector<std::pair<Bar, int>> steps{{Bar::hsbSections, 9},       {Bar::hsbSections, 10},
                                                 {Bar::hsbWallThickness, 30}, {Bar::hsbSections, 8},
                                                 {Bar::hsbMastDiameter, 150}, {Bar::hsbSections, 9}};
    for (const auto& [bar, value] : steps) {
        if (stationDiameter > 0)
            w->setStations({station(value % 20 + 6, bar == Bar::hsbWallThickness ? 5 : 4)});
        else
            f.bar(bar)->setValue(value);
        // With a single page there would be no page windows to redraw one by one.
        QVERIFY(preview->sheet()->pageCount() > 1);
        QCOMPARE(preview->grab().toImage().convertToFormat(QImage::Format_RGB32), drawnWhole());
    }
}

// As in the drawing test, the moc output is included behind this line because the test class is
// defined in a .cpp file.
MAST_TEST_MAIN(TemplateWindowTest)
#include "tst_template_window.moc"
