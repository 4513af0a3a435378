// The real save dialog over a file that exists: an export asks Qt's own
// question before it takes the name, a design file's Save As does not; and
// an export through the scripted dialogs replaces only what the user agreed to.
#include "platform/ui/FileExport.h"
#include "platform/ui/QtServices.h"
#include "tests/support/ModalGuard.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestMain.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

using namespace platform;

namespace {

// Answers the modal dialogs as they come up, one step each, by their own
// widgets; quicker than the guard that fails a test on a dialog left open.
class DialogScript : public QObject {
public:
    using Step = std::function<void(QWidget* modal)>;
    explicit DialogScript(QList<Step> steps) : steps_(std::move(steps))
    {
        connect(&timer_, &QTimer::timeout, this, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A dialog the script cannot answer fails the test instead of
            // holding it up.
            if (modal && clock_.hasExpired(20000)) {
                QTest::qFail("a dialog stayed unanswered", __FILE__, __LINE__);
                modal->close();
                return;
            }
            if (!modal || modal == last_ || steps_.isEmpty())
                return;
            last_ = modal;
            // Run apart from this timer: a step that opens a nested dialog
            // returns only when that closes, and this timer must see it.
            QTimer::singleShot(0, modal, [modal, step = steps_.takeFirst()] { step(modal); });
        });
        timer_.start(5);
        clock_.start();
    }
    bool done() const { return steps_.isEmpty(); }
    // The next dialog may be the same one again, once it has been answered.
    void forget() { last_ = nullptr; }

private:
    // The guard would fail a test that meets a real dialog before the
    // script's first step has answered it.
    testsupport::ExpectedDialogs expected_;
    QList<Step> steps_;
    QTimer timer_;
    QElapsedTimer clock_;
    QWidget* last_ = nullptr;
};

void pressEnterInTheNameBox(QWidget* modal)
{
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    QVERIFY(dialog);
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    QTest::keyClick(name, Qt::Key_Return);
}

QString write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

QByteArray read(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT
private slots:
    void exportAsksBeforeReplacingAFile();
    void designSaveReplacesWithoutAsking();
    void dialogsStartInTheFolderLastUsed();
    void scriptedExportReplacesOnlyOnYes_data();
    void scriptedExportReplacesOnlyOnYes();
};

// No keeps the dialog open on the same name; Yes takes it.
void SaveDialogTest::exportAsksBeforeReplacingAFile()
{
    QTemporaryDir dir;
    const QString existing = write(dir.filePath("plan.csv"), "earlier");
    QtServices services;
    QStringList questions;
    DialogScript* script = nullptr;
    auto answer = [&](QMessageBox::StandardButton button) {
        return [&, button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box);
            questions << box->text();
            script->forget(); // the file dialog comes back
            QTest::mouseClick(box->button(button), Qt::LeftButton);
        };
    };
    DialogScript steps(
        {pressEnterInTheNameBox, answer(QMessageBox::No), pressEnterInTheNameBox, answer(QMessageBox::Yes)});
    script = &steps;
    const FileChoice choice = services.showSave(nullptr,
                                                {QStringLiteral("CSV Files (*.csv)|*.csv"), 1, QStringLiteral("csv"),
                                                 FileDialogFlag::ConfirmOverwrite, existing});
    QVERIFY(steps.done());
    QVERIFY(choice.accepted);
    QCOMPARE(choice.fileName, existing);
    QCOMPARE(questions, QStringList(2, QStringLiteral("plan.csv already exists.\nDo you want to replace it?")));
    QCOMPARE(ScriptedServices::overwriteQuestion(existing), questions.first());
}

void SaveDialogTest::designSaveReplacesWithoutAsking()
{
    QTemporaryDir dir;
    const QString existing = write(dir.filePath("design.msc"), "earlier");
    QtServices services;
    DialogScript steps({pressEnterInTheNameBox});
    const FileChoice choice = services.showSave(nullptr,
                                                {QStringLiteral("Section Files (*.msc)|*.msc"), 1,
                                                 QStringLiteral("msc"), FileDialogFlag::LongFileNames, existing});
    QVERIFY(steps.done());
    QVERIFY(choice.accepted);
    QCOMPARE(choice.fileName, existing);
}

// A design saved in one folder: the next dialog, an open or an export,
// starts there; one that suggests a path of its own goes there instead.
void SaveDialogTest::dialogsStartInTheFolderLastUsed()
{
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("designs")));
    const QString designs = QDir(dir.filePath(QStringLiteral("designs"))).canonicalPath();
    QtServices services;
    QStringList folders;
    DialogScript* script = nullptr;
    auto typeAndEnter = [&](QWidget* modal) {
        script->forget(); // the next dialog may stand where this one did
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(designs + QStringLiteral("/mast.msc"));
        QTest::keyClick(name, Qt::Key_Return);
    };
    auto noteFolderAndCancel = [&](QWidget* modal) {
        script->forget();
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog);
        folders << QDir(dialog->directory()).canonicalPath();
        dialog->reject();
    };
    DialogScript steps({typeAndEnter, noteFolderAndCancel, noteFolderAndCancel});
    script = &steps;
    const FileDialogOptions design{QStringLiteral("Section Files (*.msc)|*.msc"), 1, QStringLiteral("msc"),
                                   FileDialogFlag::LongFileNames};
    QVERIFY(services.showSave(nullptr, design).accepted);
    QVERIFY(!services.showOpen(nullptr, design).accepted);
    FileDialogOptions report{QStringLiteral("PDF Files (*.pdf)|*.pdf"), 1, QStringLiteral("pdf"),
                             FileDialogFlag::ConfirmOverwrite};
    report.fileName = QStringLiteral("staves.pdf");
    QVERIFY(!services.showSave(nullptr, report).accepted);
    QVERIFY(steps.done());
    QCOMPARE(folders, QStringList({designs, designs}));
}

void SaveDialogTest::scriptedExportReplacesOnlyOnYes_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("Yes replaces") << true;
    QTest::newRow("No keeps the file") << false;
}

void SaveDialogTest::scriptedExportReplacesOnlyOnYes()
{
    QFETCH(bool, replace);
    QTemporaryDir dir;
    const QString existing = write(dir.filePath("plan.csv"), "earlier");
    testsupport::StrictScriptedServices services;
    services.queueSave(existing);
    services.queueAnswer(replace ? MessageResult::Yes : MessageResult::No);
    bool made = false;
    const ExportOutcome outcome = exportThroughDialog(
        services, nullptr, {QStringLiteral("CSV Files (*.csv)|*.csv"), 1, QStringLiteral("csv"), {}},
        [&] {
            made = true;
            return QByteArray("new");
        },
        QString());
    QVERIFY(services.saveDialogs().first().flags.testFlag(FileDialogFlag::ConfirmOverwrite));
    QCOMPARE(services.messages().size(), 1);
    QCOMPARE(services.messages().first().style, MessageStyle::YesNoQuestion);
    QCOMPARE(outcome.cancelled, !replace);
    QCOMPARE(made, replace);
    QCOMPARE(read(existing), replace ? QByteArray("new") : QByteArray("earlier"));
    QVERIFY(services.allAnswersUsed());
}

MAST_TEST_MAIN(SaveDialogTest)
#include "tst_ui_save_dialog.moc"
