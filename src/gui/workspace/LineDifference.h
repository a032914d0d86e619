#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// One line that only one of two texts has.
struct DifferentLine {
    // '-' for a line of the first text only, '+' for one of the second only.
    char side;
    // The line's number in its own text, from 1.
    int number;
    std::string text;
};

// The lines that make two texts differ, in the order of a unified diff
// without context: as few lines as possible, removals before the additions
// that replace them. Lines end in LF or CR LF; equal texts give none.
std::vector<DifferentLine> lineDifferences(std::string_view before, std::string_view after);

} // namespace tarnwick
