#pragma once

#include "describe/DataSetDescription.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnwick {

// Exit codes of tarnwick-cli. A check that finds errors in a record exits
// with CliRecordErrors; warnings alone do not change the exit code.
enum CliExit { CliSuccess = 0, CliFileError = 1, CliUsageError = 2, CliRecordErrors = 3 };

// Runs one command line (without the program name); prints results to
// `out` and messages to `err`, and returns the exit code. Without a data set
// reader, `describe` runs in the companion program that has one,
// tarnwick-cli-describe, in place of this process.
int runCli(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err,
           DataSetReader readDataSet = nullptr);

} // namespace tarnwick
