#include "SameFile.h"

#include <filesystem>
#include <system_error>

namespace tarnwick {

bool isSameFile(const std::string &left, const std::string &right)
{
    if (left.empty() || right.empty())
        return false;
    std::error_code error;
    const bool same = std::filesystem::equivalent(left, right, error);
    if (!error)
        return same;
    // One of them does not exist (yet): compare where they would be.
    const auto leftPath = std::filesystem::weakly_canonical(left, error);
    if (error)
        return false;
    const auto rightPath = std::filesystem::weakly_canonical(right, error);
    return !error && leftPath == rightPath;
}

} // namespace tarnwick
