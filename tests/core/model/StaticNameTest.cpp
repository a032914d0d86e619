#include "model/StaticName.h"

#include <gtest/gtest.h>

#include <string>

namespace tarnwick {
namespace {

// Names are compared with the text of every line read, without measuring
// the name first: a prefix, a longer text or an empty one must not match.
TEST(StaticName, EqualsOnlyTheSameText)
{
    const StaticName title = "Title";
    const struct {
        std::string_view text;
        bool equal;
    } cases[] = {
        {"Title", true},
        {"Titl", false},
        {"Titles", false},
        {"title", false},
        {"", false},
        // The name's own end is no character of it.
        {std::string_view("Title\0", 6), false},
    };
    for (const auto &[text, equal] : cases)
        EXPECT_EQ(title == text, equal) << text;
    EXPECT_TRUE(StaticName() == std::string_view());
    EXPECT_TRUE(StaticName().empty());
    EXPECT_FALSE(StaticName() == "Title");
    EXPECT_TRUE(title == std::string("Title"));
    EXPECT_TRUE(title == StaticName("Title"));
    EXPECT_EQ(title.size(), 5u);
}

} // namespace
} // namespace tarnwick
