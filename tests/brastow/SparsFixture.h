#pragma once

#include "WindowFixture.h"

#include "brastow/spars/SparInputs.h"
#include "platform/ui/CheckBox.h"
#include "tests/support/Controls.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWidget>

namespace brastow::test {

// One spar as a test enters it: the list cells by their items' texts, the
// length and the wall as typed in the units shown.
struct SparEntry {
    QString kind;
    QString length;
    QString rule;
    QString construction;
    QString wall;
};

// The spars window opened from the Plan menu of the fixture's mast window,
// and what its tables show, read off their views; cells are typed as a user
// types them, or set through the model as a paste sets them.
struct SparsView {
    explicit SparsView(WindowFixture& fixture) : f(fixture)
    {
        f.choose("mnuSpars");
        window = testsupport::control<QWidget>(&f.window, "frmSpars");
        if (!window)
            return;
        window->resize(1100, 760);
        table = control<QTableView>("tblSpars");
        stations = control<QTableView>("tblSparStations");
        new QAbstractItemModelTester(table->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, window);
        new QAbstractItemModelTester(stations->model(), QAbstractItemModelTester::FailureReportingMode::QtTest, window);
        // Keys go where the focus is, as on a desktop.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    template <class T>
    T* control(const char* name) const
    {
        return testsupport::control<T>(window, name);
    }
    QAbstractItemModel* model() const { return table->model(); }
    QModelIndex cell(int row, spars::SparColumn column) const { return model()->index(row, int(column)); }
    QString text(int row, spars::SparColumn column) const { return cell(row, column).data().toString(); }
    QStringList row(int r) const
    {
        QStringList texts;
        for (int c = 0; c < model()->columnCount(); ++c)
            texts << model()->index(r, c).data().toString();
        return texts;
    }
    QList<QStringList> rows() const
    {
        QList<QStringList> all;
        for (int r = 0; r < model()->rowCount(); ++r)
            all << row(r);
        return all;
    }
    // The three results: largest diameter, weight, centre of gravity.
    QStringList results(int r) const { return row(r).mid(int(spars::SparColumn::Diameter)); }
    QStringList header() const
    {
        QStringList texts;
        for (int c = 0; c < model()->columnCount(); ++c)
            texts << model()->headerData(c, Qt::Horizontal).toString();
        return texts;
    }
    QList<QStringList> stationRows() const
    {
        QList<QStringList> all;
        const QAbstractItemModel* m = stations->model();
        for (int r = 0; r < m->rowCount(); ++r) {
            QStringList texts;
            for (int c = 0; c < m->columnCount(); ++c)
                texts << m->index(r, c).data().toString();
            all << texts;
        }
        return all;
    }
    // The station rows of the rule's published points, "name=position=diameter".
    QStringList publishedStations() const
    {
        QStringList texts;
        for (const QStringList& r : stationRows()) {
            if (!r[0].isEmpty())
                texts << r[0] + QLatin1Char('=') + r[2] + QLatin1Char('=') + r[3];
        }
        return texts;
    }

    void click(const char* button) const { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    // Clicks the export `button` and answers its save dialog with `path`.
    void exportTo(const char* button, const QString& path) const
    {
        f.services.queueSave(path);
        click(button);
    }
    // Clicks on a cell where the view draws it.
    void clickCell(int row, spars::SparColumn column) const
    {
        const QRect rect = table->visualRect(cell(row, column));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // As a user types into a cell: a click on it, F2, everything selected,
    // the text typed, Enter.
    void typeCell(int row, spars::SparColumn column, const QString& text) const
    {
        clickCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(table->indexWidget(cell(row, column)));
        QVERIFY2(editor && editor->hasFocus(), "no line editor opened");
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over once the event loop runs, as it
        // does between two keys of a user.
        QCoreApplication::processEvents();
    }
    // As a user picks an item of a list cell: a click on it, F2, the arrow
    // keys in the list that opens, Enter.
    void chooseInCell(int row, spars::SparColumn column, const QString& item) const
    {
        clickCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        auto* box = qobject_cast<QComboBox*>(table->indexWidget(cell(row, column)));
        QVERIFY2(box && box->hasFocus(), "no list opened");
        const int wanted = box->findText(item);
        QVERIFY2(wanted >= 0, qPrintable(item));
        while (box->currentIndex() < wanted)
            QTest::keyClick(box, Qt::Key_Down);
        while (box->currentIndex() > wanted)
            QTest::keyClick(box, Qt::Key_Up);
        QTest::keyClick(box, Qt::Key_Return);
        QCoreApplication::processEvents();
    }
    // As a paste sets a cell: its text through the model.
    bool setCell(int row, spars::SparColumn column, const QString& text) const
    {
        return model()->setData(cell(row, column), text, Qt::EditRole);
    }

    // Adds a row with btnAddSpar and fills it, by keys or through the model.
    void enter(const SparEntry& spar, bool byKeys) const
    {
        click("btnAddSpar");
        const int r = model()->rowCount() - 1;
        using spars::SparColumn;
        if (byKeys) {
            chooseInCell(r, SparColumn::Kind, spar.kind);
            typeCell(r, SparColumn::Length, spar.length);
            if (!spar.rule.isEmpty())
                chooseInCell(r, SparColumn::Rule, spar.rule);
            chooseInCell(r, SparColumn::Construction, spar.construction);
            if (!spar.wall.isEmpty())
                typeCell(r, SparColumn::Wall, spar.wall);
        } else {
            QVERIFY(setCell(r, SparColumn::Kind, spar.kind));
            QVERIFY(setCell(r, SparColumn::Length, spar.length));
            if (!spar.rule.isEmpty())
                QVERIFY(setCell(r, SparColumn::Rule, spar.rule));
            QVERIFY(setCell(r, SparColumn::Construction, spar.construction));
            if (!spar.wall.isEmpty())
                QVERIFY(setCell(r, SparColumn::Wall, spar.wall));
        }
    }
    // Makes `row` the current one, as a click on its kind does.
    void choose(int r) const { clickCell(r, spars::SparColumn::Kind); }

    // Ticks or clears chkUnits with a click, as the user does.
    void clickUnits() const
    {
        auto* units = testsupport::control<platform::CheckBox>(&f.window, "chkUnits");
        QTest::mouseClick(units, Qt::LeftButton, {}, QPoint(4, units->height() / 2));
    }

    WindowFixture& f;
    QWidget* window = nullptr;
    QTableView* table = nullptr;
    QTableView* stations = nullptr;
};

// Sitka spruce (27 lb per cubic foot) in the mast window, the woods the
// published figures are weighed in; all else as at start-up.
inline constexpr brastow::MastSettings SitkaSettings{48, 0, 0, 10, 0, 0, 0, 1, 3, 2};

} // namespace brastow::test
