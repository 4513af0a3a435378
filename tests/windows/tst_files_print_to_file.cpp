// Every print that goes to a file, in both programs, on real file
// descriptors: a child process that may not grow a file past a few bytes
// (with SIGXFSZ ignored, and at its default as "ulimit -f" leaves it, covered
// by what program start sets), a full tmpfs where the test may mount one, a
// symlink to /dev/full and a named pipe. The earlier file stays byte for
// byte, nothing is left beside it, and the message is the program's save
// message with the file and the system's reason.
#include "tests/platform/RealPrinting.h"

#include "brastow/ui/MastsWindow.h"
#include "korvane/ui/HollowMastsWindow.h"
#include "platform/files/FileSizeSignal.h"
#include "tests/support/RealFiles.h"
#include "tests/support/TestMain.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>

#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>

#include <fcntl.h>

using namespace realprinting;

namespace {

const QByteArray Earlier = "%PDF-1.4\n% the print made earlier, which a failed print keeps\n%%EOF\n";

// One of the five print commands that can go to a file, as a user reaches it:
// the main window's File > Print, or the Print button of a Plan window.
struct PrintPath {
    const char* name;
    bool korvane;         // else brastow
    const char* planMenu; // the Plan menu item that opens the window, or null
    const char* window;   // that window's object name
    const char* wording;  // the message of a failed save (or export) there
};

constexpr const char* KorvaneSave = "Cannot save the file \"%1\".\n%2";
constexpr const char* BrastowAndPlanSave = "Cannot save the file \"%1\".\n%2";

constexpr PrintPath Paths[] = {
    {"korvane File Print", true, nullptr, nullptr, KorvaneSave},
    {"brastow File Print", false, nullptr, nullptr, BrastowAndPlanSave},
    {"station table Print", false, "mnuStationTable", "frmStations", BrastowAndPlanSave},
    {"stave schedule Print", true, "mnuStaveSchedule", "frmStaveSchedule", BrastowAndPlanSave},
    {"section template Print", true, "mnuSectionTemplate", "frmTemplate", BrastowAndPlanSave},
};

// A main window of either program on the answered services, and the one
// print command of a row.
struct Program {
    Program(const PrintPath& path, AnsweredServices& services)
    {
        if (path.korvane)
            window = std::make_unique<korvane::HollowMastsWindow>(services);
        else
            window = std::make_unique<brastow::MastsWindow>(services);
        window->show();
        planWindow = path.planMenu != nullptr;
        if (planWindow) {
            window->findChild<QAction*>(QString::fromLatin1(path.planMenu))->trigger();
            if (auto* plan = window->findChild<QWidget*>(QString::fromLatin1(path.window)))
                printButton = plan->findChild<QPushButton*>(QStringLiteral("btnPrint"));
        }
    }
    // Whether the row's print command was found.
    bool ready() const { return window && (printButton || !planWindow); }
    void print() const
    {
        if (printButton)
            printButton->click();
        else
            window->findChild<QAction*>(QStringLiteral("mnuPrint"))->trigger();
    }

    std::unique_ptr<QWidget> window;
    bool planWindow = false;
    QPushButton* printButton = nullptr;
};

// The save message of the window printing, for `path` and `reason`.
QString saveMessage(const PrintPath& row, const QString& path, const QString& reason)
{
    return QString::fromLatin1(row.wording).arg(QDir::toNativeSeparators(path), reason);
}

// The columns `caseColumn` and "path", and a row "<case>, <path>" for every
// case on every print path.
void addRowsOnEveryPath(const char* caseColumn, std::initializer_list<const char*> cases)
{
    QTest::addColumn<QString>(caseColumn);
    QTest::addColumn<int>("path");
    for (const char* name : cases) {
        for (int path = 0; path < int(std::size(Paths)); ++path)
            QTest::addRow("%s, %s", name, Paths[path].name) << QString::fromLatin1(name) << path;
    }
}

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

} // namespace

class FilesPrintToFileTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { qputenv("CUPS_SERVER", QFile::encodeName(cups_.socket())); }
    void fullDiskKeepsTheEarlierFile_data();
    void fullDiskKeepsTheEarlierFile();
    void specialFileIsRefusedBeforeItOpens_data();
    void specialFileIsRefusedBeforeItOpens();
    void printSetupRefusesAPipe();
    void printToAFileStillWorks_data();
    void printToAFileStillWorks();
    void programStartLetsEveryWriteFail();

private:
    PrivateCups cups_; // never started: no printer, so Print offers a PDF file
};

void FilesPrintToFileTest::fullDiskKeepsTheEarlierFile_data()
{
    addRowsOnEveryPath("disk", {"file size limit", "ulimit -f", "full tmpfs"});
}

void FilesPrintToFileTest::fullDiskKeepsTheEarlierFile()
{
    QFETCH(QString, disk);
    QFETCH(int, path);
    const PrintPath& row = Paths[path];
    QTemporaryDir dir;
    const bool sizeLimit = disk != QLatin1String("full tmpfs");
    std::optional<testsupport::FullTmpfs> tmpfs;
    if (!sizeLimit) {
        tmpfs.emplace(dir.path());
        if (!tmpfs->isMounted())
            QSKIP("no right to mount a tmpfs here");
    }
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    {
        QFile earlier(pdf);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        QCOMPARE(earlier.write(Earlier), Earlier.size());
    }
    AnsweredServices services;
    Program program(row, services);
    QVERIFY(program.ready());
    services.answers.enqueue(printToPdf(pdf));
    auto print = [&] {
        program.print();
        return (services.messages.join(QLatin1Char('|')) + QStringLiteral("|dialogs %1").arg(services.dialogsShown))
            .toUtf8();
    };

    testsupport::ChildOutcome outcome;
    if (sizeLimit) {
        const bool shellDefault = disk == QLatin1String("ulimit -f");
        outcome = testsupport::runWithFileSizeLimit(20, [&] {
            if (shellDefault) {
                std::signal(SIGXFSZ, SIG_DFL);
                platform::ignoreFileSizeSignal(); // as both programs do at start
            }
            return print();
        });
    } else {
        QVERIFY(tmpfs->fill());
        outcome = {true, 0, print()};
    }
    QVERIFY2(outcome.exited, "the print ended the program");
    QCOMPARE(outcome.status, 0);
    const QString reason = sizeLimit ? QStringLiteral("File too large") : QStringLiteral("No space left on device");
    QCOMPARE(QString::fromUtf8(outcome.report), saveMessage(row, pdf, reason) + QStringLiteral("|dialogs 1"));
    QCOMPARE(readAll(pdf), Earlier);
    QStringList expected{QStringLiteral("print.pdf")};
    if (!sizeLimit)
        expected.prepend(QStringLiteral("filler"));
    QCOMPARE(entriesOf(dir.path()), expected);
}

void FilesPrintToFileTest::specialFileIsRefusedBeforeItOpens_data()
{
    addRowsOnEveryPath("node", {"symlink to /dev/full", "named pipe"});
}

// The print dialog itself opens the chosen file when OK is pressed, so the
// name is refused before that: a pipe would block there for ever.
void FilesPrintToFileTest::specialFileIsRefusedBeforeItOpens()
{
    QFETCH(QString, node);
    QFETCH(int, path);
    const PrintPath& row = Paths[path];
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("print.pdf"));
    const bool pipe = node == QLatin1String("named pipe");
    QVERIFY(pipe ? testsupport::makeFifo(name) : QFile::link(QStringLiteral("/dev/full"), name));
    const QFileInfo before(name);

    AnsweredServices services;
    Program program(row, services);
    QVERIFY(program.ready());
    services.answers.enqueue(printToPdf(name));
    // A print that blocks on the pipe ends the test here instead of hanging it.
    ::alarm(30);
    QElapsedTimer clock;
    clock.start();
    program.print();
    ::alarm(0);
    QVERIFY2(clock.elapsed() < 5000, "the print did not return promptly");
    QCOMPARE(services.dialogsShown, 1);
    QCOMPARE(services.messages, QStringList{saveMessage(row, name, QStringLiteral("It is not a regular file."))});
    const QFileInfo after(name);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.symLinkTarget(), before.symLinkTarget());
    QCOMPARE(after.size(), qint64(0));
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("print.pdf")});
}

// brastow's Print Setup asks for the file too, and refuses a pipe the same way.
void FilesPrintToFileTest::printSetupRefusesAPipe()
{
    QTemporaryDir dir;
    const QString name = dir.filePath(QStringLiteral("print.pdf"));
    QVERIFY(testsupport::makeFifo(name));
    AnsweredServices services;
    brastow::MastsWindow window(services);
    window.show();
    services.answers.enqueue(printToPdf(name));
    ::alarm(30);
    window.findChild<QAction*>(QStringLiteral("mnuPrintSetup"))->trigger();
    ::alarm(0);
    QCOMPARE(services.messages, QStringList{saveMessage(Paths[1], name, QStringLiteral("It is not a regular file."))});
    QVERIFY(services.printer().outputFileName() != name);
}

void FilesPrintToFileTest::printToAFileStillWorks_data() { addRowsOnEveryPath("file", {"new file", "earlier file"}); }

// A print to a file that fits replaces the earlier one with a whole PDF, and
// keeps its permissions.
void FilesPrintToFileTest::printToAFileStillWorks()
{
    QFETCH(QString, file);
    QFETCH(int, path);
    const bool replace = file == QLatin1String("earlier file");
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    QFile::Permissions permissions;
    if (replace) {
        QFile earlier(pdf);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write(Earlier);
        earlier.close();
        QVERIFY(QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        permissions = QFile::permissions(pdf);
    }
    AnsweredServices services;
    Program program(Paths[path], services);
    QVERIFY(program.ready());
    services.answers.enqueue(printToPdf(pdf));
    program.print();
    QCOMPARE(services.messages, QStringList());
    QVERIFY(pagesIn(pdf) >= 1);
    QVERIFY(readAll(pdf).endsWith("%%EOF\n"));
    if (replace)
        QCOMPARE(QFile::permissions(pdf), permissions);
    QCOMPARE(entriesOf(dir.path()), QStringList{QStringLiteral("print.pdf")});
}

// What both programs set at start: a write past a file-size limit fails with
// EFBIG instead of ending the process, whatever writes it.
void FilesPrintToFileTest::programStartLetsEveryWriteFail()
{
    QTemporaryDir dir;
    const QByteArray name = QFile::encodeName(dir.filePath(QStringLiteral("plain")));
    const testsupport::ChildOutcome outcome = testsupport::runWithFileSizeLimit(20, [&] {
        std::signal(SIGXFSZ, SIG_DFL);
        platform::ignoreFileSizeSignal();
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const QByteArray bytes(64, 'x');
        const ssize_t first = ::write(fd, bytes.constData(), bytes.size());
        const ssize_t second = ::write(fd, bytes.constData(), bytes.size());
        const int error = errno;
        ::close(fd);
        return QByteArray::number(first) + ' ' + QByteArray::number(second) + ' ' + QByteArray(::strerror(error));
    });
    QVERIFY2(outcome.exited, "the write past the limit ended the process");
    QCOMPARE(outcome.report, QByteArray("20 -1 File too large"));
}

MAST_TEST_MAIN(FilesPrintToFileTest)
#include "tst_files_print_to_file.moc"
