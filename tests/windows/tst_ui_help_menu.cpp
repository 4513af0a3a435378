// Both programs' Help menu: About names the program, its version, licence and
// the published sources of its figures; Using the Plan Windows opens the
// guide's section on them, and says so when it cannot.
#include "ProgramWindow.h"

#include "platform/ui/HelpMenu.h"
#include "tests/support/TestMain.h"

#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

// Exercises the Help menu by triggering its actions, looked up by object name, then reading back
// the messages and opened URLs the scripted services recorded. Checks of the real About text and
// of the installed guide run against a whole program, built once as korvane and once as brastow.
// Failures and the delayed source list use a bare window instead, where the test picks the guide
// path and supplies the list. Each data slot feeds the slot of the same name, so its column names
// and types must match the QFETCH lines there.
QAction* helpItem(QWidget* window, const char* name) { return testsupport::control<QAction>(window, name); }

// A bare main window with a Help menu whose guide is `guide`.
struct HelpOnly {
    // The callback captures this and runs later, when About is triggered, so the object has to
    // stay at one address while its menu is in use.
    explicit HelpOnly(const QString& guide)
    {
        platform::addHelpMenu(window, services,
                              {QStringLiteral("korvane"),
                               [this] {
                                   ++sourcesAsked;
                                   return QStringList{QStringLiteral("A book")};
                               },
                               guide});
    }
    // Declared before the window so that it outlives it: members are destroyed in reverse order,
    // and the window's menu was given these services.
    testsupport::StrictScriptedServices services;
    QMainWindow window;
    int sourcesAsked = 0;
};

} // namespace

class HelpMenuTest : public QObject {
    Q_OBJECT
private slots:
    void aboutTellsTheProgram_data()
    {
        QTest::addColumn<bool>("korvane");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("sources");
        const QStringList strength{"Wood Handbook (USDA Forest Products Laboratory, FPL-GTR-190)", "Table 5-3a",
                                   "Table 5-6", "Brion Toss, The Complete Rigger's Apprentice"};
        QTest::newRow("korvane") << true << "korvane" << strength;
        // The + binds tighter than <<, so the shared strength sources and the five further ones
        // reach the column as one list of nine.
        QTest::newRow("brastow") << false << "brastow"
                                 << strength
                + QStringList{"Skene's heuristic", "Baader's heuristic",
                              "Skene and Kinney, Skene's Elements of Yacht Design",
                              "Kemp, Manual of Yacht and Boat Sailing (1880)", "a sailmaker's published rule"};
    }
    void aboutTellsTheProgram()
    {
        QFETCH(bool, korvane);
        QFETCH(QString, name);
        QFETCH(QStringList, sources);
        testwindows::Program p(korvane);
        auto* bar = static_cast<QMainWindow*>(p.main.get())->menuBar();
        // Help has to be the last menu on the bar.
        QCOMPARE(bar->actions().constLast()->menu()->objectName(), QStringLiteral("mnuHelp"));
        QAction* about = helpItem(p.main.get(), "mnuAbout");
        QCOMPARE(about->text(), QStringLiteral("&About ") + name);
        about->trigger();
        // The count comes first: a mismatch leaves the test before constFirst() could be called on
        // an empty list.
        QCOMPARE(p.services.messages().size(), 1);
        const auto& shown = p.services.messages().constFirst();
        QCOMPARE(shown.style, platform::MessageStyle::OkInformation);
        QCOMPARE(shown.title, QStringLiteral("About ") + name);
        // Section 0 to 0 is the text before the first newline, so that line must be exactly the
        // name, a space and the version.
        QCOMPARE(shown.text.section(QLatin1Char('\n'), 0, 0), name + QStringLiteral(" " MAST_TEST_VERSION));
        QVERIFY(shown.text.contains(QStringLiteral("MIT licence")));
        // Only presence is tested; the order of the sources, or an extra one, does not fail the
        // test.
        for (const QString& source : sources)
            QVERIFY2(shown.text.contains(source), qPrintable(source));
    }

    // The guide installed with the programs (in the build tree, where they
    // find it the same way), at the heading of its section.
    void planWindowsGuideOpensAtItsSection_data()
    {
        QTest::addColumn<bool>("korvane");
        QTest::newRow("korvane") << true;
        QTest::newRow("brastow") << false;
    }
    void planWindowsGuideOpensAtItsSection()
    {
        QFETCH(bool, korvane);
        testwindows::Program p(korvane);
        QAction* guide = helpItem(p.main.get(), "mnuUsingPlanWindows");
        QCOMPARE(guide->text(), QStringLiteral("&Using the Plan Windows"));
        guide->trigger();
        QVERIFY(p.services.messages().isEmpty());
        QCOMPARE(p.services.urlsOpened().size(), 1);
        const QUrl url = p.services.urlsOpened().constFirst();
        QVERIFY(url.isLocalFile());
        QCOMPARE(url.fragment(), QStringLiteral("using-the-plan-windows"));
        // toLocalFile() leaves the fragment out, so this is the plain path of the guide.
        QFile file(url.toLocalFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The list's contains() compares whole lines, so the heading must match exactly, including
        // its two hashes.
        QVERIFY(QString::fromUtf8(file.readAll())
                    .split(QLatin1Char('\n'))
                    .contains(QStringLiteral("## Using the Plan Windows")));
    }

    void guideFailuresAreTold_data()
    {
        QTest::addColumn<QString>("guide");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<int>("urls");
        QTest::addColumn<QString>("message");
        // Opening would succeed here, yet no URL is expected: the missing file has to be noticed
        // before anything is asked to open it.
        QTest::newRow("missing") << "missing/README.md" << true << 0
                                 << "The guide to the plan windows is not installed: there is no file %1.";
        QTest::newRow("a folder") << "" << true << 0
                                  << "The guide to the plan windows is not installed: there is no file %1.";
        // The file exists but opening it is refused; the attempt still counts as one URL.
        QTest::newRow("nothing opens it") << "README.md" << false << 1 << "No program could be started to show %1.";
    }
    void guideFailuresAreTold()
    {
        QFETCH(QString, guide);
        QFETCH(bool, opens);
        QFETCH(int, urls);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // Creates an empty file; the temporary QFile closes it at the end of the statement.
        QFile(dir.filePath(QStringLiteral("README.md"))).open(QIODevice::WriteOnly);
        // An empty guide stands for the folder itself, which exists but is not a file.
        const QString path = guide.isEmpty() ? dir.path() : dir.filePath(guide);
        HelpOnly f(path);
        f.services.setUrlOpens(opens);
        helpItem(&f.window, "mnuUsingPlanWindows")->trigger();
        QCOMPARE(f.services.urlsOpened().size(), urls);
        QCOMPARE(f.services.messages().size(), 1);
        // The %1 of the row's message becomes the path with the platform's own separators.
        QCOMPARE(f.services.messages().constFirst().text, message.arg(QDir::toNativeSeparators(path)));
        QCOMPARE(f.services.messages().constFirst().style, platform::MessageStyle::OkExclamation);
    }

    // The About text costs nothing until About is chosen.
    void sourcesAreAskedOnlyForAbout()
    {
        HelpOnly f(QStringLiteral("README.md"));
        // The menu is already built by now, so zero shows that building it did not ask for the
        // sources.
        QCOMPARE(f.sourcesAsked, 0);
        helpItem(&f.window, "mnuAbout")->trigger();
        QCOMPARE(f.sourcesAsked, 1);
        QVERIFY(f.services.messages().constFirst().text.contains(QStringLiteral("- A book")));
    }
};

MAST_TEST_MAIN(HelpMenuTest)
#include "tst_ui_help_menu.moc"
