#pragma once

#include "check/Problem.h"
#include "workspace/Project.h"

#include <string>
#include <vector>

namespace tarnwick {

// What checking one file found: the result of opening it and, when it
// could be read, its problems.
struct FileCheck {
    std::string Path;
    CommandResult Opened;
    std::vector<Problem> Problems;
};

// Checks the files on up to `workers` threads, each file in a project of
// its own; the results come back in the order of `paths`.
std::vector<FileCheck> checkFiles(const std::vector<std::string> &paths, unsigned workers);

} // namespace tarnwick
