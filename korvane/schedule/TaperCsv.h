#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <utility>
#include <vector>

namespace korvane::schedule {

// A taper as a file of its own: one station a line, its height and its outer
// diameter, under a header that names their units.
using TaperRows = std::vector<std::pair<double, double>>; // height, diameter

// A taper file is a few hundred bytes; no more than this is ever read of one.
inline constexpr qsizetype MaxTaperFileSize = 1024 * 1024;

// More stations than any mast has; a file with more is not a taper.
inline constexpr int MaxTaperRows = 1000;

struct TaperFileRead {
    bool read = false;
    TaperRows rows; // in the unit asked for
    int line = 0;   // where the file cannot be used, 1-based; 0 for the whole file
    QString reason; // why, when it cannot
};

// The CSV text of `rows`, in inches (`metric` false) or millimetres, under the
// header "Height (in),Diameter (in)" or "Height (mm),Diameter (mm)"; each
// value a plain decimal number (never an exponent) in the fewest digits that
// read back as the same number.
QByteArray taperCsv(const TaperRows& rows, bool metric);

// Reads a CSV of two numeric columns, comma-, semicolon- or tab-separated,
// with an optional header line. A header that names units (in, ft, mm, cm or
// m, in parentheses or brackets) has its values converted to inches (`metric`
// false) or millimetres; without units they are taken to be in those already.
// Values are plain decimal numbers. The first line that cannot be used
// refuses the whole file, naming the line and the reason.
TaperFileRead parseTaperCsv(QByteArrayView bytes, bool metric);

// parseTaperCsv on a file read without blocking, only a regular file and at
// most MaxTaperFileSize bytes of it.
TaperFileRead readTaperFile(const QString& path, bool metric);

} // namespace korvane::schedule
