// The stave schedule's taper as an editable model: what an edit stores, how
// it is checked and marked, and a switch of units, under the model tester.
#include "korvane/ui/TaperModel.h"

#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using korvane::TaperModel;

class TaperModelTest : public QObject {
    Q_OBJECT
private slots:
    void editsAreCheckedAndMarked_data();
    void editsAreCheckedAndMarked();
    void heightsOutOfOrderAreMarkedNotSorted();
    void unitSwitchRewritesOnlyNumbers();
    void rowsAddedAndRemoved();
    void typedRowsComeBackExactly();
    void theTaperHoldsAtMostATaperFile();
    void valuesAreCellsOfPlainDecimals_data();
    void valuesAreCellsOfPlainDecimals();
};

// What typedRows() keeps, set again in a later run, shows every cell exactly
// as typed in its own unit after any number of switches, a row typed in two
// units included.
void TaperModelTest::typedRowsComeBackExactly()
{
    TaperModel model;
    model.setStations({{0, 2.0}, {100, 1.5}});
    QVERIFY(model.setData(model.index(0, 1), QStringLiteral("2.123456789")));
    model.setMetric(true);
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("38.1234567")));
    QVERIFY(model.setData(model.index(1, 0), QStringLiteral("two")));
    const auto cells = [](const TaperModel& m) {
        QStringList texts;
        for (int r = 0; r < m.rowCount(); ++r)
            texts << m.index(r, 0).data(Qt::EditRole).toString() << m.index(r, 1).data(Qt::EditRole).toString();
        return texts;
    };
    const QList<QStringList> kept = model.typedRows();
    QCOMPARE(kept, (QList<QStringList>{{"0", "2.123456789", "in"}, {"two", "38.1234567", "mm"}}));
    const QStringList inMillimetres = cells(model);
    model.setMetric(false);
    const QStringList inInches = cells(model);

    TaperModel later;
    later.setTypedRows(kept);
    QCOMPARE(later.typedRows(), kept);
    for (int i = 0; i < 10; ++i) {
        QCOMPARE(cells(later), inInches);
        later.setMetric(true);
        QCOMPARE(cells(later), inMillimetres);
        later.setMetric(false);
    }
    QCOMPARE(later.index(0, 1).data(Qt::EditRole).toString(), QStringLiteral("2.123456789"));
    later.setMetric(true);
    QCOMPARE(later.index(1, 1).data(Qt::EditRole).toString(), QStringLiteral("38.1234567"));

    // A row whose cells were typed in different units keeps both.
    later.setMetric(false);
    QVERIFY(later.setData(later.index(1, 0), QStringLiteral("120.5")));
    QCOMPARE(later.typedRows().constLast(), (QStringList{"120.5", "38.1234567", "in", "mm"}));
    TaperModel third;
    third.setTypedRows(later.typedRows());
    QCOMPARE(third.typedRows(), later.typedRows());
    third.setTypedRows({{"1", "2", "ft"}, {"1", "2"}, {"1", "2", "in", "mm", "in"}, {"3", "4", "in"}});
    QCOMPARE(third.typedRows(), (QList<QStringList>{{"3", "4", "in"}}));
}

// As many stations as a taper file holds and no more, however they come.
void TaperModelTest::theTaperHoldsAtMostATaperFile()
{
    TaperModel model;
    std::vector<korvane::schedule::Station> many;
    for (int i = 0; i < 1500; ++i)
        many.push_back({double(i), 2.0});
    model.setStations(many);
    QCOMPARE(model.rowCount(), 1000);
    QVERIFY(model.isFull());
    QVERIFY(!model.appendStation({2000, 1.0}));
    QCOMPARE(model.rowCount(), 1000);
    QList<QStringList> typed(1001, QStringList{"1", "2", "in"});
    model.setTypedRows(typed);
    QCOMPARE(model.rowCount(), 1000);
    model.setValues(std::vector<std::pair<double, double>>(1001, {1.0, 2.0}));
    QCOMPARE(model.rowCount(), 1000);
    QVERIFY(model.removeRows(999, 1));
    QVERIFY(!model.isFull());
    QVERIFY(model.appendStation({2000, 1.0}));
}

// Values opened from a file become cells of plain decimals, never an
// exponent: a tiny or a huge number reads as the number it is, shows at the
// table's decimals and is marked as outside the bounds, not as "not a number".
void TaperModelTest::valuesAreCellsOfPlainDecimals_data()
{
    QTest::addColumn<double>("diameter");
    QTest::addColumn<double>("height");
    QTest::addColumn<QString>("shownDiameter");
    QTest::addColumn<QString>("reason");
    QTest::newRow("tiny diameter") << 0.0000001 << 240.0 << "0.000"
                                   << "the diameter is below 0.001 in";
    QTest::newRow("huge diameter") << 1e21 << 240.0 << QString("1" + QString(21, '0') + ".000")
                                   << "the diameter is above 36 in";
    QTest::newRow("huge height") << 2.0 << 1e308 << "2.000"
                                 << "the height is above 10000 in";
}
void TaperModelTest::valuesAreCellsOfPlainDecimals()
{
    QFETCH(double, diameter);
    QFETCH(double, height);
    QFETCH(QString, shownDiameter);
    QFETCH(QString, reason);
    TaperModel model;
    model.setValues({{0, 2.0}, {height, diameter}});
    const QString heightCell = model.index(1, 0).data(Qt::EditRole).toString();
    const QString diameterCell = model.index(1, 1).data(Qt::EditRole).toString();
    QVERIFY2(!heightCell.contains(u'e') && !diameterCell.contains(u'e'), qPrintable(heightCell + " " + diameterCell));
    QCOMPARE(korvane::schedule::plainDecimal(heightCell), std::optional<double>(height));
    QCOMPARE(korvane::schedule::plainDecimal(diameterCell), std::optional<double>(diameter));
    QCOMPARE(model.index(1, 1).data().toString(), shownDiameter);
    QVERIFY(!model.index(1, 0).data().toString().contains(u'e'));
    const int column = height > 1e6 ? 0 : 1;
    QCOMPARE(model.index(1, column).data(Qt::ToolTipRole).toString(), reason);
    // What Save Taper writes: every row whose cells read as numbers.
    QCOMPARE(model.values().size(), std::size_t(2));
}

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
    QTest::newRow("height not a number") << 0 << "abc"
                                         << "the height is not a number";
    QTest::newRow("negative height") << 0 << "-5"
                                     << "the height is negative";
    QTest::newRow("height taken") << 0 << "0"
                                  << "";
    QTest::newRow("height with an exponent") << 0 << "1e1"
                                             << "the height is not a number";
    QTest::newRow("diameter with an exponent") << 1 << "1.5e0"
                                               << "the diameter is not a number";
    QTest::newRow("diameter not above 0") << 1 << "0"
                                          << "the diameter must be above 0";
    QTest::newRow("diameter above the largest") << 1 << "40"
                                                << "the diameter is above 36 in";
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
