// Every input of both programs' strength window, as main() sets the program
// up, says what it is in its tooltip, and the spin boxes that show a word at
// their minimum ("not set", "estimate", "none") say what the word means, in
// both units.
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/StartedProgram.h"
#include "tests/support/StrengthView.h"
#include "tests/support/TestMain.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>

class StrengthToolTipsTest : public QObject {
    Q_OBJECT
private slots:
    void everyInputSaysWhatItIs_data();
    void everyInputSaysWhatItIs();

private:
    testsupport::SettingsSandbox sandbox_;
};

namespace {

// The inputs without a tooltip, or with a special text their tooltip does not
// explain; and every input's name.
struct ToolTipReport {
    QStringList names;
    QStringList faults;
};

ToolTipReport toolTipsOf(const QWidget& window)
{
    ToolTipReport report;
    QList<QWidget*> inputs;
    for (QAbstractSpinBox* box : window.findChildren<QAbstractSpinBox*>())
        inputs << box;
    for (QComboBox* list : window.findChildren<QComboBox*>())
        inputs << list;
    for (QWidget* input : inputs) {
        report.names << input->objectName();
        const QString tip = input->toolTip();
        if (tip.trimmed().isEmpty())
            report.faults << input->objectName() + QStringLiteral(": no tooltip");
        const auto* box = qobject_cast<QAbstractSpinBox*>(input);
        if (box && !box->specialValueText().isEmpty()
            && !tip.contains(QStringLiteral("\u201c%1\u201d").arg(box->specialValueText())))
            report.faults << input->objectName()
                    + QStringLiteral(": \"%1\" not explained").arg(box->specialValueText());
    }
    report.names.sort();
    return report;
}

} // namespace

void StrengthToolTipsTest::everyInputSaysWhatItIs_data()
{
    QTest::addColumn<bool>("korvane");
    QTest::addColumn<QString>("units");
    QTest::newRow("brastow") << false << QStringLiteral("chkUnits");
    QTest::newRow("korvane") << true << QStringLiteral("chkMetrics");
}

void StrengthToolTipsTest::everyInputSaysWhatItIs()
{
    QFETCH(bool, korvane);
    QFETCH(QString, units);
    testsupport::StrictScriptedServices services;
    const std::unique_ptr<QWidget> main = testsupport::startProgram(korvane, services);
    testsupport::StrengthView view(*main);
    QVERIFY(QTest::qWaitForWindowExposed(view.window));

    QStringList expected{"cboLuffLoad",     "cboShrouds",   "cboStepping", "cboStrengthBasis", "spnChainplate",
                         "spnDisplacement", "spnGZ30",      "spnGZMax",    "spnHead",          "spnHounds",
                         "spnPartners",     "spnSpreaders", "spnTack",     "spnWireSafety"};
    if (korvane)
        expected << QStringLiteral("cboMastType");
    expected.sort();
    for (int metric = 0; metric < 2; ++metric) {
        const ToolTipReport report = toolTipsOf(*view.window);
        QCOMPARE(report.names, expected);
        QVERIFY2(report.faults.isEmpty(), qPrintable(report.faults.join(QStringLiteral("; "))));
        auto* unitsBox = testsupport::control<QCheckBox>(main.get(), qPrintable(units));
        QTest::mouseClick(unitsBox, Qt::LeftButton, {}, QPoint(4, unitsBox->height() / 2));
    }

    // The user hovering over a box sees its tooltip.
    auto* displacement = view.control<QAbstractSpinBox>("spnDisplacement");
    const QPoint centre = displacement->rect().center();
    QHelpEvent hover(QEvent::ToolTip, centre, displacement->mapToGlobal(centre));
    QApplication::sendEvent(displacement, &hover);
    QTRY_COMPARE(QToolTip::text(), displacement->toolTip());
}

MAST_TEST_MAIN(StrengthToolTipsTest)
#include "tst_strength_tooltips.moc"
