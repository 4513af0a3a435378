// Looks up a control that does not exist and uses it. The look-up must fail
// that test by the control's name and let the next test run, instead of
// crashing the program on a null pointer; CTest reads the verdicts from the
// output.

#include "tests/support/Controls.h"
#include "tests/support/TestMain.h"

#include <QScrollBar>
#include <QTest>
#include <QWidget>

class MissingControlTest : public QObject {
    Q_OBJECT
private slots:
    void missingControlFailsThisTest()
    {
        QWidget window;
        testsupport::control<QScrollBar>(&window, "hsbNowhere")->setValue(3);
    }
    void laterTestsStillRun()
    {
        QWidget window;
        auto* bar = new QScrollBar(&window);
        bar->setObjectName(QStringLiteral("hsbHere"));
        QCOMPARE(testsupport::control<QScrollBar>(&window, "hsbHere"), bar);
    }
};

MAST_TEST_MAIN(MissingControlTest)
#include "tst_support_missing_control.moc"
