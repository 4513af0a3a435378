/*
 * Starts a program with posix_spawn as the leader of a new process group and later ends that whole
 * group. The constructor builds the argument and environment arrays and leaves the child's pid in
 * pid_, which also names the group, so signals go to -pid_. endIfEnded() polls without blocking
 * and stop() waits with a limit; both record in ended_ that the child has been reaped, after which
 * waitpid is not called for it again.
 */
#include "launched_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

// Without an equals sign, find gives npos and the whole text is the name; "DISPLAY=:1" gives
// "DISPLAY".
std::string nameOf(const std::string& setting) { return setting.substr(0, setting.find('=')); }

// The probe's environment with each NAME=value of `settings` replacing the
// variable of that name.
std::vector<std::string> environmentWith(const std::vector<std::string>& settings)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        bool replaced = false;
        for (const auto& setting : settings)
            replaced = replaced || nameOf(variable) == nameOf(setting);
        if (!replaced)
            result.push_back(variable);
    }
    result.insert(result.end(), settings.begin(), settings.end());
    return result;
}

// The pointers borrow the strings' own buffers, so `texts` must outlive them unchanged. The
// closing null marks the end of the array for posix_spawn.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::string describe(int status)
{
    if (WIFEXITED(status))
        return "exited with status " + std::to_string(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return "was killed by signal " + std::to_string(WTERMSIG(status));
    return "ended";
}

} // namespace

LaunchedProgram::LaunchedProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& settings)
{
    std::vector<std::string> argumentTexts = arguments;
    std::vector<std::string> environmentTexts = environmentWith(settings);
    std::vector<char*> argv = pointersTo(argumentTexts);
    std::vector<char*> envp = pointersTo(environmentTexts);

    // The program starts with default signal handling and nothing blocked,
    // whatever the probe inherited from the shell that runs it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigset_t defaults;
    sigemptyset(&none);
    sigemptyset(&defaults);
    for (int number : {SIGHUP, SIGINT, SIGQUIT, SIGPIPE, SIGTERM, SIGCHLD})
        sigaddset(&defaults, number);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // Group 0 means a new group whose id is the child's own pid.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    // Whatever the program prints goes to stderr: stdout carries the result.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_adddup2(&files, STDERR_FILENO, STDOUT_FILENO);
    // argv[0] is taken as a path, with no search through PATH. Failure comes back as the return
    // value, not in errno.
    const int error = posix_spawn(&pid_, argv[0], &files, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (error != 0)
        throw std::runtime_error("cannot start " + arguments.front() + ": " + std::strerror(error));
}

LaunchedProgram::~LaunchedProgram() { stop(); }

// Reaps the child on the first call after its end and describes it then; later calls return just
// "ended".
std::string LaunchedProgram::endIfEnded()
{
    if (ended_)
        return "ended";
    int status = 0;
    // With WNOHANG, waitpid returns 0 while the child runs.
    if (waitpid(pid_, &status, WNOHANG) != pid_)
        return {};
    ended_ = true;
    kill(-pid_, SIGKILL); // whatever it left behind in its group
    return describe(status);
}

void LaunchedProgram::stop(std::chrono::milliseconds grace)
{
    if (!ended_) {
        kill(-pid_, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + grace;
        while (endIfEnded().empty()) {
            if (std::chrono::steady_clock::now() >= deadline) {
                kill(-pid_, SIGKILL);
                int status = 0;
                // SIGKILL cannot be caught, so this wait may block; a signal handler in the probe
                // can interrupt it, hence the retry.
                while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {}
                ended_ = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }
    // Processes the program started may outlive it by a moment; the next
    // measurement should not share the machine with them.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    // Signal 0 delivers nothing and only tells whether the group still has a process.
    while (kill(-pid_, 0) == 0 && std::chrono::steady_clock::now() < deadline) {
        kill(-pid_, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}
