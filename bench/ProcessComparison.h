#pragma once

#include <string>
#include <vector>

namespace tarnwick::bench {

// The command-line tool as a whole process beside libxml2's xmllint on the
// same record exported as XML: CPU time (user and system) and peak memory
// of each process, best of five runs taken in turn. Prints the table and the
// targets; false when a target is missed.
bool compareWithXmllint(const std::vector<long> &sizes, const std::string &folder);

} // namespace tarnwick::bench
