#pragma once

#include "PlanLayout.h"

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace mastplan {

// A plan file: one boat's design and every plan window's inputs, together.
// UTF-8 JSON, an object of
//   "format": "mastplan", "version": 1, "program": "brastow" | "korvane",
//   "design": [the design file's items, as texts, in file order],
//   "inputs": {group: {key: value, ...}, ...}
// where each input set is a plan window's inputs as the program remembers
// them between runs, each value in the unit it was typed in.
inline constexpr int PlanFileVersion = 1;
inline const QString PlanFileFormat = QStringLiteral("mastplan");
inline constexpr auto PlanFileExtension = "mastplan";

// A plan file is a few kilobytes; none larger than this is read.
inline constexpr qsizetype MaxPlanFileSize = 1024 * 1024;

// What a plan holds. An input set maps each key to its value: an int (Whole),
// a double (Number), a bool (Truth), a QString (Choice, Text) or a
// QList<QStringList> (Rows).
struct Plan {
    QString program;
    QStringList design;
    QMap<QString, QVariantMap> inputs;
};

// The bytes of a plan file. The plan is written as it is; a reader with the
// program's layout takes it back exactly.
QByteArray planFileBytes(const Plan& plan);

// How reading a plan file ended.
struct PlanFileRead {
    enum class Status {
        Read,           // `plan` holds it, every value within its rules
        Unreadable,     // the file could not be opened or read
        NotRegularFile, // a folder, a device, a pipe or a socket
        TooLarge,       // more than MaxPlanFileSize bytes
        Refused,        // not a plan this program can take whole
    };
    Status status = Status::Refused;
    Plan plan;
    // Refused: the key that is missing or cannot be taken, as a path
    // ("inputs.StationTable.divisions", "design[3]"), empty when the file as
    // a whole is no plan; and why, as the end of a sentence after it.
    QString key;
    QString reason;

    bool isRead() const { return status == Status::Read; }
};

// Opens `path` without blocking, reads only a regular file of at most
// MaxPlanFileSize bytes and takes the plan in it whole by `layout`, or
// refuses it whole: the plan is empty unless every key is there and every
// value fits its rule.
PlanFileRead readPlanFile(const QString& path, const PlanLayout& layout);

// The same on bytes already read; `beyondLimit` tells that the file went on
// past them.
PlanFileRead readPlanBytes(const QByteArray& bytes, const PlanLayout& layout, bool beyondLimit = false);

// A refusal as a message tells it: "Cannot open the plan file "<path>".",
// then the key and the reason, and that nothing was changed.
QString planRefusalMessage(const QString& path, const PlanFileRead& read);

// The design's items as the design file holds them, one a line ended by CR LF:
// what the program's own design-file reader takes.
QByteArray designFileBytes(const QStringList& items);
// The items of a design file's bytes: its lines up to `count`, without their
// line ends.
QStringList designItemsOf(const QByteArray& designFile, int count);

} // namespace mastplan
