#pragma once

#include "InputValue.h"

#include <QByteArray>
#include <QByteArrayView>

namespace platform {

// The remembered inputs as the settings file holds them: INI text as QSettings
// writes it, one section a window, "key=value" lines, a table as an array
// ("taper\size=2" and "taper\1\cells=a, b, in"), texts quoted and escaped as
// QSettings does, so files written by earlier versions read alike.
//
// Reading keeps only what can be a window's input: sections and keys named
// by letters, digits and "_", values within kMaxTextLength, at most
// kMaxGroups sections of kMaxKeysPerGroup keys, tables of at most
// kMaxStoredRows rows (a larger count reads as no table), each of at most
// kMaxStoredCells cells. Lines that are none of these are passed over.
StoredGroups parseInputsIni(QByteArrayView text);

// The INI text of `groups`, which parseInputsIni reads back as the same.
QByteArray inputsIniText(const StoredGroups& groups);

} // namespace platform
