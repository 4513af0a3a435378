// Closing the window by its frame: the same question, answers and outcomes
// as File, Exit, through real close events.
#include "WindowFixture.h"

#include "tests/support/TestMain.h"

#include <QCloseEvent>
#include <QDir>
#include <QSaveFile>

using namespace korvane;
using namespace korvane::test;

namespace {

// The third value is the section count, 6 here because the tests move the sections bar to 6 before
// closing.
const QByteArray ChangedFileBytes = QByteArray("16\r\n20\r\n6\r\n0\r\n#FALSE#\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n");

// Saves that cannot be written, as into a folder that has gone.
platform::SaveFileFactory unwritable()
{
    // The requested path is ignored. QSaveFile creates its temporary file beside the target, so a
    // missing folder makes opening fail and the real design file is never touched.
    return [](const QString&) { return std::make_unique<QSaveFile>(QStringLiteral("/nonexistent-folder/design.msc")); };
}

} // namespace

class WindowClosingTest : public QObject {
    Q_OBJECT
private slots:
    void closingAsksAsExitDoes_data();
    void closingAsksAsExitDoes();
    void failedSaveKeepsTheWindowOpen();
    void closingAfterExitAsksNothing();
};

void WindowClosingTest::closingAsksAsExitDoes_data()
{
    QTest::addColumn<bool>("fileOpen");
    QTest::addColumn<platform::MessageResult>("answer");
    QTest::addColumn<QString>("saveAs"); // "-": no save dialog expected, "": cancelled
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("no ends without writing") << true << platform::MessageResult::No << "-" << StartFileBytes;
    QTest::newRow("question closed ends without writing")
        << true << platform::MessageResult::Cancel << "-" << StartFileBytes;
    QTest::newRow("yes saves the open file") << true << platform::MessageResult::Yes << "-" << ChangedFileBytes;
    QTest::newRow("yes without a file asks for one")
        << false << platform::MessageResult::Yes << "new.msc" << ChangedFileBytes;
    // The empty bytes are not compared: with no file open and an empty saveAs, the test checks
    // design.msc against StartFileBytes instead. The window still ends in this row.
    QTest::newRow("yes, save dialog cancelled") << false << platform::MessageResult::Yes << "" << QByteArray();
}

void WindowClosingTest::closingAsksAsExitDoes()
{
    QFETCH(bool, fileOpen);
    QFETCH(platform::MessageResult, answer);
    QFETCH(QString, saveAs);
    QFETCH(QByteArray, written);
    WindowFixture f;
    QSignalSpy ended(&f.window, &HollowMastsWindow::programEnded);
    // Written in every row, even when it is not opened, so the cancelled row has a file on disk to
    // prove unchanged.
    const QString opened = f.write("design.msc", StartFileBytes);
    if (fileOpen)
        f.open(opened);
    f.window.show();
    f.bar(Bar::hsbSections)->setValue(6);

    // Answers go in before the event, because sendEvent runs the whole close handling, dialogs
    // included, before it returns.
    f.services.queueAnswer(answer);
    if (saveAs != QLatin1String("-")) {
        if (saveAs.isEmpty())
            f.services.queueCancel();
        else
            f.services.queueSave(f.path(saveAs));
    }
    // Sent directly rather than through close(), so the test can read the accepted flag
    // afterwards.
    QCloseEvent event;
    QApplication::sendEvent(&f.window, &event);

    QVERIFY(event.isAccepted());
    QVERIFY(f.window.hasEnded());
    QCOMPARE(ended.count(), 1);
    QCOMPARE(f.services.messages().size(), 1);
    const auto& question = f.services.messages().at(0);
    QCOMPARE(question.text, QStringLiteral("Do you want to save this file?"));
    QCOMPARE(question.title, QStringLiteral("Save File Prompt"));
    QCOMPARE(question.style, platform::MessageStyle::YesNoQuestion);
    QCOMPARE(f.services.saveDialogs().size(), saveAs == QLatin1String("-") ? 0 : 1);
    // The || binds tighter than the ?:, so "new.msc" without an open file gives the new path,
    // while an open file or a cancelled dialog gives design.msc.
    const QString target = fileOpen || saveAs.isEmpty() ? opened : f.path(saveAs);
    QCOMPARE(WindowFixture::read(target), fileOpen || !saveAs.isEmpty() ? written : StartFileBytes);
    // Nothing runs after the end.
    const QStringList shown = f.texts();
    // A move from 6 to 9 would normally change the boxes, so equal texts show that the ended
    // window ignores its controls.
    f.bar(Bar::hsbSections)->setValue(9);
    QCOMPARE(f.texts(), shown);
}

void WindowClosingTest::failedSaveKeepsTheWindowOpen()
{
    WindowFixture f;
    QSignalSpy ended(&f.window, &HollowMastsWindow::programEnded);
    const QString path = f.write("design.msc", StartFileBytes);
    f.open(path);
    f.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f.window));
    f.bar(Bar::hsbSections)->setValue(6);
    f.window.setSaveFileFactory(unwritable());
    f.services.queueAnswer(platform::MessageResult::Yes);

    // close() returns false when the window ignores the close event, which is how a failed save
    // holds it open.
    QVERIFY(!f.window.close());
    QVERIFY(f.window.isVisible());
    QVERIFY(!f.window.hasEnded());
    QCOMPARE(ended.count(), 0);
    // Message 0 is the save question and message 1 reports the failed save.
    QCOMPARE(f.services.messages().size(), 2);
    QCOMPARE(f.services.messages().at(1).title, QStringLiteral("Save File Error"));
    QCOMPARE(WindowFixture::read(path), StartFileBytes);
    // The window still works, and a later close can save.
    f.bar(Bar::hsbSections)->setValue(7);
    QCOMPARE(f.text(Box::txtSections), QStringLiteral("7"));
    f.window.setSaveFileFactory(platform::defaultSaveFileFactory());
    f.services.queueAnswer(platform::MessageResult::Yes);
    QVERIFY(f.window.close());
    QVERIFY(f.window.hasEnded());
    QCOMPARE(ended.count(), 1);
    // The pattern includes both line breaks, so it matches the lone 6 and not the end of 16. The
    // copy is needed because replace() edits in place and the constant is shared.
    QCOMPARE(WindowFixture::read(path), QByteArray(ChangedFileBytes).replace("\r\n6\r\n", "\r\n7\r\n"));
}

void WindowClosingTest::closingAfterExitAsksNothing()
{
    WindowFixture f;
    QSignalSpy ended(&f.window, &HollowMastsWindow::programEnded);
    f.window.show();
    f.services.queueAnswer(platform::MessageResult::No);
    // Exit uses up the only queued answer, so the close event below has none waiting.
    f.choose("mnuExit");
    QVERIFY(!f.window.isVisible());
    QCloseEvent event;
    QApplication::sendEvent(&f.window, &event);
    QVERIFY(event.isAccepted());
    // The one message is the question from Exit; the close event adds neither a second question
    // nor a second programEnded.
    QCOMPARE(f.services.messages().size(), 1);
    QCOMPARE(ended.count(), 1);
}

MAST_TEST_MAIN(WindowClosingTest)
#include "tst_window_closing.moc"
