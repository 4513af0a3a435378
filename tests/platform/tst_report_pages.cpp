// Comma-separated exports and paginated reports.
#include "platform/report/Report.h"

#include "tests/support/PdfText.h"
#include "platform/ui/ScriptedServices.h"
#include "tests/support/ReportLayout.h"
#include "tests/support/TestMain.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTest>

using platform::report::Report;

namespace {

// Labels and values count from 1: "Board" with a count of 2 gives "Board 1" with "1.0 in" and
// "Board 2" with "2.0 in". The number keeps the labels within one block apart, so the text read
// back from a report can be matched line by line. A count of 0 gives an empty block.
Report::Fields numberedFields(const QString& label, int count)
{
    Report::Fields fields;
    for (int i = 1; i <= count; ++i)
        fields.append({QStringLiteral("%1 %2").arg(label).arg(i), QStringLiteral("%1.0 in").arg(i)});
    return fields;
}

// Keeps the labels in their order and drops the values; pageLayout passes the result to the layout
// reader as the texts to look for.
QStringList labelsOf(const Report::Fields& fields)
{
    QStringList labels;
    for (const auto& [label, value] : fields)
        labels << label;
    return labels;
}

} // namespace

// Qt Test runs a slot ending in _data first and then its partner once for each row it added, so
// the column names and types in the two must agree.
class ReportPagesTest : public QObject {
    Q_OBJECT
private slots:
    void csv_data();
    void csv();
    void reportText();
    void longTableContinuesWithItsHeader();
    void pageLayout_data();
    void pageLayout();
};

void ReportPagesTest::csv_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("bytes");
    // Every line ends in a newline, the last one too.
    QTest::newRow("plain") << QStringList{"Height (in)", "Wall (in)"}
                           << QList<QStringList>{{"0.0", "0.754"}, {"36.0", "0.834"}}
                           << QByteArray("Height (in),Wall (in)\n0.0,0.754\n36.0,0.834\n");
    QTest::newRow("header alone") << QStringList{"a", "b"} << QList<QStringList>{} << QByteArray("a,b\n");
    // A comma or a quote puts the cell in quotes, and a quote inside is doubled. Ø alone needs no
    // quotes; it is written as its two UTF-8 bytes, c3 98. The blank after \x98 ends the escape,
    // which would otherwise take in following hex digits.
    QTest::newRow("comma, quote and non-ASCII quoted")
        << QStringList{"Note"} << QList<QStringList>{{"wall over 25 %, thick"}, {"say \"solid\""}, {"Ø 5 mm"}}
        << QByteArray("Note\n\"wall over 25 %, thick\"\n\"say \"\"solid\"\"\"\n\xc3\x98 5 mm\n");
}

void ReportPagesTest::csv()
{
    QFETCH(QStringList, header);
    QFETCH(QList<QStringList>, rows);
    QFETCH(QByteArray, bytes);
    QCOMPARE(platform::report::csvBytes(header, rows), bytes);
}

void ReportPagesTest::reportText()
{
    Report report(QStringLiteral("Station Table"));
    report.addHeading(QStringLiteral("Inputs"));
    report.addFields({{QStringLiteral("Mast length"), QStringLiteral("360 in")}});
    // Set by the drawing callback through a reference, so it must outlive the pdfBytes call; it
    // shows that the callback ran and was given an area with some height.
    bool drawn = false;
    report.addDrawing(40, [&drawn](QPainter& painter, const QRectF& area) {
        drawn = area.height() > 0;
        painter.drawRect(area);
    });
    report.addTable(
        {QStringLiteral("Height (in)"), QStringLiteral("Solid unstayed (in)")},
        {{QStringLiteral("0.0"), QStringLiteral("5.938")}, {QStringLiteral("36.0"), QStringLiteral("6.567")}});
    const QByteArray pdf = report.pdfBytes();
    QCOMPARE(platform::pdfPageCount(pdf), 1);
    QVERIFY(drawn);
    const QString text = testsupport::pdfText(pdf);
    for (const char* expected : {"Station Table", "Inputs", "Mast length", "360 in", "Page 1 of 1"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
    // The cells are separate pieces of text in the PDF, so any white space may lie between them,
    // but nothing else: 6.567 must directly follow its own height.
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("36\\.0\\s+6\\.567"))));
}

void ReportPagesTest::longTableContinuesWithItsHeader()
{
    QList<QStringList> rows;
    for (int i = 0; i < 150; ++i)
        rows.append({QString::number(i) + QStringLiteral(".0"), QStringLiteral("1.000")});
    Report report(QStringLiteral("Long"));
    report.addTable({QStringLiteral("Height"), QStringLiteral("Diameter")}, rows);
    const QByteArray pdf = report.pdfBytes();
    const int pages = platform::pdfPageCount(pdf);
    // With a single page the header count below would prove nothing about continuation.
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    const QString text = testsupport::pdfText(pdf);
    // Neither the title nor the rows contain this word, so each find is one printed header: as
    // many finds as pages.
    QCOMPARE(text.count(QStringLiteral("Diameter")), pages);
    // arg fills both %1 places with the same number, so with 3 pages this looks for "Page 3 of 3",
    // the last page's footer.
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    // The last of the 150 rows, counted from 0, so a table cut short would fail here.
    QVERIFY(text.contains(QStringLiteral("149.0")));
}

void ReportPagesTest::pageLayout_data()
{
    QTest::addColumn<int>("tableRows");
    QTest::addColumn<int>("cuttingLines");
    QTest::newRow("table over pages") << 150 << 6;
    QTest::newRow("short table") << 2 << 6;
    // The other rows have 6 cutting lines, which must stay together; 80 lines cannot fit on one
    // page and have to be split.
    QTest::newRow("fields longer than a page") << 2 << 80;
}

// Every place the blocks can fall on a page: the first block grows line by
// line, so each heading in turn lands at the foot of the first page. The
// title heads every page, no heading is left at a page's foot, labels stand
// apart from their values and a fields block that fits a page stays whole.
void ReportPagesTest::pageLayout()
{
    QFETCH(int, tableRows);
    QFETCH(int, cuttingLines);
    QList<QStringList> rows;
    for (int i = 0; i < tableRows; ++i)
        rows.append({QStringLiteral("%1.0").arg(i * 3), QStringLiteral("1.423")});
    const Report::Fields cutting = numberedFields(QStringLiteral("Board"), cuttingLines);
    const QStringList headings{QStringLiteral("Design"), QStringLiteral("Profile"), QStringLiteral("Taper"),
                               QStringLiteral("Cutting list")};
    const QString title = QStringLiteral("Stave Schedule");
    // Larger than a real gap, so the first layout replaces it.
    double smallestGap = 1e9;
    // Each of the 25 lengths moves all later blocks down by one more line, which tries the page
    // break at a different place each time.
    for (int lead = 40; lead <= 64; ++lead) {
        const Report::Fields design = numberedFields(QStringLiteral("Station of the design"), lead);
        Report report(title);
        report.addHeading(headings[0]);
        report.addFields(design);
        report.addHeading(headings[1]);
        // A drawing with a word at its foot, so the text read back shows where it ends.
        report.addDrawing(30, [](QPainter& painter, const QRectF& area) {
            painter.drawRect(area);
            painter.drawText(area, Qt::AlignBottom | Qt::AlignHCenter, QStringLiteral("outline"));
        });
        report.addHeading(headings[2]);
        report.addTable({QStringLiteral("Height (in)"), QStringLiteral("Diameter (in)")}, rows);
        report.addHeading(headings[3]);
        report.addFields(cutting);
        const QByteArray pdf = report.pdfBytes();
        const testsupport::ReportLayout layout =
            testsupport::readReportLayout(pdf, {title, headings, labelsOf(design) + labelsOf(cutting)});
        // The message starts with the lead length, as a fault may appear at just one of them.
        QVERIFY2(layout.faults.isEmpty(),
                 qPrintable(QStringLiteral("%1 lines: ").arg(lead) + layout.faults.join(QLatin1Char('\n'))));
        QCOMPARE(layout.pages, platform::pdfPageCount(pdf));
        smallestGap = std::min(smallestGap, layout.smallestLabelGap);
        // The blank after the word limits the search to the numbered labels of the cutting list.
        const QList<int> cuttingPages = testsupport::pagesOf(pdf, QStringLiteral("Board "));
        // The heading must be on the page where its first lines are, also when the block is split.
        QCOMPARE(testsupport::pagesOf(pdf, headings[3]).first(), cuttingPages.first());
        // Holds for the rows with 6 lines and leaves out the one with 80.
        if (cuttingLines < 50)
            QCOMPARE(cuttingPages.size(), 1);
    }
    qInfo("smallest gap between a label and its value: %.2f pt", smallestGap);
}

MAST_TEST_MAIN(ReportPagesTest)
#include "tst_report_pages.moc"
