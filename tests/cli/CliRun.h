#pragma once

#include "support/TemporaryFolder.h"

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace tarnwick::testing {

struct CliRun {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs the real program, as a script would; a shell prefix may set limits
// for it (it ends in a command that runs the program and its arguments).
inline CliRun runCli(const std::string &arguments, const TemporaryFolder &folder, const std::string &shellPrefix = "")
{
    const auto errFile = folder.path("stderr.txt");
    const auto command = shellPrefix + TARNWICK_CLI + " " + arguments + " 2>" + errFile;
    FILE *pipe = ::popen(command.c_str(), "r");
    std::string out;
    std::array<char, 4096> buffer{};
    while (auto count = std::fread(buffer.data(), 1, buffer.size(), pipe))
        out.append(buffer.data(), count);
    const int status = ::pclose(pipe);
    auto err = folder.read("stderr.txt");
    std::remove(errFile.c_str());
    return {WEXITSTATUS(status), out, err};
}

} // namespace tarnwick::testing
