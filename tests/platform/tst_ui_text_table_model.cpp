// The read-only plan table model fed by a row source: it writes only the
// rows a view asks for, tells the view which rows changed, and stays a sound
// model throughout.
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
    void changedRowsAreToldAsOneRangeAndWrittenAgain();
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

void TextTableModelTest::changedRowsAreToldAsOneRangeAndWrittenAgain()
{
    TextTableModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    Source source{{1, 2, 3, 4, 5}};
    model.setRows(Header, 5, source.texts(), [](int) { return true; });
    QCOMPARE(model.rows().at(1).at(1), QStringLiteral("2"));
    QSignalSpy changes(&model, &QAbstractItemModel::dataChanged);
    const std::vector<int> before = source.values;
    source.values[1] = 20;
    source.values[3] = 40;
    model.setRows(Header, 5, source.texts(), [&](int r) { return before[r] != source.values[r]; });
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.at(0).at(0).toModelIndex(), model.index(1, 0));
    QCOMPARE(changes.at(0).at(1).toModelIndex(), model.index(3, 1));
    QCOMPARE(model.data(model.index(1, 1), Qt::DisplayRole).toString(), QStringLiteral("20"));
    QCOMPARE(model.data(model.index(3, 1), Qt::DisplayRole).toString(), QStringLiteral("40"));
    QCOMPARE(model.data(model.index(2, 1), Qt::DisplayRole).toString(), QStringLiteral("3"));

    changes.clear();
    model.setRows(Header, 5, source.texts(), [](int) { return false; });
    QVERIFY(changes.isEmpty());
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
