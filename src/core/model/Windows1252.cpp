/*
 * Converts text between Windows-1252 and UTF-8. Bytes below 0x80 and from 0xA0 to 0xFF stand for
 * the code point of the same number, and 0x80 to 0x9F go through a 32-entry table, where a zero
 * entry falls back to the byte's own number. Reading UTF-8 back, runs of ASCII are copied whole
 * and each other sequence is decoded and mapped to one byte. A character the set cannot hold, or a
 * byte that starts no well-formed sequence, becomes '?' and is counted.
 */
#include "Windows1252.h"

#include <algorithm>
#include <array>

namespace tarnwick {

namespace {

// Windows-1252 assigns printable characters to 0x80-0x9F where Latin-1 has
// control codes; 0 marks the five codes it leaves unassigned.
constexpr std::array<char16_t, 32> highControlRange{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The only caller passes a byte or a table entry, both below 0x10000, so one to three bytes
// suffice; for example 0xE9 gives 0xC0|3 = 0xC3, then 0x80|0x29 = 0xA9.
void appendUtf8(std::string &out, char32_t character)
{
    if (character < 0x80) {
        out.push_back(static_cast<char>(character));
    } else if (character < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (character >> 6)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (character >> 12)));
        out.push_back(static_cast<char>(0x80 | ((character >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (character & 0x3F)));
    }
}

// The character starting at `text[position]` and its length in bytes; a
// length of 0 for a byte that does not start a well-formed sequence.
std::pair<char32_t, std::size_t> decodeUtf8(std::string_view text, std::size_t position)
{
    const auto lead = static_cast<unsigned char>(text[position]);
    if (lead < 0x80)
        return {lead, 1};
    // A continuation byte (0x80 to 0xBF) as lead gets length 0 and is rejected just below, as is a
    // sequence running past the end of the text.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || position + length > text.size())
        return {0, 0};
    // The mask keeps the payload bits of the lead: 0x1F for two bytes, 0x0F for three, 0x07 for
    // four; for C3 A9, 0xC3 & 0x1F = 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[position + i]);
        if ((next & 0xC0) != 0x80)
            return {0, 0};
        character = (character << 6) | (next & 0x3F);
    }
    return {character, length};
}

} // namespace

char32_t unicodeOfWindows1252(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = highControlRange[byte - 0x80];
        // A zero entry maps the byte to the control character of its own number, so every byte
        // decodes to some character.
        return mapped ? mapped : byte;
    }
    return byte;
}

bool windows1252Of(char32_t character, char &byte)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF)) {
        byte = static_cast<char>(character);
        return true;
    }
    // A linear scan of the 32 entries; a zero entry also matches the control character of its own
    // number, so such a byte survives a round trip through unicodeOfWindows1252.
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == character || (highControlRange[i] == 0 && character == 0x80 + i)) {
            byte = static_cast<char>(0x80 + i);
            return true;
        }
    }
    byte = '\0';
    return false;
}

std::string utf8FromWindows1252(std::string_view text)
{
    std::string out;
    // Only a lower bound: each byte from 0x80 up grows to two or three bytes.
    out.reserve(text.size());
    for (char byte : text)
        appendUtf8(out, unicodeOfWindows1252(static_cast<unsigned char>(byte)));
    return out;
}

Windows1252Text windows1252FromUtf8(std::string &&text)
{
    // All-ASCII text is the same in both encodings, so the string is moved out and nothing is
    // counted.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return {std::move(text), 0};
    return windows1252FromUtf8(std::string_view(text));
}

Windows1252Text windows1252FromUtf8(std::string_view text)
{
    Windows1252Text out;
    out.Text.reserve(text.size());
    for (std::size_t position = 0; position < text.size();) {
        // Most text of a record is ASCII, which both encodings share.
        const auto ascii = std::find_if(text.begin() + static_cast<std::ptrdiff_t>(position), text.end(),
                                         [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
        const auto asciiEnd = static_cast<std::size_t>(ascii - text.begin());
        // Appends the whole run of bytes below 0x80 in one step, possibly empty when a non-ASCII
        // byte comes first.
        out.Text.append(text.substr(position, asciiEnd - position));
        position = asciiEnd;
        if (position == text.size())
            break;
        const auto [character, length] = decodeUtf8(text, position);
        char byte = '?';
        if (length == 0 || !windows1252Of(character, byte)) {
            // Reset because windows1252Of writes '\0' when it fails.
            byte = '?';
            ++out.Unrepresentable;
        }
        out.Text.push_back(byte);
        // A bad byte advances by one so the next byte is tried as a new lead; a lone 0xFF gives
        // one '?' and a count of 1, while C3 A9 gives the byte 0xE9 and moves on by 2.
        position += length == 0 ? 1 : length;
    }
    return out;
}

} // namespace tarnwick
