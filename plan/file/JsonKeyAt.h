#pragma once

#include <QByteArray>
#include <QString>

namespace mastplan {

// The key whose value a JSON text has reached at `offset`, as a path
// ("inputs.frmStrength.spnGZ30", "design[3]"): where a text that breaks off
// or holds something that is no JSON value went wrong. Empty before the
// first key.
QString jsonKeyAt(const QByteArray& text, qsizetype offset);

} // namespace mastplan
