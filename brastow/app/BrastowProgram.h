#pragma once

#include "platform/ui/ProgramStart.h"

namespace brastow {

// brastow as main() starts it, for the tests that start it the same way.
inline platform::Program program()
{
    return {QStringLiteral("brastow"), QStringLiteral("Wooden mast calculator"),
            QStringLiteral("The design file (.mst) to open.")};
}

} // namespace brastow
