#pragma once

#include "platform/ui/ProgramStart.h"

namespace korvane {

// korvane as main() starts it, for the tests that start it the same way.
inline platform::Program program()
{
    return {QStringLiteral("korvane"), QStringLiteral("Hollow mast section calculator"),
            QStringLiteral("The design file (.msc) to open.")};
}

} // namespace korvane
