#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tarnwick {

// Runs the same command line in tarnwick-cli-describe, the companion that
// reads data sets with GDAL, in place of this process: beside this program
// in the build tree, in the library folder once installed. Returns only
// when it cannot be started, with the exit code of a file error after
// saying why.
int runCompanion(const std::vector<std::string> &arguments, std::ostream &out, std::ostream &err);

} // namespace tarnwick
