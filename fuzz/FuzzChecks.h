#pragma once

#include "platform/files/ItemFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

// What every fuzz target shares, windows or none: the way a broken
// expectation is reported, and the checks on what the readers and the
// calculations give. Qt Core only, so that a target on a library alone
// starts no application.
namespace fuzzing {

// Writes the input to `name` in a private scratch folder, replacing what an
// earlier input left there, and returns its path.
QString writeInput(const std::uint8_t* data, std::size_t size, const QString& name);

// Reports a broken expectation and aborts, so that libFuzzer keeps the input.
[[noreturn]] void fail(const char* target, const QString& what);

// One item of a file in the exact form the programs write: a decimal
// integer or a truth word.
struct CanonicalItem {
    bool isTruth = false;
    bool truth = false;
    long long number = 0;
};

// The first `count` items when each of the first `count` lines of the data
// is exactly such an item ended by CR LF (at most nine digits, so that the
// value is exact); nullopt for anything else. Checked without the reader, so
// that it can tell whether the reader got a plain file right.
std::optional<QList<CanonicalItem>> canonicalItems(const std::uint8_t* data, std::size_t size, int count);

// A plain file must read as it stands: each item as written, the last one
// as a 16-bit integer, and a last number beyond 16 bits fails the read.
void expectReadAgrees(const char* target, const QList<CanonicalItem>& canonical,
                      const std::optional<platform::ItemRecord>& read);

// A result text a window, CSV, PDF or SVG may show: not empty, and no "nan"
// or "inf".
bool isShownNumber(const QString& text);

// A shown count: digits only, so never negative.
bool isShownCount(const QString& text);

// "a | b | c", for messages.
QString joined(const QStringList& texts);

inline bool allFinite(std::initializer_list<double> values)
{
    for (double v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

} // namespace fuzzing

// Fails the target when `condition` does not hold; `what` is only built then.
#define FUZZ_EXPECT(target, condition, what)                                                                           \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::fuzzing::fail(target, QStringLiteral(#condition ": ") + (what));                                         \
    } while (false)
