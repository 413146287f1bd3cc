#include "program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <gtest/gtest.h>

extern char** environ;

namespace korvane::testing {

bool ProgramOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream directories(path != nullptr ? path : "");
    std::string directory;
    while (std::getline(directories, directory, ':')) {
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
    if (std::getenv("KORVANE_PEERS_REQUIRED") != nullptr) {
        FAIL() << name << " is not installed (Debian package " << (package.empty() ? name : package) << ")";
    }
    GTEST_SKIP() << name << " is not installed; ./test installs it";
}

void RequirePeerPythonModules(const std::vector<std::string>& modules, const std::string& packages) {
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

int RunProgram(const std::vector<std::string>& command, const std::string& standardOutput) {
    std::vector<char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(const_cast<char*>(argument.c_str()));
    }
    arguments.push_back(nullptr);
    // The environment as it is, but in UTC, so that no program writes local times.
    std::vector<std::string> settings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, "TZ=", 3) != 0) {
            settings.emplace_back(*entry);
        }
    }
    settings.emplace_back("TZ=UTC");
    std::vector<char*> environment;
    for (std::string& setting : settings) {
        environment.push_back(setting.data());
    }
    environment.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (!standardOutput.empty()) {
        ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, standardOutput.c_str(),
                                           O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    pid_t child = 0;
    const int spawned =
        ::posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environment.data());
    ::posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return -1;
    }
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            return -1;
        }
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace korvane::testing
