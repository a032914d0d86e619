#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnwick {

// Exit codes of tarnwick-cli.
enum CliExit { CliSuccess = 0, CliFileError = 1, CliUsageError = 2 };

// Runs one command line (without the program name); prints results to
// `out` and messages to `err`, and returns the exit code.
int runCli(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);

} // namespace tarnwick
