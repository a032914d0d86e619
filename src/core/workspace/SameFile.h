#pragma once

#include <string>

namespace tarnwick {

// Whether two paths name one file: the same device and inode where both
// exist (another spelling, a hard link, a symbolic link), else the same
// absolute path once links and "." or ".." are resolved.
bool isSameFile(const std::string &left, const std::string &right);

} // namespace tarnwick
