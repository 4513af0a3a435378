// The plan windows' remembered inputs: nothing touched until the program
// turns remembering on, each value back exactly as written in a later run,
// and stored values that do not fit read as nothing.
#include "platform/settings/InputSettings.h"
#include "tests/support/SettingsSandbox.h"
#include "tests/support/TestMain.h"

#include <QDir>
#include <QSettings>
#include <QTest>

using platform::InputSettings;

class InputSettingsTest : public QObject {
    Q_OBJECT
private slots:
    void nothingIsTouchedUntilTurnedOn()
    {
        QTemporaryDir dir;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        QVERIFY(!platform::remembersInputs());
        InputSettings("Window").setValue("mode", 2);
        QVERIFY(!InputSettings("Window").value("mode"));
        QVERIFY(QDir(dir.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot));
    }

    // A later run reads what an earlier one wrote: a fresh settings object on
    // the same file, each group apart.
    void valuesComeBackExactly()
    {
        testsupport::SettingsSandbox sandbox;
        const QList<QStringList> taper{{"0", "3.125"}, {"1,5", ""}, {"120.25", "2 \"in\""}};
        {
            InputSettings schedule("StaveSchedule");
            schedule.setNumber("kerf", 0.1 + 0.2);
            schedule.setValue("wood", "Sitka Spruce");
            schedule.setValue("constantThickness", false);
            schedule.setValue("spares", 2);
            schedule.setRows("taper", taper);
            InputSettings("StationTable").setValue("spares", 7);
        }
        InputSettings schedule("StaveSchedule");
        QCOMPARE(schedule.number("kerf"), std::optional<double>(0.1 + 0.2));
        QCOMPARE(schedule.text("wood"), std::optional<QString>("Sitka Spruce"));
        QCOMPARE(schedule.truth("constantThickness"), std::optional<bool>(false));
        QCOMPARE(schedule.whole("spares", 0, 10), std::optional<int>(2));
        QCOMPARE(InputSettings("StationTable").whole("spares", 0, 10), std::optional<int>(7));
        QCOMPARE(schedule.rows("taper"), std::optional<QList<QStringList>>(taper));
        // An emptied taper stays empty rather than falling back to nothing stored.
        schedule.setRows("taper", {});
        QCOMPARE(schedule.rows("taper"), std::optional<QList<QStringList>>(QList<QStringList>{}));
        schedule.remove("wood");
        QVERIFY(!schedule.text("wood"));
        QVERIFY(!schedule.rows("missing"));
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
    }
    void valuesThatDoNotFitReadAsNothing()
    {
        QFETCH(QString, stored);
        testsupport::SettingsSandbox sandbox;
        InputSettings window("Window");
        window.setValue("spares", stored);
        QVERIFY(!window.whole("spares", 0, 10));
        window.setValue("kerf", stored == "many" ? "nan" : "inf");
        QVERIFY(!window.number("kerf"));
        window.setValue("flag", stored);
        QVERIFY(!window.truth("flag"));
    }
};

MAST_TEST_MAIN(InputSettingsTest)
#include "tst_settings_inputs.moc"
