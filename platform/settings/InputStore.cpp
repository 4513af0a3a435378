/*
 * Holds the inputs of all groups in memory and carries them to and from one INI file. The first
 * request loads the file, and later reads come from the maps alone. A change marks the store
 * dirty, drops the group's cached text and starts a timer; when it ends, the text is built and
 * handed to a pool of one thread. Switching remembering or moving the folder goes through
 * restart(), which writes first and then forgets. The maps have no lock, so calls belong on the
 * thread the store lives in.
 */
#include "InputStore.h"

#include "IniText.h"
#include "platform/files/RegularFile.h"
#include "platform/files/SafeSave.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>

#include <sys/stat.h>

namespace platform {

InputStore& InputStore::instance()
{
    static InputStore* store = new InputStore; // outlives every window; written at quit
    return *store;
}

InputStore::InputStore() : writer_(new QThreadPool(this))
{
    // One thread: the saves reach the file in the order they were made.
    writer_->setMaxThreadCount(1);
    // The thread never expires, so it stays ready for the next save.
    writer_->setExpiryTimeout(-1);
}

// Queued saves hold `this`, so they must end before the members go.
InputStore::~InputStore() { writer_->waitForDone(); }

void InputStore::setRemembering(bool remember)
{
    if (remember == remembering_)
        return;
    // Comes before the flag changes: writeInBackground() does nothing while remembering_ is false,
    // so switching off first would lose the changes still waiting for the timer.
    restart();
    remembering_ = remember;
}

void InputStore::setFolder(const QString& folder)
{
    // filePath() is worked out from folder_, so waiting changes are written while it still names
    // the old folder.
    restart();
    folder_ = folder;
}

QString InputStore::filePath() const
{
    const QString folder = !folder_.isEmpty()
        ? folder_
        : QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/mastcalc");
    return folder + u'/' + QCoreApplication::applicationName() + QStringLiteral(".ini");
}

void InputStore::load()
{
    if (loaded_ || !remembering_)
        return;
    // Set before the read, so that a file that failed is not tried again at each request;
    // restart() clears it.
    loaded_ = true;
    const QString path = filePath();
    const QByteArray name = QFile::encodeName(path);
    struct stat link {};
    // lstat looks at the link itself, so a link to nothing counts as existing and is not taken for
    // a file yet to be made.
    const bool exists = ::lstat(name.constData(), &link) == 0;
    const RegularFileRead read = readRegularFile(path, kMaxSettingsFileSize);
    if (read.isRead()) {
        writable_ = true;
        // When a cut-off part holds no line end, lastIndexOf gives -1, and first(0) leaves an
        // empty text to parse.
        QByteArrayView bytes = read.bytes;
        // Of a longer file, only whole lines are read.
        if (read.beyondLimit)
            bytes = bytes.first(bytes.lastIndexOf('\n') + 1);
        groups_ = parseInputsIni(bytes);
        return;
    }
    // With no file there is nothing to report, and the first save makes it. Past this branch
    // writable_ stays false: values are still held, but no save starts.
    if (!exists) {
        writable_ = true;
        return;
    }
    const QString reason = exists && S_ISLNK(link.st_mode) && read.status == RegularFileRead::Status::Unreadable
        ? QStringLiteral("It is a link to nothing.")
        : read.reason;
    setNote(QStringLiteral("Inputs are not remembered between runs: \"%1\" cannot be read. %2").arg(path, reason));
}

StoredGroup InputStore::group(const QString& name)
{
    load();
    return groups_.value(name);
}

// The pointer leads into the held map, so use it at once: a later change to the group or a
// restart() can leave it dangling.
const StoredValue* InputStore::value(const QString& group, const QString& key)
{
    load();
    const auto g = groups_.constFind(group);
    if (g == groups_.cend())
        return nullptr;
    const auto v = g->constFind(key);
    return v == g->cend() ? nullptr : &*v;
}

void InputStore::setValue(const QString& group, const QString& key, const StoredValue& value)
{
    if (!remembering_)
        return;
    load();
    StoredGroup& values = groups_[group];
    const auto found = values.find(key);
    if (found != values.end() && *found == value)
        return;
    values.insert(key, value);
    // Marks the key as this run's, so that ownText() writes it even when no bound was noted for
    // it.
    changedKeys_[group].insert(key);
    changed(group);
    emit inputChanged(group);
}

void InputStore::remove(const QString& group, const QString& key)
{
    if (!remembering_)
        return;
    load();
    const auto g = groups_.find(group);
    if (g != groups_.end() && g->remove(key) > 0) {
        changed(group);
        emit inputChanged(group);
    }
}

QStringList InputStore::replaceGroup(const QString& group, const StoredGroup& values)
{
    QStringList refused;
    if (!remembering_)
        return values.keys();
    load();
    StoredGroup taken;
    for (auto v = values.cbegin(); v != values.cend(); ++v) {
        const std::optional<InputBound> bound = boundOf(group, v.key());
        const bool fits = withinStoredLimits(*v) && (!bound || bound->accepts(*v));
        // Values come in key order, so past the limit the last keys are refused: of 300 that fit,
        // 256 are taken and 44 returned. A key without a noted bound only has to meet the general
        // limits.
        if (fits && taken.size() < kMaxKeysPerGroup)
            taken.insert(v.key(), *v);
        else
            refused.append(v.key());
    }
    if (groups_.value(group) != taken) {
        groups_.insert(group, taken);
        for (auto v = taken.cbegin(); v != taken.cend(); ++v)
            changedKeys_[group].insert(v.key());
        changed(group);
    }
    // Sent even when the set equals the one held, so the window sets its controls again either
    // way.
    emit groupReplaced(group);
    return refused;
}

void InputStore::noteBound(const QString& group, const QString& key, const InputBound& bound)
{
    if (!remembering_)
        return;
    QMap<QString, InputBound>& bounds = bounds_[group];
    // A group's first bound changes what of it is written.
    if (bounds.isEmpty())
        groupTexts_.remove(group);
    bounds.insert(key, bound);
}

std::optional<InputBound> InputStore::boundOf(const QString& group, const QString& key) const
{
    const auto g = bounds_.constFind(group);
    if (g == bounds_.cend() || !g->contains(key))
        return std::nullopt;
    return g->value(key);
}

void InputStore::changed(const QString& group)
{
    dirty_ = true;
    groupTexts_.remove(group);
    if (!writable_)
        return;
    if (!timer_) {
        timer_ = new QTimer(this);
        timer_->setSingleShot(true);
        timer_->setInterval(kWriteDelayMs);
        connect(timer_, &QTimer::timeout, this, &InputStore::writeInBackground);
        if (QCoreApplication* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, &InputStore::flush);
    }
    // A running timer is not started again, so steady typing cannot put the write off: changes at
    // 0 and 200 ms both go out at 250 ms.
    if (!timer_->isActive())
        timer_->start();
}

// A group whose window was built in this run keeps the keys that window
// reads or changed; the others stay as read.
QByteArray InputStore::ownText()
{
    QByteArray text;
    for (auto g = groups_.cbegin(); g != groups_.cend(); ++g) {
        auto made = groupTexts_.find(g.key());
        if (made == groupTexts_.end()) {
            // Only this copy is thinned; keys left out of the file stay in memory.
            StoredGroup kept = *g;
            if (const auto bounds = bounds_.constFind(g.key()); bounds != bounds_.cend()) {
                const QSet<QString> changed = changedKeys_.value(g.key());
                kept.removeIf([&](const auto& v) { return !bounds->contains(v.key()) && !changed.contains(v.key()); });
            }
            made = groupTexts_.insert(g.key(), inputsIniText({{g.key(), kept}}));
        }
        if (!text.isEmpty() && !made->isEmpty())
            text += '\n';
        text += *made;
    }
    return text;
}

void InputStore::writeInBackground()
{
    if (timer_)
        timer_->stop();
    if (!dirty_ || !writable_ || !remembering_)
        return;
    // Cleared before the save starts, so a change made while it runs sets it again and gets a
    // write of its own.
    dirty_ = false;
    const QString path = filePath();
    // The capture builds the text here, on the calling thread, so the job has its own path and
    // bytes and never reads the maps.
    writer_->start([this, path, bytes = ownText()] {
        QDir().mkpath(QFileInfo(path).path());
        QString reason;
        if (!saveFileSafely(path, bytes, &reason))
            QMetaObject::invokeMethod(
                this,
                [this, path, reason] {
                    setNote(
                        QStringLiteral("Inputs could not be remembered: \"%1\" cannot be saved. %2").arg(path, reason));
                },
                Qt::QueuedConnection);
    });
}

void InputStore::flush()
{
    writeInBackground();
    writer_->waitForDone();
    // A failure told from the thread is noted before flush() returns.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
}

void InputStore::restart()
{
    // Has to come first, as it needs the dirty flag, the values and the bounds that are cleared
    // below.
    flush();
    loaded_ = false;
    writable_ = false;
    dirty_ = false;
    groups_.clear();
    bounds_.clear();
    changedKeys_.clear();
    groupTexts_.clear();
    setNote({});
}

void InputStore::setNote(const QString& note)
{
    if (note == note_)
        return;
    note_ = note;
    emit noteChanged();
}

} // namespace platform
