/*
 * Computes a line-by-line difference of two texts with a longest-common-subsequence table. Both
 * texts are split into views of their lines, and the shared leading and trailing lines are set
 * aside. A table over the differing middle then gives the common length from every pair of
 * positions, and a walk through that table emits removed and added lines. The lines are
 * string_views into the inputs, which stay alive for the whole of lineDifferences.
 */
#include "LineDifference.h"

#include <algorithm>

namespace tarnwick {

namespace {

std::vector<std::string_view> linesOf(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const auto end = text.find('\n');
        auto line = text.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        // A final LF gives no empty last line: once it is removed the text is empty and the loop
        // ends, so "a\nb\n" and "a\nb" both give two lines.
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

} // namespace

std::vector<DifferentLine> lineDifferences(std::string_view before, std::string_view after)
{
    const auto first = linesOf(before);
    const auto second = linesOf(after);
    // A sheet changes a few lines of a long text: the common start and end
    // are set aside before the longest common subsequence of the rest.
    std::size_t start = 0;
    while (start < first.size() && start < second.size() && first[start] == second[start])
        ++start;
    std::size_t firstEnd = first.size();
    std::size_t secondEnd = second.size();
    while (firstEnd > start && secondEnd > start && first[firstEnd - 1] == second[secondEnd - 1]) {
        --firstEnd;
        --secondEnd;
    }
    const std::size_t rows = firstEnd - start;
    const std::size_t columns = secondEnd - start;
    // common[i][j]: the longest common subsequence of the rests from i and j.
    std::vector<std::vector<int>> common(rows + 1, std::vector<int>(columns + 1, 0));
    // Filled from the bottom right, since each cell reads the cells below it and to its right.
    for (std::size_t i = rows; i-- > 0;) {
        for (std::size_t j = columns; j-- > 0;) {
            common[i][j] = first[start + i] == second[start + j]
                ? common[i + 1][j + 1] + 1
                : std::max(common[i + 1][j], common[i][j + 1]);
        }
    }
    std::vector<DifferentLine> differences;
    const auto removed = [&](std::size_t i) {
        // Numbers count from 1 in the whole text, trimmed head included, hence start + i + 1.
        differences.push_back({'-', static_cast<int>(start + i + 1), std::string(first[start + i])});
    };
    const auto added = [&](std::size_t j) {
        differences.push_back({'+', static_cast<int>(start + j + 1), std::string(second[start + j])});
    };
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < rows && j < columns) {
        if (first[start + i] == second[start + j]) {
            ++i;
            ++j;
        } else if (common[i + 1][j] >= common[i][j + 1]) {
            removed(i++);
        } else {
            added(j++);
        }
    }
    // Whatever is left on either side is all removals or all additions.
    while (i < rows)
        removed(i++);
    while (j < columns)
        added(j++);
    return differences;
}

} // namespace tarnwick
