#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

// What both fuzz targets share: the application they run in, the file each
// input becomes, and the way a broken expectation is reported.
namespace fuzzing {

// Creates the QApplication on the offscreen platform the first time it is
// called; later calls do nothing.
void EnsureApplication();

// Writes the input to `name` in a private scratch folder, replacing what an
// earlier input left there, and returns its path.
QString WriteInput(const std::uint8_t* data, std::size_t size, const QString& name);

// Reports a broken expectation and aborts, so that libFuzzer keeps the input.
[[noreturn]] void Fail(const char* target, const QString& what);

// A result text the window may show: not empty, and no "nan" or "inf".
bool IsShownNumber(const QString& text);

// "a | b | c", for messages.
QString Joined(const QStringList& texts);

} // namespace fuzzing

// Fails the target when `condition` does not hold; `what` is only built then.
#define FUZZ_EXPECT(target, condition, what)                                  \
    do {                                                                      \
        if (!(condition))                                                     \
            ::fuzzing::Fail(target, QStringLiteral(#condition ": ") + (what)); \
    } while (false)
