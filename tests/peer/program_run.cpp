/*
 * Runs the peer programs that tests compare against: it finds them on the PATH, skips or fails a
 * test when one is missing, and starts them in an environment set to UTC. RunProgram and
 * ProgramOutput both go through Spawn, which builds the argument and environment arrays, starts
 * the child with posix_spawnp, runs a callback while the child runs, and then reaps it.
 * ProgramOutput uses that callback to feed the child's standard input and drain its standard
 * output through two pipes.
 */
#include "program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

extern char** environ;

namespace korvane::testing {

bool ProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    // An unset PATH is read as empty, so no directory is tried and the result is false.
    std::stringstream directories(path != nullptr ? path : "");
    std::string directory;
    while (std::getline(directories, directory, ':')) {
        // Empty entries such as the one in "/usr/bin::/bin" are skipped; each other entry is tried
        // as directory + "/" + name and must be executable.
        if (!directory.empty() && ::access((directory + "/" + name).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

void RequirePeerProgram(const std::string& name, const std::string& package) {
    if (ProgramOnPath(name)) {
        return;
    }
    // FAIL and GTEST_SKIP return only from this helper, so they must be its last steps.
    if (std::getenv("KORVANE_PEERS_REQUIRED") != nullptr) {
        FAIL() << name << " is not installed (Debian package " << (package.empty() ? name : package) << ")";
    }
    GTEST_SKIP() << name << " is not installed; ./test installs it";
}

void RequirePeerPythonModules(const std::vector<std::string>& modules, const std::string& packages) {
    // For {"pyproj", "gpxpy"} this builds "import pyproj, gpxpy", which exits with 0 only when
    // every module imports.
    std::string imports = "import ";
    for (std::size_t i = 0; i < modules.size(); ++i) {
        imports += (i == 0 ? "" : ", ") + modules[i];
    }
    if (::access(kSystemPython, X_OK) == 0 && RunProgram({kSystemPython, "-c", imports}) == 0) {
        return;
    }
    if (std::getenv("KORVANE_PEERS_REQUIRED") != nullptr) {
        FAIL() << kSystemPython << " cannot " << imports << " (Debian packages " << packages << ")";
    }
    GTEST_SKIP() << kSystemPython << " cannot " << imports << "; ./test installs " << packages;
}

namespace {

// The environment as it is, but in UTC, so that no program writes local times.
std::vector<std::string> UtcEnvironment() {
    // Every TZ entry is dropped, so the appended TZ=UTC is the only one the child sees.
    std::vector<std::string> settings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "TZ=", 3) != 0) {
            settings.emplace_back(*entry);
        }
    }
    settings.emplace_back("TZ=UTC");
    return settings;
}

// Starts the program, its standard input and output as the file actions say: its exit status,
// -1 when it could not be started or did not exit normally. `whileRunning` talks to it.
int Spawn(const std::vector<std::string>& command, const posix_spawn_file_actions_t* actions,
          const std::function<void()>& whileRunning) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    // The strings in settings must outlive the spawn, because environment holds pointers into
    // them.
    std::vector<std::string> settings = UtcEnvironment();
    std::vector<char*> environment;
    for (std::string& setting : settings) {
        environment.push_back(setting.data());
    }
    environment.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, arguments[0], actions, nullptr, arguments.data(), environment.data()) != 0) {
        return -1;
    }
    // The callback runs before the wait, so a child that blocks on its pipes can still be fed and
    // drained.
    whileRunning();
    int status = 0;
    // A wait cut short by a signal is retried; any other error counts as a failed run.
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

int RunProgram(const std::vector<std::string>& command, const std::string& standardOutput) {
    // With no file named, the child keeps the test's own standard output.
    if (standardOutput.empty()) {
        return Spawn(command, nullptr, [] {});
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, standardOutput.c_str(),
                                       O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int status = Spawn(command, &actions, [] {});
    ::posix_spawn_file_actions_destroy(&actions);
    return status;
}

std::optional<std::string> ProgramOutput(const std::vector<std::string>& command, const std::string& input) {
    int toChild[2];
    int fromChild[2];
    // The pipes are close-on-exec, but the descriptors that dup2 makes in the child lose that
    // flag, so the child keeps only its standard input and output open.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    ::posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    std::string output;
    // The parent closes its copies of the child's ends first; otherwise the read below would never
    // see end of file. Closing the write end after the input gives the child end of file on its
    // standard input.
    const int status = Spawn(command, &actions, [&] {
        ::close(toChild[0]);
        ::close(fromChild[1]);
        // The inputs of the tests are a few lines, far less than a pipe holds.
        [[maybe_unused]] const ssize_t written = ::write(toChild[1], input.data(), input.size());
        ::close(toChild[1]);
        char buffer[4096];
        for (ssize_t got; (got = ::read(fromChild[0], buffer, sizeof buffer)) > 0;) {
            output.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(fromChild[0]);
    });
    ::posix_spawn_file_actions_destroy(&actions);
    // Output from a program that fails is thrown away.
    if (status != 0) {
        return std::nullopt;
    }
    return output;
}

} // namespace korvane::testing
