// The strength check's printed report: a real PDF whose text holds the
// inputs, the wood values and their source, every figure of the worked
// example, both tables, the warnings and the fixed line.
#include "StrengthFixture.h"

#include "plan/strength/StrengthReport.h"

#include "tests/support/PdfText.h"
#include "tests/support/ReportLayout.h"
#include "tests/support/TestMain.h"

#include <QRegularExpression>
#include <QTest>

using namespace mastplan;
using namespace strengthtest;

namespace {

// Both tests pass this one value to the inputs, the texts and the report. The strings they look
// for carry its units (in, lb, psi, ft·lbf), so a change here changes nearly every expected line.
const TextUnits Imperial = brastowUnits(false);

// The report's text with runs of blanks made one, so a table row reads as
// its cells separated by single blanks.
QString reportText(const platform::report::Report& report)
{
    const QByteArray pdf = report.pdfBytes();
    // Bytes that are no PDF give an empty text, which no expected string can match, so a broken
    // report fails in the caller.
    if (!pdf.startsWith("%PDF-"))
        return {};
    // Only blanks and tabs are merged. Line breaks stay, so each expected string has to lie on a
    // single line of the extracted text.
    return testsupport::pdfText(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
}

} // namespace

class PlanStrengthReportTest : public QObject {
    Q_OBJECT
private slots:
    void workedExample();
    void notSetInputs();
};

// Follows one set of inputs from the check through the texts to the printed page. The figures hang
// together: 1543 lb × 9.0 in / 12 is 1157 ft·lbf, which on a solid 3.500 in section gives 32 M /
// (π d³) = 3298 psi, and 7480 / 3298 is the 2.27 in the same row.
void PlanStrengthReportTest::workedExample()
{
    const MastSet set = brastowMasts({});
    const StrengthInputs inputs = shownInputs({1543, 9.0, 16.0, 24.0, 54.0, 232.0, 24.0, 120.0, 240.0}, Imperial);
    const StrengthTexts texts = strengthTexts(set, checkStrength(set, inputs), Imperial);
    const platform::report::Report report =
        strengthReport({{QStringLiteral("Sail area (sq ft)"), QStringLiteral("100")}}, inputs, Imperial, texts);
    const QString text = reportText(report);
    QVERIFY(!text.isEmpty());
    // The stayed figures agree as well: 1606 / 1.85 is about 868 lbf, 1173 / 868 is 1.35, which is
    // under 2.0 and so brings the warning, and 2.0 / 1.85 is 1.08. The row at 240.0 has no moment
    // and no stress, so its last two cells are dashes. The first string not found ends the test
    // and prints the whole text.
    for (const QString& expected :
         {QStringLiteral("Strength Check"),
          QStringLiteral("Sail area (sq ft) 100"),
          QStringLiteral("Displacement (lb) 1543"),
          QStringLiteral("Largest GZ (in) 16.0"),
          QStringLiteral("Stepping Stepped on deck"),
          QStringLiteral("Modulus of rupture 7480 psi"),
          QStringLiteral("Basis 5 % exclusion strength, mean stiffness"),
          QStringLiteral("Table 5-6"),
          QStringLiteral("FPL-GTR-190"),
          QStringLiteral("Table 5-3a: clear wood at 12 % moisture"),
          QStringLiteral("Righting moment at 30° (ft·lbf) 1157"),
          QStringLiteral("Solid unstayed mast: stress at 30° (psi) 3298"),
          QStringLiteral("Solid unstayed mast: deflection at the masthead (in) 11.42"),
          QStringLiteral("24.0 3.500 1157 3298 2.27 1.28"),
          QStringLiteral("Mast compression with the stays (× 1.85) (lbf) 1606"),
          QStringLiteral("Fore-and-aft support is not checked"),
          QStringLiteral("The panels' target of 2.0 is against the shroud compression: 1.08"),
          QStringLiteral("240.0 2.100 0 0 – –"),
          QStringLiteral("Critical load (lbf)"),
          QStringLiteral("Hollow stayed 120.0 240.0 1173 1.35"),
          QStringLiteral("The hollow stayed mast's weakest panel has a safety factor below 2.0."),
          QStringLiteral("Below the partners the mast is held and not checked."),
          QStringLiteral("A check against published rules of thumb for clear, straight-grained wood."),
          QStringLiteral("Have a mast for a real boat reviewed by a designer.")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n---\n") + text));
    // The text search above can't tell where things stand on the page, so the layout is read
    // separately from the PDF bytes, given the title, the section headings and some of the row
    // labels.
    const testsupport::ReportLayout layout = testsupport::readReportLayout(
        report.pdfBytes(),
        {windowTitle(),
         {"Design", "Boat and rig", "Wood", "Results", "Bending along the unstayed mast",
          "Buckling of the stayed panels", "Warnings"},
         {"Sail area (sq ft)", "Displacement (lb)", "Largest GZ (in)", "Stepping", "Modulus of rupture",
          "Righting moment at 30° (ft·lbf)", "Solid unstayed mast: stress at 30° (psi)",
          "Solid unstayed mast: deflection at the masthead (in)"}});
    QVERIFY2(layout.faults.isEmpty(), qPrintable(layout.faults.join(QLatin1Char('\n'))));
}

void PlanStrengthReportTest::notSetInputs()
{
    const MastSet set = brastowMasts({});
    // Zero stands for an input left empty. Each prints in its own way: "not set" for the
    // displacement and the chainplate offset, "estimate" for the largest GZ and "none" for the
    // spreaders.
    const StrengthInputs inputs = shownInputs({0, 0, 0, 24.0, 54.0, 232.0, 0, 0, 240.0}, Imperial);
    const StrengthTexts texts = strengthTexts(set, checkStrength(set, inputs), Imperial);
    const QString text = reportText(strengthReport({}, inputs, Imperial, texts));
    for (const QString& expected :
         {QStringLiteral("Displacement (lb) not set"), QStringLiteral("Largest GZ (in) estimate"),
          QStringLiteral("Spreaders (in) none"), QStringLiteral("Chainplate offset (in) not set"),
          QStringLiteral("Enter the boat's displacement and its righting arm at 30° of heel.")})
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral("\n---\n") + text));
}

MAST_TEST_MAIN(PlanStrengthReportTest)
#include "tst_plan_strength_report.moc"
