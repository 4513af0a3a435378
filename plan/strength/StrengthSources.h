#pragma once

#include <QStringList>

namespace mastplan {

// The published sources of the strength check's figures, one a line, each
// led by what it gives: the wood values, and the stays' share of the mast's
// compression with the shrouds' shares of the rig loads.
QStringList strengthSources();

} // namespace mastplan
