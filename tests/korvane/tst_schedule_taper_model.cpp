// The stave schedule's taper as an editable model: what an edit stores, how
// it is checked and marked, and a switch of units, under the model tester.
#include "korvane/ui/TaperModel.h"

#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using korvane::TaperModel;

// The tests drive the model through setData, as a table's editor would, then read back the text
// the cell keeps, the mark on it and the stations that check() passes on. Bad text is stored and
// judged afterwards, so an accepted edit and a usable row are separate questions. Each test builds
// its own model, so no state crosses from one to the next.
class TaperModelTest : public QObject {
    Q_OBJECT
private slots:
    void editsAreCheckedAndMarked_data();
    void editsAreCheckedAndMarked();
    void heightsOutOfOrderAreMarkedNotSorted();
    void unitSwitchRewritesOnlyNumbers();
    void rowsAddedAndRemoved();
};

// A height typed below the one above it marks the lower row; the table keeps
// its order and the schedule takes the stations that rise.
void TaperModelTest::heightsOutOfOrderAreMarkedNotSorted()
{
    TaperModel model;
    model.setStations({{0, 2.0}, {100, 1.5}, {200, 1.0}});
    QVERIFY(model.setData(model.index(1, 0), QStringLiteral("250")));
    QCOMPARE(model.index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("250"));
    QCOMPARE(model.index(2, 0).data(Qt::EditRole).toString(), QStringLiteral("200"));
    QVERIFY(!model.index(1, 0).data(Qt::BackgroundRole).isValid());
    // Rows are compared downwards: 250 rises from 0 and stays clean, while the untouched 200 below
    // it no longer rises and takes the mark.
    QVERIFY(model.index(2, 0).data(Qt::BackgroundRole).isValid());
    QCOMPARE(model.index(2, 0).data(Qt::ToolTipRole).toString(), QStringLiteral("heights must rise from the foot"));
    QCOMPARE(model.check().stations, (std::vector<korvane::schedule::Station>{{0, 2.0}, {250, 1.5}}));
    // The status counts rows from 1, so index 2 reads as Row 3.
    QCOMPARE(model.check().status, QStringLiteral("Row 3: heights must rise from the foot."));
}

void TaperModelTest::editsAreCheckedAndMarked_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("height not a number") << 0 << "abc" << "the height is not a number";
    QTest::newRow("negative height") << 0 << "-5" << "the height is negative";
    // The row above already stands at 0. The empty reason skips the comparison of the tool tip;
    // the mark, the count and the status are still checked.
    QTest::newRow("height taken") << 0 << "0" << "";
    // A general number parser would read 1e1 as 10, so this row pins that exponents are refused.
    QTest::newRow("height with an exponent") << 0 << "1e1" << "the height is not a number";
    QTest::newRow("diameter with an exponent") << 1 << "1.5e0" << "the diameter is not a number";
    QTest::newRow("diameter not above 0") << 1 << "0" << "the diameter must be above 0";
    QTest::newRow("diameter above the largest") << 1 << "40" << "the diameter is above 36 in";
}

void TaperModelTest::editsAreCheckedAndMarked()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    TaperModel model;
    // The tester is attached before the stations are set, so it watches the filling of the table
    // as well as the edits.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setStations({{0, 2.0}, {100, 1.5}, {200, 1.0}});
    QCOMPARE(model.check().stations.size(), std::size_t(3));
    // The spy starts after setStations, so its count covers the typed edits alone.
    QSignalSpy edited(&model, &TaperModel::edited);

    // This index is used again after each edit, which holds only while setData leaves the rows
    // where they are.
    const QModelIndex cell = model.index(1, column);
    QVERIFY(model.flags(cell) & Qt::ItemIsEditable);
    // True even for text that will not do: the edit is taken, and check() judges it.
    QVERIFY(model.setData(cell, text));
    QCOMPARE(edited.size(), 1);
    // The cell keeps what was typed; the row is left out and marked.
    QCOMPARE(cell.data(Qt::EditRole).toString(), text);
    QCOMPARE(model.check().stations.size(), std::size_t(2));
    QVERIFY(cell.data(Qt::BackgroundRole).isValid());
    if (!reason.isEmpty())
        QCOMPARE(cell.data(Qt::ToolTipRole).toString(), reason);
    QVERIFY(!model.check().status.isEmpty());

    // The same text again is no edit; a good value clears the mark.
    QVERIFY(model.setData(cell, text));
    QCOMPARE(edited.size(), 1);
    // Puts back the station's first value, 100 or 1.5 by column, so three stations count again.
    QVERIFY(model.setData(cell, column == 0 ? QStringLiteral("100") : QStringLiteral("1.5")));
    QVERIFY(!cell.data(Qt::BackgroundRole).isValid());
    QVERIFY(!cell.data(Qt::ToolTipRole).isValid());
    QCOMPARE(model.check().stations.size(), std::size_t(3));
    QVERIFY(model.check().status.isEmpty());
}

void TaperModelTest::unitSwitchRewritesOnlyNumbers()
{
    TaperModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setStations({{0, 2.0}, {100, 1.5}});
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("wide")));
    model.setMetric(true);
    // 100 in times 25.4 is 2540 mm, shown without a leftover fraction.
    QCOMPARE(model.index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("2540"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("wide"));
    QCOMPARE(model.index(0, 1).data(Qt::ToolTipRole).toString(), QStringLiteral("the diameter is not a number"));
    model.setMetric(false);
    QCOMPARE(model.index(1, 0).data(Qt::EditRole).toString(), QStringLiteral("100"));
}

void TaperModelTest::rowsAddedAndRemoved()
{
    TaperModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(!model.topStation());
    model.setStations({{0, 2.0}, {100, 1.5}});
    // Row 0 now stands at 300 above row 1's 100, so the highest station is not the last row.
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("300")));
    // The highest row that reads as numbers, usable or not.
    QCOMPARE(model.topStation()->height, 300.0);
    model.appendStation({312, 2.0});
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.index(2, 0).data(Qt::EditRole).toString(), QStringLiteral("312"));
    // Three rows end at index 2, so a removal starting at 3 is refused.
    QVERIFY(!model.removeRows(3, 1));
    QVERIFY(model.removeRows(0, 2));
    QCOMPARE(model.rowCount(), 1);
    // The station left, 312 with 2.0, is good in itself, but one station is not enough and check()
    // passes on none.
    QVERIFY(model.check().stations.empty());
}

MAST_TEST_MAIN(TaperModelTest)
#include "tst_schedule_taper_model.moc"
