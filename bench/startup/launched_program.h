#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

// A program started in a process group of its own, with the probe's
// environment plus some settings, so that stopping it stops whatever it
// started too. It is stopped when the object goes away.
class LaunchedProgram {
public:
    // Throws std::runtime_error when the program cannot be started.
    LaunchedProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& settings);
    ~LaunchedProgram();
    LaunchedProgram(const LaunchedProgram&) = delete;
    LaunchedProgram& operator=(const LaunchedProgram&) = delete;

    pid_t pid() const { return pid_; }

    // How the program ended ("exited with status 1", "was killed by signal 11"),
    // or an empty text while it runs.
    std::string endIfEnded();

    // SIGTERM to the whole group, SIGKILL if the program is still there
    // after `grace`.
    void stop(std::chrono::milliseconds grace = std::chrono::seconds(3));

private:
    pid_t pid_ = -1;
    bool ended_ = false;
};
