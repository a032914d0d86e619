#include "values/ListSelectionText.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

TEST(ListSelectionText, PreselectsPartsFoundInListOrder)
{
    const std::vector<std::string> entries{"A", "B", "C"};
    struct Case {
        std::string current;
        std::vector<bool> selected;
    };
    const std::vector<Case> cases{
        {"A,C,", {true, false, true}},
        // C is found first; the walk then waits for A, which never comes.
        {"C,A,", {false, false, true}},
        {"A,B,C,", {true, true, true}},
        {"B", {false, true, false}},
        {" A , C ", {true, false, true}},
        {"", {false, false, false}},
        {",A,", {false, false, false}},
        {"a,", {false, false, false}},
        {"D,A,", {false, false, false}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(preselectedEntries(entries, c.current), c.selected) << '"' << c.current << '"';
}

TEST(ListSelectionText, TheWalkStaysOnTheLastPart)
{
    // An entry listed twice is found twice once its part is the last one.
    EXPECT_EQ(preselectedEntries({"A", "B", "A"}, "A"), (std::vector<bool>{true, false, true}));
}

TEST(ListSelectionText, EveryChosenEntryIsFollowedByAComma)
{
    EXPECT_EQ(listSelectionText({"B", "C"}), "B,C,");
    EXPECT_EQ(listSelectionText({"Editor"}), "Editor,");
    EXPECT_EQ(listSelectionText({}), "");
}

} // namespace
} // namespace tarnwick
