/*
 * These tests check conversion between Windows-1252 and UTF-8 in both directions. Text that
 * Windows-1252 can hold must convert to UTF-8 and back unchanged, with no character counted as
 * unrepresentable. Characters it cannot hold become '?', and each one is counted.
 */
#include "model/Windows1252.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(Windows1252, TextReadsBackFromUtf8)
{
    struct Case {
        std::string windows1252;
        std::string utf8;
    };
    for (const auto &[windows1252, utf8] : {
             // The last case checks that bytes 0x81 and 0x8D also survive the round trip and are
             // not counted as unrepresentable.
             Case{"plain", "plain"},
             Case{"caf\xE9", "caf\xC3\xA9"},
             Case{"\x80 \x93quoted\x94 \x96", "\xE2\x82\xAC \xE2\x80\x9Cquoted\xE2\x80\x9D \xE2\x80\x93"},
             Case{"\x81\x8D", "\xC2\x81\xC2\x8D"},
         }) {
        EXPECT_EQ(utf8FromWindows1252(windows1252), utf8);
        const auto back = windows1252FromUtf8(utf8);
        EXPECT_EQ(back.Text, windows1252);
        EXPECT_EQ(back.Unrepresentable, 0u);
    }
}

TEST(Windows1252, CharactersItCannotHoldBecomeQuestionMarks)
{
    struct Case {
        std::string utf8;
        std::string windows1252;
        std::size_t unrepresentable;
    };
    for (const auto &[utf8, windows1252, unrepresentable] : {
             // Each case yields exactly one '?' and a count of 1, because replacement happens per
             // character, not per byte. The four-byte character becomes a single '?', and so does
             // a lone byte that starts a sequence but is cut off.
             Case{"\xCE\xBCm", "?m", 1},
             Case{"\xF0\x9F\x98\x80!", "?!", 1},
             Case{"bad \xC3 byte", "bad ? byte", 1},
             Case{"\xC2\x85", "?", 1},
         }) {
        const auto converted = windows1252FromUtf8(utf8);
        EXPECT_EQ(converted.Text, windows1252);
        EXPECT_EQ(converted.Unrepresentable, unrepresentable);
    }
}

} // namespace
} // namespace tarnwick
