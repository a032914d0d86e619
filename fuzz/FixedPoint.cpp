/*
 * Reports where two saves first differ, with some text of each around that byte.
 */
#include "FixedPoint.h"

#include <algorithm>

namespace tarnwick::fuzz {

std::string describeNonFixedPoint(std::string_view what, std::string_view first, std::string_view second)
{
    if (first == second)
        return {};
    const auto [firstDifference, unused] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    const auto offset = static_cast<std::size_t>(firstDifference - first.begin());
    const auto context = [offset](std::string_view text) {
        // Starts 80 bytes before the difference, or at 0: offset 100 shows bytes 20 to 179, and
        // min keeps the start inside a shorter text, whose substr is then empty.
        const auto start = std::min(text.size(), offset > 80 ? offset - 80 : 0);
        return std::string(text.substr(start, 160));
    };
    return std::string(what) + " is not a fixed point at byte " + std::to_string(offset) + "\nfirst save:\n"
        + context(first) + "\nsecond save:\n" + context(second);
}

} // namespace tarnwick::fuzz
