/*
 * These tests cover the line parsing helpers. LineKey and LineValue split a line at its first ':'
 * or '=', trimming the value and the start of the key. trimmed removes control bytes and blanks at
 * both ends but keeps high bytes. equalsIgnoreCase folds only ASCII letters.
 */
#include "model/Text.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(Text, LineKeyAndValueSplitAtTheFirstSeparator)
{
    struct Case {
        std::string line, key, value;
    };
    // In "a=b: c", the '=' comes first, so the key is "a" and the value keeps the colon. A line
    // with no separator has an empty key, and its trimmed text becomes the value.
    const std::vector<Case> cases{
        {"Title:value", "Title", "value"},
        {"Title: value", "Title", "value"},
        // The key is not trimmed again: a blank before the separator stays.
        {"Title = value", "Title ", "value"},
        {"Title : value", "Title ", "value"},
        {"a=b: c", "a", "b: c"},
        {"Notes", "", "Notes"},
        {": text", "", "text"},
        {"\t\tAbstract:  two words \r", "Abstract", "two words"},
        {" \t ", "", ""},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(LineKey(c.line), c.key) << c.line;
        EXPECT_EQ(LineValue(c.line), c.value) << c.line;
    }
}

TEST(Text, TrimsControlBytesButNotHighBytes)
{
    EXPECT_EQ(trimmed("\x01\t caf\xe9 \x1f"), "caf\xe9");
    // A byte at or above 0x80 counts as text, not as a control byte, so it stays at both ends.
    EXPECT_EQ(trimmed("\xa0x\xa0"), "\xa0x\xa0");
}

TEST(Text, FoldsOnlyAsciiLetters)
{
    EXPECT_TRUE(equalsIgnoreCase("Title_ABC", "title_abc"));
    // These strings differ only in a high byte, which is not folded, so they compare unequal.
    EXPECT_FALSE(equalsIgnoreCase("\xc9t\xe9", "\xe9t\xe9"));
    EXPECT_FALSE(equalsIgnoreCase("Title", "Titles"));
}

} // namespace
} // namespace tarnwick
