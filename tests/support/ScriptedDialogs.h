#pragma once

#include "platform/ui/ScriptedServices.h"

#include <QTest>

namespace testsupport {

// Scripted dialog services that fail the running test when a command asks a
// question the test did not script.
class StrictScriptedServices : public platform::ScriptedServices {
public:
    StrictScriptedServices()
    {
        onUnexpected = [](const QString& what) { QTest::qFail(qPrintable(what), __FILE__, __LINE__); };
    }
};

} // namespace testsupport
