// Comma-separated exports and paginated reports.
#include "platform/report/Report.h"

#include "tests/support/PdfText.h"
#include "platform/ui/ScriptedServices.h"
#include "tests/support/TestMain.h"

#include <QPainter>
#include <QTest>

using platform::report::Report;

class ReportPagesTest : public QObject {
    Q_OBJECT
private slots:
    void csv_data();
    void csv();
    void reportText();
    void longTableContinuesWithItsHeader();
};

void ReportPagesTest::csv_data()
{
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("plain") << QStringList{"Height (in)", "Wall (in)"}
                           << QList<QStringList>{{"0.0", "0.754"}, {"36.0", "0.834"}}
                           << QByteArray("Height (in),Wall (in)\n0.0,0.754\n36.0,0.834\n");
    QTest::newRow("header alone") << QStringList{"a", "b"} << QList<QStringList>{} << QByteArray("a,b\n");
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
    bool drawn = false;
    report.addDrawing(40, [&drawn](QPainter& painter, const QRectF& area) {
        drawn = area.height() > 0;
        painter.drawRect(area);
    });
    report.addTable({QStringLiteral("Height (in)"), QStringLiteral("Solid unstayed (in)")},
                    {{QStringLiteral("0.0"), QStringLiteral("5.938")}, {QStringLiteral("36.0"), QStringLiteral("6.567")}});
    const QByteArray pdf = report.pdfBytes();
    QCOMPARE(platform::pdfPageCount(pdf), 1);
    QVERIFY(drawn);
    const QString text = testsupport::pdfText(pdf);
    for (const char* expected : {"Station Table", "Inputs", "Mast length", "360 in", "Page 1 of 1"})
        QVERIFY2(text.contains(QLatin1String(expected)), expected);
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
    QVERIFY2(pages >= 2, qPrintable(QString::number(pages)));
    const QString text = testsupport::pdfText(pdf);
    QCOMPARE(text.count(QStringLiteral("Diameter")), pages);
    QVERIFY(text.contains(QStringLiteral("Page %1 of %1").arg(pages)));
    QVERIFY(text.contains(QStringLiteral("149.0")));
}

MAST_TEST_MAIN(ReportPagesTest)
#include "tst_report_pages.moc"
