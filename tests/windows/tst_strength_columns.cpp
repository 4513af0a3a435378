// The strength window of both programs as the user meets it: each program
// set up as its main() sets it up (the bold caption font of the windows, the
// style), the window opened from the Plan menu at its opening size, and
// every column of both tables showing its header and its cells whole, in
// both units and, in korvane, both mast types.
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/StartedProgram.h"
#include "tests/support/StrengthView.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QCheckBox>

namespace {

void clickBox(QWidget* main, const char* name)
{
    auto* box = testsupport::control<QCheckBox>(main, name);
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
}

} // namespace

class StrengthColumnsTest : public QObject {
    Q_OBJECT
private slots:
    void everyColumnReads_data();
    void everyColumnReads();

private:
    testsupport::SettingsSandbox sandbox_;
};

void StrengthColumnsTest::everyColumnReads_data()
{
    QTest::addColumn<bool>("korvane");
    QTest::newRow("brastow") << false;
    QTest::newRow("korvane") << true;
}

void StrengthColumnsTest::everyColumnReads()
{
    QFETCH(bool, korvane);
    testsupport::StrictScriptedServices services;
    const std::unique_ptr<QWidget> main = testsupport::startProgram(korvane, services);
    QCOMPARE(QApplication::font().bold(), true);
    testsupport::StrengthView view(*main);
    QVERIFY(QTest::qWaitForWindowExposed(view.window));
    // The boat of brastow's first worked example: every result has a figure.
    for (const auto& [box, text] : {std::pair{"spnDisplacement", "1543"}, std::pair{"spnGZ30", "9.0"},
                                    std::pair{"spnGZMax", "16.0"}, std::pair{"spnChainplate", "24.0"}})
        view.type(box, QString::fromLatin1(text));
    const char* units = korvane ? "chkMetrics" : "chkUnits";
    for (int metric = 0; metric < 2; ++metric) {
        for (int type = 0; type < (korvane ? 2 : 1); ++type) {
            if (korvane)
                view.choose("cboMastType", type);
            // As the user sees it: the layout settled.
            QApplication::processEvents();
            for (const char* table : {"tblBending", "tblBuckling"}) {
                const QStringList cut = view.cutColumns(table);
                QVERIFY2(cut.isEmpty(),
                         qPrintable(QStringLiteral("%1 in %2 units: %3")
                                        .arg(QLatin1String(table), metric ? "metric" : "imperial",
                                             cut.join(QStringLiteral(", ")))));
            }
        }
        clickBox(main.get(), units);
    }
}

MAST_TEST_MAIN(StrengthColumnsTest)
#include "tst_strength_columns.moc"
