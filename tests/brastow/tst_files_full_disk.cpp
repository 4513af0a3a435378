// Saves that meet a full disk, on real file descriptors: a child process
// that may not grow a file past a few bytes, and a full tmpfs where the test
// may mount one. Save, Save As, Exit's save and the save of closing the
// window keep the earlier file byte for byte, leave nothing beside it, tell
// the user why, and keep the program open.
#include "WindowFixture.h"

#include "tests/support/Controls.h"
#include "tests/support/FullDisk.h"
#include "platform/ui/ScrollBar.h"
#include "tests/support/TestMain.h"

using namespace brastow;
using namespace brastow::test;
using testsupport::control;

namespace {

const QByteArray Earlier = mastLines({"100", "90", "80", "200", "1", "1", "1", "2", "3", "4"});

} // namespace

class FilesFullDiskTest : public QObject {
    Q_OBJECT
private slots:
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
};

void FilesFullDiskTest::failedSaveKeepsEverything_data()
{
    testsupport::addFullDiskRows({
        {"closing with a file open", "close", true},
        {"closing through Save As", "close", false},
    });
}

void FilesFullDiskTest::failedSaveKeepsEverything()
{
    testsupport::checkFailedSaveKeepsEverything<WindowFixture>(
        {QStringLiteral("design.mst"), Earlier, QStringLiteral("Cannot save the file \"%1\"."),
         [](WindowFixture& f) { control<platform::ScrollBar>(&f.window, "hsbSailArea")->setValue(123); }});
}

MAST_TEST_MAIN(FilesFullDiskTest)
#include "tst_files_full_disk.moc"
