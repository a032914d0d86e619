#pragma once

#include "FileChecks.h"

#include <iosfwd>

namespace tarnwick {

// One line per problem, "FILE: path (number): severity: message", and a
// summary line.
void writeProblemsAsText(const std::vector<FileCheck> &checks, std::ostream &out);
// The same as one JSON document, for other tools.
void writeProblemsAsJson(const std::vector<FileCheck> &checks, std::ostream &out);

} // namespace tarnwick
