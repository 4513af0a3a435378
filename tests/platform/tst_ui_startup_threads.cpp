// The start-up's helper threads: each runs off the processor that started
// it, and the backing store written in ahead of the first paint is the one
// the paint uses, with the same pixels as a window painted without it.
#include "platform/ui/BackingStorePrefault.h"
#include "platform/ui/StartupThread.h"
#include "tests/support/TestMain.h"

#include <QBackingStore>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

#include <pthread.h>
#include <sched.h>

class StartupThreadsTest : public QObject {
    Q_OBJECT
private slots:
    void helperRunsOffTheStartingProcessor();
    void prefaultKeepsTheFirstPaintsStoreAndPixels();
};

void StartupThreadsTest::helperRunsOffTheStartingProcessor()
{
    cpu_set_t mine;
    CPU_ZERO(&mine);
    QCOMPARE(sched_getaffinity(0, sizeof mine, &mine), 0);
    bool ran = false;
    std::thread helper = platform::startOffThisProcessor([&ran] { ran = true; });
    cpu_set_t theirs;
    CPU_ZERO(&theirs);
    const int read = pthread_getaffinity_np(helper.native_handle(), sizeof theirs, &theirs);
    helper.join();
    QVERIFY(ran);
    QCOMPARE(read, 0);
    // One processor fewer, unless there is only one to run on.
    QCOMPARE(CPU_COUNT(&theirs), std::max(CPU_COUNT(&mine) - 1, 1));
}

namespace {

std::unique_ptr<QWidget> shownWindow()
{
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(new QLabel(QStringLiteral("Wall thickness 0.875 in")));
    layout->addWidget(new QLabel(QStringLiteral("Taper 1 in 20")));
    window->resize(320, 240);
    window->show();
    return window;
}

QImage firstFrame(QWidget& window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        return {};
    QCoreApplication::processEvents();
    return window.screen()->grabWindow(window.winId()).toImage();
}

} // namespace

void StartupThreadsTest::prefaultKeepsTheFirstPaintsStoreAndPixels()
{
    const std::unique_ptr<QWidget> plain = shownWindow();
    const QImage plainFrame = firstFrame(*plain);
    QVERIFY(!plainFrame.isNull());

    const std::unique_ptr<QWidget> prefaulted = shownWindow();
    QBackingStore* store = prefaulted->backingStore();
    QVERIFY(store != nullptr);
    // The memory whose pages were written in is the memory the paint uses.
    const auto pixels = [store] {
        const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
        return image != nullptr ? image->constBits() : nullptr;
    };
    const uchar* before = nullptr;
    {
        const platform::BackingStorePrefault prefault(*prefaulted);
        QCOMPARE(store->size(), prefaulted->size());
        before = pixels();
        QVERIFY(before != nullptr);
        QCOMPARE(firstFrame(*prefaulted), plainFrame);
    }
    QCOMPARE(pixels(), before);
}

MAST_TEST_MAIN(StartupThreadsTest)
#include "tst_ui_startup_threads.moc"
