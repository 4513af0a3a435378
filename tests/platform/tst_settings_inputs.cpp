// The plan windows' remembered inputs: nothing touched until the program
// turns remembering on, each value back exactly as written in a later run,
// stored values that do not fit read as nothing, and a settings file that is
// not a regular file, is huge or holds huge counts costs nothing and is never
// written.
#include "platform/settings/IniText.h"
#include "platform/settings/InputSettings.h"
#include "platform/settings/InputStore.h"
#include "tests/support/RealFiles.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using platform::InputSettings;
using platform::InputStore;
using testsupport::SettingsSandbox;

namespace {

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A taper of `rows` stations as the settings file holds one.
QByteArray taperIni(int rows, qint64 size)
{
    QByteArray text = "[StaveSchedule]\n";
    for (int i = 1; i <= rows; ++i)
        text += "taper\\" + QByteArray::number(i) + "\\cells=" + QByteArray::number(i * 12) + ", 2, in\n";
    return text + "taper\\size=" + QByteArray::number(size) + "\n";
}

const QList<QStringList> Taper{{"0", "3.125", "in"}, {"1,5", "", "in"}, {"120.25", " 2 \"in\"\\", "in"}};

} // namespace

class InputSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void nothingIsTouchedUntilTurnedOn()
    {
        QTemporaryDir dir;
        InputStore::instance().setFolder(dir.path());
        QVERIFY(!platform::remembersInputs());
        InputSettings("Window").setValue("mode", 2);
        QVERIFY(!InputSettings("Window").value("mode"));
        InputStore::instance().flush();
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
        InputStore::instance().setFolder({});
    }

    // A later run reads what an earlier one wrote, each group apart.
    void valuesComeBackExactly()
    {
        SettingsSandbox sandbox;
        {
            InputSettings schedule("StaveSchedule");
            schedule.setNumber("kerf", 0.1 + 0.2);
            schedule.setValue("wood", "Sitka Spruce, \"clear\"");
            schedule.setValue("constantThickness", false);
            schedule.setValue("spares", 2);
            schedule.setRows("taper", Taper);
            InputSettings("StationTable").setValue("spares", 7);
        }
        sandbox.restart();
        InputSettings schedule("StaveSchedule");
        QCOMPARE(schedule.number("kerf"), std::optional<double>(0.1 + 0.2));
        QCOMPARE(schedule.text("wood"), std::optional<QString>("Sitka Spruce, \"clear\""));
        QCOMPARE(schedule.truth("constantThickness"), std::optional<bool>(false));
        QCOMPARE(schedule.whole("spares", 0, 10), std::optional<int>(2));
        QCOMPARE(InputSettings("StationTable").whole("spares", 0, 10), std::optional<int>(7));
        QCOMPARE(schedule.rows("taper", 1000, 3), std::optional<QList<QStringList>>(Taper));
        // An emptied taper stays empty rather than falling back to nothing stored.
        schedule.setRows("taper", {});
        sandbox.restart();
        QCOMPARE(schedule.rows("taper", 1000, 3), std::optional<QList<QStringList>>(QList<QStringList>{}));
        schedule.remove("wood");
        QVERIFY(!schedule.text("wood"));
        QVERIFY(!schedule.rows("missing", 1000, 3));
    }

    // Files written by earlier versions through QSettings read as they
    // wrote them, and what is written now reads back through QSettings alike.
    void qsettingsFilesReadAlike()
    {
        SettingsSandbox sandbox;
        const QStringList texts{"plain",
                                "a, b",
                                "semi;colon",
                                " blank ",
                                "quote \"x\"",
                                "back\\slash",
                                "tab\there",
                                "line\nbreak",
                                "@at",
                                "1.5e-7",
                                "Ærø ü",
                                "",
                                "=",
                                "\x01"
                                "0"};
        {
            QSettings old(SettingsSandbox::file(), QSettings::IniFormat);
            old.beginGroup("StaveSchedule");
            for (int i = 0; i < texts.size(); ++i)
                old.setValue(QStringLiteral("t%1").arg(i), texts[i]);
            old.setValue("flag", true);
            old.setValue("count", 3);
            old.beginWriteArray("taper", int(Taper.size()));
            for (int i = 0; i < Taper.size(); ++i) {
                old.setArrayIndex(i);
                old.setValue("cells", Taper[i]);
            }
            old.endArray();
        }
        sandbox.restart();
        InputSettings group("StaveSchedule");
        for (int i = 0; i < texts.size(); ++i)
            QCOMPARE(group.text(QStringLiteral("t%1").arg(i)), std::optional<QString>(texts[i]));
        QCOMPARE(group.truth("flag"), std::optional<bool>(true));
        QCOMPARE(group.whole("count", 0, 5), std::optional<int>(3));
        QCOMPARE(group.rows("taper", 10, 3), std::optional<QList<QStringList>>(Taper));

        group.setText("t0", "changed, now");
        InputStore::instance().flush();
        QSettings now(SettingsSandbox::file(), QSettings::IniFormat);
        now.beginGroup("StaveSchedule");
        QCOMPARE(now.value("t0").toString(), QStringLiteral("changed, now"));
        for (int i = 1; i < texts.size(); ++i)
            QCOMPARE(now.value(QStringLiteral("t%1").arg(i)).toString(), texts[i]);
        QCOMPARE(now.beginReadArray("taper"), int(Taper.size()));
        for (int i = 0; i < Taper.size(); ++i) {
            now.setArrayIndex(i);
            QCOMPARE(now.value("cells").toStringList(), Taper[i]);
        }
    }

    // A settings file edited by hand, or left by another version, only ever
    // suggests values: one that does not fit reads as nothing.
    void valuesThatDoNotFitReadAsNothing_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("beyond the range") << "11";
        QTest::newRow("below the range") << "-1";
        QTest::newRow("not a number") << "many";
        QTest::newRow("a fraction") << "2.5";
        QTest::newRow("beyond an int") << "4294967298";
    }
    void valuesThatDoNotFitReadAsNothing()
    {
        QFETCH(QString, stored);
        SettingsSandbox sandbox;
        InputSettings window("Window");
        window.setValue("spares", stored);
        QVERIFY(!window.whole("spares", 0, 10));
        QVERIFY(!window.number("spares", 0, 1.5));
        window.setValue("kerf", stored == "many" ? "nan" : "inf");
        QVERIFY(!window.number("kerf"));
        window.setValue("flag", stored);
        QVERIFY(!window.truth("flag"));
        QVERIFY(!window.choice("flag", {"a", "b"}));
    }

    // A pipe, a device (here /dev/null through a link), a folder or a link
    // to nothing in the settings file's place: the program starts at once,
    // the inputs are kept for this run only, one note says why, and the thing
    // in the file's place is never written.
    void aFileThatIsNotRegularIsNeverWritten_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("named pipe") << "fifo";
        QTest::newRow("device through a link") << "device";
        QTest::newRow("folder") << "folder";
        QTest::newRow("link to nothing") << "dangling";
    }
    void aFileThatIsNotRegularIsNeverWritten()
    {
        QFETCH(QString, kind);
        SettingsSandbox sandbox;
        const QString path = SettingsSandbox::file();
        if (kind == "fifo")
            QVERIFY(testsupport::makeFifo(path));
        else if (kind == "device")
            QVERIFY(QFile::link("/dev/null", path));
        else if (kind == "folder")
            QVERIFY(QDir().mkdir(path));
        else
            QVERIFY(QFile::link(sandbox.dir.filePath("elsewhere.ini"), path));
        QSignalSpy noted(&InputStore::instance(), &InputStore::noteChanged);

        QElapsedTimer clock;
        clock.start();
        InputSettings window("Window");
        QVERIFY(!window.text("mode"));
        qInfo("first read %.3f ms", clock.nsecsElapsed() / 1e6);
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(noted.count(), 1);
        QVERIFY2(InputStore::instance().note().contains(path), qPrintable(InputStore::instance().note()));

        window.setText("mode", "2");
        QCOMPARE(window.text("mode"), std::optional<QString>("2"));
        InputStore::instance().flush();
        QCOMPARE(noted.count(), 1);
        const QFileInfo info(path);
        if (kind == "device" || kind == "dangling")
            QVERIFY(info.isSymLink());
        if (kind == "device")
            QCOMPARE(info.symLinkTarget(), QStringLiteral("/dev/null"));
        QCOMPARE(info.isDir(), kind == "folder");
        QVERIFY(!QFile::exists(sandbox.dir.filePath("elsewhere.ini")));
        QCOMPARE(QDir(sandbox.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size(), 1);
    }

    // A settings file that is a link to a regular file (kept with the
    // user's other settings) is read and written through the link.
    void aLinkToARegularFileIsWrittenThrough()
    {
        SettingsSandbox sandbox;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath("kept.ini");
        write(target, "[Window]\nmode=1\n");
        QVERIFY(QFile::link(target, SettingsSandbox::file()));
        InputSettings window("Window");
        QCOMPARE(window.text("mode"), std::optional<QString>("1"));
        window.setText("mode", "2");
        InputStore::instance().flush();
        QVERIFY(QFileInfo(SettingsSandbox::file()).isSymLink());
        QCOMPARE(contents(target), QByteArray("[Window]\nmode=2\n"));
        QVERIFY(InputStore::instance().note().isEmpty());
    }

    // A file of 10 MB: only its first 256 KiB are read, a change costs
    // nothing of its size, and what is written back is the windows' own keys.
    void aHugeFileCostsNothingPerChange()
    {
        SettingsSandbox sandbox;
        QByteArray huge = "[Window]\nmode=1\nunused=x\n[Junk]\n";
        while (huge.size() < 10 * 1024 * 1024)
            huge += "key" + QByteArray::number(huge.size()) + "=" + QByteArray(200, 'j') + '\n';
        write(SettingsSandbox::file(), huge);

        QElapsedTimer clock;
        clock.start();
        InputSettings window("Window");
        QCOMPARE(window.text("mode"), std::optional<QString>("1"));
        const double firstRead = clock.nsecsElapsed() / 1e6;
        clock.restart();
        for (int i = 0; i < 1000; ++i)
            window.setText("mode", QString::number(i));
        const double perChange = clock.nsecsElapsed() / 1e6 / 1000;
        qInfo("first read %.2f ms, a change %.4f ms", firstRead, perChange);
        QVERIFY(firstRead < 1000);
        QVERIFY(perChange < 0.1);
        // Nothing written until the changes are gathered.
        QCOMPARE(QFileInfo(SettingsSandbox::file()).size(), huge.size());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(SettingsSandbox::file()).size() < 300 * 1024, 2000);
        const QByteArray written = contents(SettingsSandbox::file());
        QVERIFY(written.startsWith("[Junk]\n")); // a group no window of this run read stays as read
        QVERIFY(written.contains("[Window]\nmode=999\n"));
        QVERIFY(!written.contains("unused"));
    }

    // A count of 2^31 rows, or any beyond the control's bound, reads as no
    // table at once; one within the bound reads whole.
    void tableCountsAreBounded_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("read");
        QTest::newRow("2^31 - 1") << 2 << qint64(2147483647) << false;
        QTest::newRow("2^31") << 2 << qint64(2147483648) << false;
        QTest::newRow("negative") << 2 << qint64(-1) << false;
        QTest::newRow("1001 rows") << 1001 << qint64(1001) << false;
        QTest::newRow("1000 rows") << 1000 << qint64(1000) << true;
    }
    void tableCountsAreBounded()
    {
        QFETCH(int, rows);
        QFETCH(qint64, size);
        QFETCH(bool, read);
        SettingsSandbox sandbox;
        write(SettingsSandbox::file(), taperIni(rows, size));
        QElapsedTimer clock;
        clock.start();
        const std::optional<QList<QStringList>> taper = InputSettings("StaveSchedule").rows("taper", 1000, 3);
        qInfo("read in %.2f ms", clock.nsecsElapsed() / 1e6);
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(bool(taper), read);
        if (read)
            QCOMPARE(taper->constLast(), QStringList({"12000", "2", "in"}));
    }

    // A full disk: the write fails, the earlier file stays, one note says
    // so, and the inputs are still kept for this run.
    void aFailedWriteIsToldOnce()
    {
        SettingsSandbox sandbox;
        testsupport::FullTmpfs disk(sandbox.dir.path());
        if (!disk.isMounted())
            QSKIP("no tmpfs can be mounted here");
        write(SettingsSandbox::file(), "[Window]\nmode=1\n");
        QVERIFY(disk.fill());
        QSignalSpy noted(&InputStore::instance(), &InputStore::noteChanged);
        InputSettings window("Window");
        window.setText("mode", QString(1000, u'x'));
        InputStore::instance().flush();
        QCOMPARE(noted.count(), 1);
        QVERIFY2(
            InputStore::instance().note().startsWith("Inputs could not be remembered: \"" + SettingsSandbox::file()),
            qPrintable(InputStore::instance().note()));
        QCOMPARE(contents(SettingsSandbox::file()), QByteArray("[Window]\nmode=1\n"));
        QCOMPARE(window.text("mode"), std::optional<QString>(QString(1000, u'x')));
        window.setText("mode", QString(1000, u'y'));
        InputStore::instance().flush();
        QCOMPARE(noted.count(), 1);
        sandbox.restart();
    }

    // A window's inputs as one set: read whole, replaced whole with each
    // value checked against the bound its window reads it with, and the
    // window told so it sets its controls again.
    void aWindowsInputsAsOneSet()
    {
        SettingsSandbox sandbox;
        InputSettings window("Window");
        window.setText("mode", "1");
        window.setRows("taper", Taper);
        QVERIFY(!window.whole("spares", 0, 10));
        QVERIFY(!window.choice("wood", {"Spruce", "Fir"}));
        int restored = 0;
        QObject context;
        window.whenReplaced(&context, [&restored] { ++restored; });
        QCOMPARE(window.values(), (platform::StoredGroup{{"mode", QString("1")}, {"taper", Taper}}));

        const platform::StoredGroup plan{{"spares", QString("12")}, {"wood", QString("Fir")}, {"taper", Taper}};
        QCOMPARE(window.setValues(plan), QStringList{"spares"});
        QCOMPARE(restored, 1);
        QCOMPARE(window.values(), (platform::StoredGroup{{"wood", QString("Fir")}, {"taper", Taper}}));
        InputSettings("Other").setValues({});
        QCOMPARE(restored, 1);
    }
};

MAST_TEST_MAIN(InputSettingsTest)
#include "tst_settings_inputs.moc"
