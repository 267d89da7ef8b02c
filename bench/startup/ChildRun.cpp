// SPDX-License-Identifier: MIT
#include "bench/startup/ChildRun.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

// CLOCK_MONOTONIC is not moved when the wall clock is set, so the difference of two readings is an
// elapsed time; one reading alone means nothing.
double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The parent's environment with QT_QPA_PLATFORM replaced.
std::vector<std::string> ChildEnvironment(const std::string& platform) {
    std::vector<std::string> variables;
    // The 16 compared characters include the '=', so a variable whose longer name merely begins
    // the same way is kept.
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::strncmp(*variable, "QT_QPA_PLATFORM=", 16) != 0)
            variables.emplace_back(*variable);
    variables.push_back("QT_QPA_PLATFORM=" + platform);
    return variables;
}

} // namespace

TChildRun RunChild(const std::string& program, const std::string& platform) {
    std::vector<std::string> variables = ChildEnvironment(platform);
    // The pointers lead into the strings of `variables`, which must stay alive and unchanged until
    // posix_spawn has returned.
    std::vector<char*> environment;
    for (std::string& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    std::string programCopy = program;
    char* arguments[] = {programCopy.data(), nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);

    TChildRun run;
    const double start = NowMs();
    pid_t child = 0;
    // posix_spawn returns its error number instead of setting errno, so the message is made from
    // `error`.
    const int error =
        posix_spawn(&child, program.c_str(), &actions, nullptr, arguments, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));

    int status = 0;
    rusage usage{};
    // A signal can interrupt the wait, which is then repeated. wait4 gives the usage of this one
    // child, where getrusage would give the largest peak of the children reaped so far.
    while (wait4(child, &status, 0, &usage) < 0)
        if (errno != EINTR)
            throw std::runtime_error("cannot wait for " + program);
    run.WallMs = NowMs() - start;
    run.PeakRssKiB = static_cast<double>(usage.ru_maxrss);
    run.EndedOnPaint = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}
