#include "platform/ui/BackingStorePrefault.h"

#include "platform/ui/StartupThread.h"

#include <QBackingStore>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <cstdint>

#include <sys/mman.h>
#include <unistd.h>

namespace platform {

BackingStorePrefault::BackingStorePrefault(QWidget& window)
{
#ifdef MADV_POPULATE_WRITE
    QBackingStore* store = window.isVisible() ? window.backingStore() : nullptr;
    if (store == nullptr)
        return;
    // The size the first paint asks for, so that the paint keeps this store.
    store->resize(window.size());
    // A paint of nothing: on a scaled screen the store's image in window
    // pixels is made as a paint begins.
    store->beginPaint(QRegion());
    const auto* image = dynamic_cast<const QImage*>(store->paintDevice());
    store->endPaint();
    if (image == nullptr || image->isNull())
        return;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = reinterpret_cast<std::uintptr_t>(image->constBits());
    const std::uintptr_t begin = first & ~(page - 1);
    const std::uintptr_t end = first + static_cast<std::uintptr_t>(image->sizeInBytes());
    thread_ = startOffThisProcessor(
        [begin, end] { madvise(reinterpret_cast<void*>(begin), end - begin, MADV_POPULATE_WRITE); });
#else
    (void)window;
#endif
}

BackingStorePrefault::~BackingStorePrefault()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform
