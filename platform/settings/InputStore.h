#pragma once

#include "InputValue.h"

#include <QObject>
#include <QSet>
#include <QString>

class QThreadPool;
class QTimer;

namespace platform {

// The program's remembered inputs, one settings file per program
// (<config>/mastcalc/<program>.ini, INI text as IniText.h reads it), held in
// memory from the first time a window asks for one. Windows use it through
// InputSettings; this is the file's side.
//
// Reading follows the rules of every reader of outside data: the file is
// opened without blocking and read only when it is a regular file (or a link
// to one), at most kMaxSettingsFileSize bytes of it. A file that is not
// regular (a pipe, a device, a folder, a link to one or to nothing) or cannot
// be read is never written: the inputs are then remembered for this run
// only, and note() says why. Writes are gathered: a change starts a short
// timer, and when it ends the text is made (only the groups that changed
// are written out again) and saved by a thread of the store's own, so that
// the disk never holds up an input; at quit the last write is waited for.
// Saves go through a safe save, with only the windows' own keys: the keys a
// window of this run read or changed, and every key of the windows not built
// in this run as read. A failed write is told by note() too.
class InputStore : public QObject {
    Q_OBJECT
public:
    // The first part of a larger file is read, to its last whole line.
    static constexpr qsizetype kMaxSettingsFileSize = 256 * 1024;
    // How long after a change the file is written, milliseconds.
    static constexpr int kWriteDelayMs = 250;

    // The program's one store.
    static InputStore& instance();

    // Whether inputs are remembered at all; off, nothing is read, kept or
    // written. Switching forgets what is held (after writing it).
    void setRemembering(bool remember);
    bool remembering() const { return remembering_; }
    // The folder the file is in; empty: the user's configuration folder
    // ("mastcalc" in it). Forgets what is held (after writing it).
    void setFolder(const QString& folder);
    QString filePath() const;

    // A window's kept inputs; empty when none are kept or inputs are not
    // remembered.
    StoredGroup group(const QString& name);
    const StoredValue* value(const QString& group, const QString& key);
    // Keeps `value`; nothing when it is the one kept already.
    void setValue(const QString& group, const QString& key, const StoredValue& value);
    void remove(const QString& group, const QString& key);
    // Replaces a window's kept inputs with `values` and tells the window
    // (groupReplaced), which sets its controls from them. A value outside the
    // bound its window reads it with, or outside what any input may be, is
    // left out; the keys left out are returned.
    QStringList replaceGroup(const QString& group, const StoredGroup& values);
    // The bound a window reads `key` with, kept so that replaceGroup can
    // check values before the window takes them.
    void noteBound(const QString& group, const QString& key, const InputBound& bound);
    std::optional<InputBound> boundOf(const QString& group, const QString& key) const;
    // Every bound a window of this run has read its group's keys with.
    QMap<QString, InputBound> boundsOf(const QString& group) const { return bounds_.value(group); }
    // The groups whose windows were built in this run.
    QStringList groupsRead() const { return bounds_.keys(); }

    // Writes the kept inputs now when they changed since the last write, and
    // waits until every write has reached the file.
    void flush();
    // Writes, then forgets everything held, as a program that ends: the next
    // request reads the file again.
    void restart();

    // Why inputs are not remembered between runs, or could not be written;
    // empty while all is well. Each window that remembers inputs says it once.
    QString note() const { return note_; }

signals:
    void noteChanged();
    void groupReplaced(const QString& group);
    // A window kept a changed input (not a whole set replaced).
    void inputChanged(const QString& group);

private:
    InputStore();
    ~InputStore() override;
    void load();
    void changed(const QString& group);
    void setNote(const QString& note);
    QByteArray ownText();
    // Starts a save of the kept inputs on the store's thread.
    void writeInBackground();

    bool remembering_ = false;
    QString folder_;
    bool loaded_ = false;
    // The file can be written: it is a regular file, or there is none.
    bool writable_ = false;
    bool dirty_ = false;
    StoredGroups groups_;
    // Per group, the bounds its window reads its keys with; a group listed
    // here had its window built in this run.
    QMap<QString, QMap<QString, InputBound>> bounds_;
    // Keys changed in this run, by group.
    QMap<QString, QSet<QString>> changedKeys_;
    // Each group's text as last made, until the group changes.
    QMap<QString, QByteArray> groupTexts_;
    QTimer* timer_ = nullptr;
    QThreadPool* writer_ = nullptr;
    QString note_;
};

} // namespace platform
