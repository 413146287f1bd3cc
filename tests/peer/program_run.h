#pragma once

#include <optional>
#include <string>
#include <vector>

namespace korvane::testing {

// Whether a program of that name lies on the PATH.
bool ProgramOnPath(const std::string& name);

// For a test's SetUp: skips the test when the peer program is not on the PATH, or fails it where
// ./test has installed the peers (KORVANE_PEERS_REQUIRED) and it should be there. `package` names
// the Debian package that brings it, when that is not the program's own name.
void RequirePeerProgram(const std::string& name, const std::string& package = "");

// The system's Python, which the Debian packages of the Python peers install into.
inline constexpr const char* kSystemPython = "/usr/bin/python3";

// As RequirePeerProgram for modules of the system's Python: skips the test (or fails it where
// the peers are required) unless kSystemPython imports every one. `packages` names the Debian
// packages that bring them.
void RequirePeerPythonModules(const std::vector<std::string>& modules, const std::string& packages);

// Runs a program (looked up on the PATH, no shell between) with the arguments in UTC and waits
// for it: its exit status, -1 when it could not be started or did not exit normally. With
// `standardOutput` its output goes into that file.
int RunProgram(const std::vector<std::string>& command, const std::string& standardOutput = "");

// Runs a program as RunProgram does with `input` on its standard input, and returns what it
// wrote to its standard output; nothing when it could not be started or did not exit with 0.
std::optional<std::string> ProgramOutput(const std::vector<std::string>& command,
                                         const std::string& input = "");

} // namespace korvane::testing
