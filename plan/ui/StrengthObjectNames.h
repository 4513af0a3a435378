#pragma once

#include "plan/strength/StrengthTexts.h"

#include <QString>

namespace mastplan {

// The object names of the strength window's inputs and result labels; the
// inputs are kept between runs and in plan files under the same names.
QString objectNameOf(StrengthInput input);
QString objectNameOf(StrengthChoice choice);
// Empty for a crushing factor or a weight share without its mast.
QString objectNameOf(const ResultText& result);

inline constexpr auto ShroudsObjectName = "cboShrouds";
inline constexpr auto WireSafetyObjectName = "spnWireSafety";

} // namespace mastplan
