// Opens a message box that no test scripted. The modal-dialog guard must fail
// this test within a second instead of letting it hang; CTest expects the
// failure (WILL_FAIL), and its timeout catches a guard that stopped working.

#include "tests/support/TestMain.h"

#include <QMessageBox>
#include <QTest>

class UnexpectedDialogTest : public QObject {
    Q_OBJECT
private slots:
    void unscriptedMessageBoxFailsTheTest()
    {
        QMessageBox::warning(nullptr, QStringLiteral("Unexpected"), QStringLiteral("Nobody scripted me."));
    }
};

MAST_TEST_MAIN(UnexpectedDialogTest)
#include "tst_support_unexpected_dialog.moc"
