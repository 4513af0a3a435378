// The read-only plan table model fed by a row source: it writes only the
// rows a view asks for, tells the view which cells changed, and stays a
// sound model throughout.
#include "platform/ui/TextTableModel.h"
#include "tests/support/TestMain.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

#include <vector>

using platform::TextTableModel;

class TextTableModelTest : public QObject {
    Q_OBJECT
private slots:
    void writesOnlyTheRowsAskedFor();
    void changedShownRowsAreToldCellByCell();
    void manyChangedShownRowsAreToldAsOneRange();
    void rowsComeAndGo();
};

namespace {

// A table of `values`, one row each, counting the rows it writes.
struct Source {
    std::vector<int> values;
    mutable int written = 0;
    TextTableModel::RowTexts texts() const
    {
        return [this](int r) {
            ++written;
            return QStringList{QString::number(r), QString::number(values[static_cast<std::size_t>(r)])};
        };
    }
};

const QStringList Header{QStringLiteral("Row"), QStringLiteral("Value")};

} // namespace

void TextTableModelTest::writesOnlyTheRowsAskedFor()
{
    TextTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Source source{std::vector<int>(1000, 7)};
    const int askedBefore = source.written;
    model.setRows(Header, 1000, source.texts(), [](int) { return true; });
    QCOMPARE(model.rowCount(), 1000);
    source.written = askedBefore;
    QCOMPARE(model.data(model.index(500, 1), Qt::DisplayRole).toString(), QStringLiteral("7"));
    QCOMPARE(model.data(model.index(500, 0), Qt::DisplayRole).toString(), QStringLiteral("500"));
    QCOMPARE(source.written, 1);
    QCOMPARE(model.rows().size(), 1000);
    QCOMPARE(model.rows().at(999), QStringList({"999", "7"}));
}

// Shown rows that change are told cell by cell, only the cells whose text
// differs; rows no view has asked for are not told, and are written when
// they are asked for.
void TextTableModelTest::changedShownRowsAreToldCellByCell()
{
    TextTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Source source{{1, 2, 3, 4, 5}};
    model.setRows(Header, 5, source.texts(), [](int) { return true; });
    for (int r = 0; r < 3; ++r)
        QCOMPARE(model.data(model.index(r, 1), Qt::DisplayRole).toInt(), r + 1);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const std::vector<int> before = source.values;
    source.values[1] = 20;
    source.values[3] = 40;
    model.setRows(Header, 5, source.texts(), [&](int r) { return before[r] != source.values[r]; });
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(1, 1));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), model.index(1, 1));
    QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("20"));
    QCOMPARE(model.data(model.index(3, 1), Qt::DisplayRole).toString(), QStringLiteral("40"));
    QCOMPARE(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("3"));

    changes.clear();
    model.setRows(Header, 5, source.texts(), [](int) { return false; });
    QVERIFY(changes.isEmpty());
    // A row said to change whose texts stay the same is not told.
    model.setRows(Header, 5, source.texts(), [](int) { return true; });
    QVERIFY(changes.isEmpty());
}

// Past a screenful of shown rows changing at once they are told as one
// range and written again when asked for.
void TextTableModelTest::manyChangedShownRowsAreToldAsOneRange()
{
    TextTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Source source{std::vector<int>(200, 1)};
    model.setRows(Header, 200, source.texts(), [](int) { return true; });
    QCOMPARE(model.rows().size(), 200);
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    source.values = std::vector<int>(200, 2);
    source.written = 0;
    model.setRows(Header, 200, source.texts(), [](int) { return true; });
    QVERIFY(source.written <= 2); // the model tester reads the range's corners
    const int written = source.written;
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(0, 0));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), model.index(199, 1));
    QCOMPARE(model.data(model.index(150, 1), Qt::DisplayRole).toString(), QStringLiteral("2"));
    QCOMPARE(source.written, written + 1);
}

void TextTableModelTest::rowsComeAndGo()
{
    TextTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Source source{{1, 2, 3}};
    model.setRows(Header, 3, source.texts(), [](int) { return true; });
    source.values = {1, 2, 3, 4, 5, 6};
    model.setRows(Header, 6, source.texts(), [](int) { return false; });
    QCOMPARE(model.rows().at(5), QStringList({"5", "6"}));
    source.values = {9};
    model.setRows(Header, 1, source.texts(), [](int) { return true; });
    QCOMPARE(model.rows(), QList<QStringList>({{"0", "9"}}));
    // Texts given whole replace the row source.
    model.setTexts(Header, {{"a", "b"}, {"c", "d"}});
    QCOMPARE(model.rows(), QList<QStringList>({{"a", "b"}, {"c", "d"}}));
}

MAST_TEST_MAIN(TextTableModelTest)
#include "tst_ui_text_table_model.moc"
