/*
 * Table test of lineDifferences. Each case compares two texts and expects only the lines that
 * differ. A removed line is marked "-" with its number in the first text, and an added line "+"
 * with its number in the second.
 */
#include "workspace/LineDifference.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// Each difference as "-3 text" or "+3 text".
std::vector<std::string> shown(std::string_view before, std::string_view after)
{
    std::vector<std::string> lines;
    for (const auto &line : lineDifferences(before, after))
        lines.push_back(line.side + std::to_string(line.number) + ' ' + line.text);
    return lines;
}

struct DifferenceCase {
    const char *name;
    const char *before;
    const char *after;
    std::vector<std::string> expected;
};

TEST(LineDifference, ShowsOnlyTheLinesThatDiffer)
{
    const std::vector<DifferenceCase> cases{
        {"equal texts", "a\r\nb\r\n", "a\r\nb\r\n", {}},
        {"empty texts", "", "", {}},
        {"a line added", "a\r\nc\r\n", "a\r\nb\r\nc\r\n", {"+2 b"}},
        {"a line removed", "a\r\nb\r\nc\r\n", "a\r\nc\r\n", {"-2 b"}},
        {"a line replaced", "a\r\nb\r\nc\r\n", "a\r\nB\r\nc\r\n", {"-2 b", "+2 B"}},
        {"a last line without its end", "a\r\nb", "a\r\nb\r\nc", {"+3 c"}},
        {"line ends of either kind", "a\nb\n", "a\r\nb\r\n", {}},
        {"a line moved down", "x\r\na\r\nb\r\n", "a\r\nb\r\nx\r\n", {"-1 x", "+3 x"}},
        {"everything new", "", "a\r\nb\r\n", {"+1 a", "+2 b"}},
        {"a tab of indentation counts", "\tTag: v\r\n", "\t\tTag: v\r\n", {"-1 \tTag: v", "+1 \t\tTag: v"}},
        {"two changes apart", "a\r\nb\r\nc\r\nd\r\ne\r\n", "a\r\nB\r\nc\r\nD\r\ne\r\n",
         {"-2 b", "+2 B", "-4 d", "+4 D"}},
    };
    // The case name is streamed with each failure, so a failing row is named rather than found by
    // its position.
    for (const auto &[name, before, after, expected] : cases)
        EXPECT_EQ(shown(before, after), expected) << name;
}

} // namespace
} // namespace tarnwick
