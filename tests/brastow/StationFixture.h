#pragma once

#include "WindowFixture.h"

#include "tests/support/Controls.h"
#include "tests/support/KeyInput.h"

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWidget>

// Declared here too, so these helpers see the window fixture wherever it lives.
namespace brastow::test {

// The station table window opened from the Plan menu of the fixture's mast
// window, and what it shows, read off its table view.
struct StationView {
    explicit StationView(WindowFixture& fixture) : f(fixture)
    {
        f.choose("mnuStationTable");
        window = testsupport::control<QWidget>(&f.window, "frmStations");
        if (!window)
            return;
        window->resize(900, 720);
        // Every live update keeps the table's model sound.
        new QAbstractItemModelTester(control<QTableView>("tblStations")->model(),
                                     QAbstractItemModelTester::FailureReportingMode::QtTest, window);
    }

    template <class T>
    T* control(const char* name) const
    {
        return testsupport::control<T>(window, name);
    }

    QStringList header() const
    {
        const QAbstractItemModel* model = control<QTableView>("tblStations")->model();
        QStringList texts;
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->headerData(c, Qt::Horizontal).toString();
        return texts;
    }
    // Clicks the export `button` and answers its save dialog with `path`.
    void exportTo(const char* button, const QString& path) const
    {
        f.services.queueSave(path);
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    int rowCount() const { return control<QTableView>("tblStations")->model()->rowCount(); }
    QStringList row(int r) const
    {
        const QAbstractItemModel* model = control<QTableView>("tblStations")->model();
        QStringList texts;
        for (int c = 0; c < model->columnCount(); ++c)
            texts << model->index(r, c).data().toString();
        return texts;
    }
    QList<QStringList> rows() const
    {
        QList<QStringList> all;
        for (int r = 0; r < rowCount(); ++r)
            all << row(r);
        return all;
    }
    // The height column.
    QStringList heights() const
    {
        QStringList texts;
        for (int r = 0; r < rowCount(); ++r)
            texts << row(r).value(0);
        return texts;
    }

    void chooseMode(int index) const { testsupport::chooseByKeys(control<QComboBox>("cboStationMode"), index); }
    void type(const char* spinBox, const QString& text) const
    {
        testsupport::typeInto(control<QAbstractSpinBox>(spinBox), text);
    }

    WindowFixture& f;
    QWidget* window = nullptr;
};

// The tapered design the weight and centre of gravity are checked with:
// S 300, L 360, T 300, F 60, not gaff, jib stay to the masthead, "Normal
// Wall 20% Dia", "Sitka Spruce ", "Moderate Cruiser".
inline constexpr brastow::MastSettings TaperedSettings{360, 300, 60, 300, 0, 0, 1, 1, 3, 3};

} // namespace brastow::test
