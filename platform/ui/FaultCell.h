#pragma once

#include <QVariant>

namespace platform {

// What a table cell whose text cannot be used shows for `role`: on a light
// base a pale red behind the table's own text, on a dark base the base
// tinted red, with the text lightened where it would not read on it at
// 4.5:1. Invalid for every other role, and for the text where the table's
// own reads.
QVariant faultCellData(int role);

} // namespace platform
