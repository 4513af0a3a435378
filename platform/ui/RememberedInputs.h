#pragma once

#include "platform/settings/InputSettings.h"

class QComboBox;
class QDoubleSpinBox;
class QSpinBox;

namespace platform {

// Ties a plan window's control to its remembered value: the value stored
// under `key` (when there is one that the control can take) is set now,
// through the control's own setter, so the window's handler runs as for a
// user's change, and again whenever the window's set is replaced
// (InputSettings::setValues); every later change is kept.

// A list, remembered by the text of its item, so a reordered list still
// finds it.
void rememberChoice(QComboBox* box, const InputSettings& settings, const QString& key);
// A whole-number box, within its range.
void rememberValue(QSpinBox* box, const InputSettings& settings, const QString& key);
// A decimal box without a unit, within its range.
void rememberValue(QDoubleSpinBox* box, const InputSettings& settings, const QString& key);

} // namespace platform
