// Save and Save As: the exact bytes of a mast file, what they are taken from,
// and the round trip through Open.
#include "WindowFixture.h"

#include "platform/ui/ComboBox.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/Controls.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace brastow;
using namespace brastow::test;
using testsupport::control;

// Drives whole windows through their menus and controls and compares the resulting files byte for
// byte. A mast file is ten decimal numbers, one to a line, in the order of the values in
// MastSettings. Apart from the direct check of the writer, each test prepares a window, saves or
// cancels, then reads the fixture's folder back. The round trip adds a second window, so that only
// the file links the two.
class FilesSavingTest : public QObject {
    Q_OBJECT
private slots:
    void saveAsAtStartWrites32Bytes();
    void writerGivesDigitsAndCrLf();
    void typedWallThicknessIsSavedAsMinusOne();
    void metricAndImperialDifferOnlyInLine5();
    void roundTripGivesBackValuesAndResults_data();
    void roundTripGivesBackValuesAndResults();
    void saveReplacesTheWholeFile();
    void saveAsAddsTheDefaultExtension();
    void cancelledSaveAsChangesNothing();
};

void FilesSavingTest::saveAsAtStartWrites32Bytes()
{
    WindowFixture f;
    const QString target = f.path(QStringLiteral("start.mst"));
    f.saveAs(target);
    QCOMPARE(
        WindowFixture::read(target).toHex(' '),
        QByteArray("34 38 0d 0a 30 0d 0a 30 0d 0a 31 30 0d 0a 30 0d 0a 30 0d 0a 30 0d 0a 31 0d 0a 31 0d 0a 32 0d 0a"));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("start.mst"));
    QCOMPARE(f.document().DocumentPath(), target);
    // Saving under a new name sets the path but leaves FileIsOpen at 0; saveReplacesTheWholeFile
    // shows that opening a file makes it 1.
    QCOMPARE(f.document().FileIsOpen(), 0);

    QCOMPARE(f.services.saveDialogs().size(), 1);
    const platform::FileDialogOptions& asked = f.services.saveDialogs().constFirst();
    QCOMPARE(asked.filter, QStringLiteral("Mast Files (*.mst)|*.mst"));
    QCOMPARE(asked.filterIndex, 1);
    QCOMPARE(asked.defaultExt, QStringLiteral("mst"));
    QVERIFY(f.services.messages().isEmpty());
}

void FilesSavingTest::writerGivesDigitsAndCrLf()
{
    // The values are written as given: -1 keeps its sign, and the last line ends in CR LF like the
    // others.
    QCOMPARE(mastFileBytes({480, 480, 480, 500, 1, 1, 2, -1, 3, 6}),
             QByteArray("480\r\n480\r\n480\r\n500\r\n1\r\n1\r\n2\r\n-1\r\n3\r\n6\r\n"));
}

void FilesSavingTest::typedWallThicknessIsSavedAsMinusOne()
{
    WindowFixture f;
    // Typed text that matches no item leaves the list without a selection, so the eighth line goes
    // from its start value 1 to -1 and the other nine stay.
    control<platform::ComboBox>(&f.window, "cboWallThickness")->lineEdit()->setText(QStringLiteral("Very thin"));
    const QString target = f.path(QStringLiteral("typed.mst"));
    f.saveAs(target);
    QCOMPARE(WindowFixture::read(target), mastLines({"48", "0", "0", "10", "0", "0", "0", "-1", "1", "2"}));
}

void FilesSavingTest::metricAndImperialDifferOnlyInLine5()
{
    WindowFixture f;
    const MastSettings imperial{300, 250, 40, 222, 0, 1, 0, 2, 0, 5};
    f.setThroughControls(imperial);
    const QString first = f.path(QStringLiteral("imperial.mst"));
    f.saveAs(first);

    MastSettings metric = imperial;
    metric[LineUnits] = 1;
    f.setThroughControls(metric);
    QCOMPARE(f.text("txtMastLength"), QStringLiteral("762"));
    const QString second = f.path(QStringLiteral("metric.mst"));
    f.saveAs(second);

    QList<QByteArray> lines = WindowFixture::read(first).split('\n');
    // Splitting at LF keeps the CR on each piece, and the final LF gives an empty eleventh piece,
    // so this comparison checks the line ends as well as the numbers.
    QCOMPARE(lines, QByteArrayList({"300\r", "250\r", "40\r", "222\r", "0\r", "1\r", "0\r", "2\r", "0\r", "5\r", ""}));
    lines[LineUnits] = "1\r";
    QCOMPARE(WindowFixture::read(second).split('\n'), lines);
}

void FilesSavingTest::roundTripGivesBackValuesAndResults_data()
{
    QTest::addColumn<MastSettings>("settings");
    QTest::newRow("tapered, metric") << MastSettings{360, 300, 60, 300, 1, 0, 1, 1, 3, 3};
    QTest::newRow("largest, gaff, greyed jib") << MastSettings{480, 480, 480, 500, 0, 1, 2, 0, 0, 6};
    QTest::newRow("no tapers, thick wall") << MastSettings{240, 240, 0, 100, 0, 0, 0, 2, 2, 0};
}

void FilesSavingTest::roundTripGivesBackValuesAndResults()
{
    WindowFixture f;
    QFETCH(MastSettings, settings);
    f.setThroughControls(settings);
    // The controls must have taken the row unchanged; otherwise the round trip would be proving
    // some other design.
    QCOMPARE(f.settings(), settings);
    const QString saved = f.allTexts();
    // Checking against the reference first matters: two windows that are wrong in the same way
    // would still agree with each other.
    QCOMPARE(saved, referenceTexts(settings));
    const QString target = f.path(QStringLiteral("trip.mst"));
    f.saveAs(target);

    WindowFixture other;
    other.open(target);
    QCOMPARE(other.settings(), settings);
    QCOMPARE(other.allTexts(), saved);
    QCOMPARE(other.window.windowTitle(), QStringLiteral("trip.mst"));
    QVERIFY(other.services.allAnswersUsed());
}

void FilesSavingTest::saveReplacesTheWholeFile()
{
    WindowFixture f;
    // Ten good lines followed by 4000 filler bytes: the file opens, and a save that wrote over its
    // start without shortening it would leave the filler behind.
    const QString target =
        f.write(QStringLiteral("old.mst"),
                QByteArray(4000, 'x').prepend(mastLines({"100", "90", "80", "200", "1", "1", "1", "2", "3", "4"})));
    f.open(target);
    QCOMPARE(f.document().FileIsOpen(), 1);
    control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(201);
    f.choose("mnuSave");
    QCOMPARE(WindowFixture::read(target), mastLines({"100", "90", "80", "201", "1", "1", "1", "2", "3", "4"}));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("old.mst"));
    QVERIFY(f.services.saveDialogs().isEmpty());
}

void FilesSavingTest::saveAsAddsTheDefaultExtension()
{
    WindowFixture f;
    f.saveAs(f.path(QStringLiteral("plain")));
    QCOMPARE(WindowFixture::read(f.path(QStringLiteral("plain.mst"))), mastFileBytes(StartSettings));
    QCOMPARE(f.window.windowTitle(), QStringLiteral("plain.mst"));
    // The document must keep the name with the extension added, since that is the file on disk.
    QCOMPARE(f.document().DocumentPath(), f.path(QStringLiteral("plain.mst")));
}

void FilesSavingTest::cancelledSaveAsChangesNothing()
{
    WindowFixture f;
    f.services.queueCancel();
    f.choose("mnuSaveAs");
    QCOMPARE(f.window.windowTitle(), QStringLiteral("Solid Unstayed Wooden Pellarin Program"));
    QVERIFY(f.document().DocumentPath().isEmpty());
    // An empty folder also rules out a file created before the dialog was answered.
    QVERIFY(QDir(f.dir.path()).isEmpty());
}

MAST_TEST_MAIN(FilesSavingTest)
#include "tst_files_saving.moc"
