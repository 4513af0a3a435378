/*
 * Reads a process's memory use and ancestry from the text files under /proc, where a failed read
 * or parse gives -1.
 */
#include "process_info.h"

#include <fstream>
#include <sstream>
#include <string>

namespace {

pid_t parentOf(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return -1;
    // The command name in brackets may hold blanks and brackets itself.
    const auto close = line.rfind(')');
    // For "42 (a) b) S 7" the last bracket leaves " S 7", so the state and then the parent are
    // read.
    if (close == std::string::npos)
        return -1;
    std::istringstream rest(line.substr(close + 1));
    char state = 0;
    pid_t parent = -1;
    rest >> state >> parent;
    return rest ? parent : -1;
}

} // namespace

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kilobytes = -1;
            status >> kilobytes;
            return status ? kilobytes : -1;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

bool isSameOrDescendant(pid_t pid, pid_t ancestor)
{
    // Ends at pid 1 or at the -1 of a failed lookup; the depth limit bounds the walk if processes
    // change meanwhile.
    for (int depth = 0; pid > 1 && depth < 64; ++depth) {
        if (pid == ancestor)
            return true;
        pid = parentOf(pid);
    }
    return false;
}
