#include "Controls.h"

#include <vector>

namespace testsupport {
namespace {

std::vector<std::unique_ptr<QObject>>& StandIns()
{
    static std::vector<std::unique_ptr<QObject>> standIns;
    return standIns;
}

} // namespace

void KeepStandIn(std::unique_ptr<QObject> standIn) { StandIns().push_back(std::move(standIn)); }

void ReleaseStandIns() { StandIns().clear(); }

} // namespace testsupport
