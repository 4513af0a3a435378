// Saves that meet a full disk, on real file descriptors: a child process
// that may not grow a file past a few bytes, and a full tmpfs where the test
// may mount one. Save, Save As and Exit's save keep the earlier file byte for
// byte, leave nothing beside it, tell the user why, and keep the program.
#include "tests/support/FullDisk.h"
#include "WindowFixture.h"
#include "tests/support/TestMain.h"

using namespace korvane;
using namespace korvane::test;

namespace {

const QByteArray Earlier = "40\r\n23\r\n6\r\n1\r\n#TRUE#\r\n#FALSE#\r\n#FALSE#\r\n#FALSE#\r\n";

} // namespace

class FilesFullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
};

void FilesFullDiskTest::failedSaveKeepsEverything_data() { testsupport::addFullDiskRows(); }

void FilesFullDiskTest::failedSaveKeepsEverything()
{
    testsupport::checkFailedSaveKeepsEverything<WindowFixture>(
        {QStringLiteral("design.msc"), Earlier, QStringLiteral("Cannot save the file \"%1\"."),
         [](WindowFixture& f) { f.bar(Bar::hsbMastDiameter)->setValue(144); }});
}

MAST_TEST_MAIN(FilesFullDiskTest)
#include "tst_files_full_disk.moc"
