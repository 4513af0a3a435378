#include "Controls.h"

#include <vector>

namespace testsupport {
namespace {

std::vector<std::unique_ptr<QObject>>& standIns()
{
    static std::vector<std::unique_ptr<QObject>> standIns;
    return standIns;
}

} // namespace

void keepStandIn(std::unique_ptr<QObject> standIn) { standIns().push_back(std::move(standIn)); }

void releaseStandIns() { standIns().clear(); }

} // namespace testsupport
