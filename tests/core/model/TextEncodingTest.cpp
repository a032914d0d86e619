/*
 * These tests cover encoding detection, done whole by encodingOf or piece by piece by
 * EncodingScan, and TextDecoder. TextDecoder turns UTF-8 or UTF-16 bytes into Windows-1252 text
 * and reports where it put '?' for characters that have no Windows-1252 form. Both groups run from
 * case tables. Each scan case is read whole and one byte at a time. Each decode case is decoded
 * whole and split in two at every possible cut. Replaced positions are shifted by the length of
 * text already produced, so every split must yield the same list.
 */
#include "model/TextEncoding.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace tarnwick {
namespace {

struct ScanCase {
    const char *name;
    std::string bytes;
    TextEncoding expected;
};

// gtest prints the parameter with this function. Printing only the name keeps raw bytes out of
// failure messages.
void PrintTo(const ScanCase &value, std::ostream *out)
{
    *out << value.name;
}

// Windows1252 is the result when nothing else is decided, including for empty and ASCII-only text.
// A leading byte order mark decides the encoding on its own, even if bytes that are not UTF-8
// follow. Without a mark, the text is UTF-8 only if every sequence is valid. An overlong form, an
// encoded surrogate, a value beyond Unicode, a cut-off character or half a mark turns the whole
// text into Windows1252.
const ScanCase scanCases[] = {
    {"Empty", "", TextEncoding::Windows1252},
    {"AsciiOnly", "Title: Roads\r\n", TextEncoding::Windows1252},
    {"Utf8WithoutMark", "Title: Or\xC3\xA9gon\r\n", TextEncoding::Utf8},
    {"Utf8Mark", "\xEF\xBB\xBFTitle: Roads\r\n", TextEncoding::Utf8},
    {"Utf8MarkThenBytesThatAreNoUtf8", "\xEF\xBB\xBFTitle: Or\xE9gon\r\n", TextEncoding::Utf8},
    {"Utf16LittleEndianMark", std::string("\xFF\xFET\0", 4), TextEncoding::Utf16LittleEndian},
    {"Utf16BigEndianMark", std::string("\xFE\xFF\0T", 4), TextEncoding::Utf16BigEndian},
    {"Windows1252Letter", "Title: Or\xE9gon\r\n", TextEncoding::Windows1252},
    {"Utf8FirstThenWindows1252", "Title: Or\xC3\xA9gon, Bogot\xE1\r\n", TextEncoding::Windows1252},
    {"OverlongSlash", "Path: a\xC0\xAF b", TextEncoding::Windows1252},
    {"EncodedSurrogate", "Name: \xED\xA0\x80", TextEncoding::Windows1252},
    {"BeyondUnicode", "Name: \xF4\x90\x80\x80", TextEncoding::Windows1252},
    {"CutOffCharacterAtTheEnd", "Title: Or\xC3", TextEncoding::Windows1252},
    {"HalfAMark", "\xEF\xBB", TextEncoding::Windows1252},
    {"FourByteCharacter", "Note: \xF0\x9F\x8C\x8D", TextEncoding::Utf8},
};

class EncodingScanTest : public ::testing::TestWithParam<ScanCase> {};

TEST_P(EncodingScanTest, FindsTheEncodingOfTheWholeText)
{
    EXPECT_EQ(encodingOf(GetParam().bytes), GetParam().expected);
}

// A large file is scanned a piece at a time: a mark or a character may be
// cut anywhere.
TEST_P(EncodingScanTest, FindsTheSameInPiecesOfOneByte)
{
    // Feeding one byte per read makes every mark and multi-byte character arrive split across
    // reads.
    EncodingScan scan;
    for (const char byte : GetParam().bytes)
        scan.read(std::string_view(&byte, 1));
    EXPECT_EQ(scan.verdict(), GetParam().expected);
}

// Each test is named after its case's `name`.
INSTANTIATE_TEST_SUITE_P(Texts, EncodingScanTest, ::testing::ValuesIn(scanCases),
                         [](const auto &info) { return std::string(info.param.name); });

// A mark makes the scan decided at once. Valid UTF-8 leaves it undecided, because a later
// non-UTF-8 byte still changes the verdict to Windows1252; once such a byte is seen, the scan is
// decided.
TEST(EncodingScan, IsDecidedByAMarkOrByABytesThatIsNoUtf8Only)
{
    EncodingScan marked;
    marked.read("\xFF\xFE");
    EXPECT_TRUE(marked.decided());

    EncodingScan utf8;
    utf8.read("Title: Or\xC3\xA9gon\r\n");
    EXPECT_FALSE(utf8.decided()) << "a byte that is no UTF-8 may still follow";
    utf8.read("Place: Bogot\xE1\r\n");
    EXPECT_TRUE(utf8.decided());
    EXPECT_EQ(utf8.verdict(), TextEncoding::Windows1252);
}

struct DecodeCase {
    const char *name;
    TextEncoding encoding;
    std::string bytes;
    std::string expected;
    // These are offsets into the expected text where a '?' stands for a character that was
    // replaced.
    std::vector<std::size_t> replaced;
};

void PrintTo(const DecodeCase &value, std::ostream *out)
{
    *out << value.name;
}

// This helper splits each 16-bit unit into a low and a high byte and orders them by endianness.
// For example, unit 0x1234 gives bytes 0x34, 0x12 little-endian and 0x12, 0x34 big-endian.
// Characters outside the 16-bit range are already surrogate pairs in a u16string, so each half is
// written as its own unit.
std::string utf16(std::u16string_view text, bool littleEndian)
{
    std::string bytes;
    for (const char16_t unit : text) {
        const char low = static_cast<char>(unit & 0xFF);
        const char high = static_cast<char>(unit >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

// A mark at the start is dropped, while a mark inside the text becomes a replaced '?'. A surrogate
// pair becomes one '?', and each lone surrogate becomes its own '?'. Bytes that are not UTF-8 pass
// through unreplaced. A final half unit becomes '?' only when finish is called. Windows1252 input
// passes through unchanged.
const DecodeCase decodeCases[] = {
    {"Utf8MarkIsNoText", TextEncoding::Utf8, "\xEF\xBB\xBFOr\xC3\xA9gon", "Or\xE9gon", {}},
    {"Utf8EuroSign", TextEncoding::Utf8, "\xE2\x82\xAC 5", "\x80 5", {}},
    {"Utf8OutsideWindows1252", TextEncoding::Utf8, "\xC5\x81\xC3\xB3" "d\xC5\xBA", "?\xF3" "d?", {0, 3}},
    {"Utf8FourBytes", TextEncoding::Utf8, "a\xF0\x9F\x8C\x8D" "b", "a?b", {1}},
    {"Utf8BytesThatAreNoUtf8AreKept", TextEncoding::Utf8, "\xEF\xBB\xBF" "Bogot\xE1 \xC3", "Bogot\xE1 \xC3", {}},
    {"Utf8MarkInsideTextStays", TextEncoding::Utf8, "a\xEF\xBB\xBF", "a?", {1}},
    {"Utf16LittleEndian", TextEncoding::Utf16LittleEndian, utf16(u"\uFEFFOr\u00E9gon\r\n", true), "Or\xE9gon\r\n", {}},
    {"Utf16BigEndian", TextEncoding::Utf16BigEndian, utf16(u"\uFEFFOr\u00E9gon\r\n", false), "Or\xE9gon\r\n", {}},
    {"Utf16SurrogatePair", TextEncoding::Utf16LittleEndian, utf16(u"\uFEFFa\U0001F30Db", true), "a?b", {1}},
    {"Utf16LoneSurrogates", TextEncoding::Utf16BigEndian, utf16(u"\uFEFF\xDC00" "a\xD800", false), "?a?", {0, 2}},
    {"Utf16HalfAUnitAtTheEnd", TextEncoding::Utf16LittleEndian, utf16(u"\uFEFFa", true) + "b", "a?", {1}},
    {"Windows1252AsItIs", TextEncoding::Windows1252, "Or\xE9gon \xEF\xBB\xBF", "Or\xE9gon \xEF\xBB\xBF", {}},
};

class TextDecoderTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(TextDecoderTest, DecodesTheWholeText)
{
    const auto &decode = GetParam();
    TextDecoder decoder(decode.encoding);
    std::string text(decoder.decode(decode.bytes));
    // replaced() is read right after each call, because its offsets count from the start of that
    // call's output, not of the whole text.
    auto replaced = decoder.replaced();
    const auto size = text.size();
    // finish produces whatever the pending bytes leave over. For example, the trailing odd byte of
    // the half-unit case becomes '?' here, so its offset 0 is shifted by `size`, which is 1,
    // giving 1.
    text += decoder.finish();
    for (const auto place : decoder.replaced())
        replaced.push_back(size + place);
    EXPECT_EQ(text, decode.expected);
    EXPECT_EQ(replaced, decode.replaced);
}

// Whatever the place where a file's pieces meet, a character cut there is
// read whole.
TEST_P(TextDecoderTest, DecodesTheSameInTwoPiecesCutAnywhere)
{
    const auto &decode = GetParam();
    // The cut runs up to and including the text's size, so the cases where one piece is empty are
    // tested too.
    for (std::size_t cut = 0; cut <= decode.bytes.size(); ++cut) {
        TextDecoder decoder(decode.encoding);
        std::string text;
        std::vector<std::size_t> replaced;
        // The offsets are taken before `decoded` is appended, so `text.size()` is the length of
        // everything that came before this output.
        const auto take = [&](std::string_view decoded) {
            for (const auto place : decoder.replaced())
                replaced.push_back(text.size() + place);
            text += decoded;
        };
        const std::string_view bytes = decode.bytes;
        take(decoder.decode(bytes.substr(0, cut)));
        take(decoder.decode(bytes.substr(cut)));
        take(decoder.finish());
        EXPECT_EQ(text, decode.expected) << "cut at " << cut;
        EXPECT_EQ(replaced, decode.replaced) << "cut at " << cut;
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, TextDecoderTest, ::testing::ValuesIn(decodeCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick
