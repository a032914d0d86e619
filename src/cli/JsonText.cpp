/*
 * Turns single-byte text into a quoted JSON string in UTF-8. It escapes quotes, backslashes and
 * control bytes, and maps bytes 0x80 to 0x9F through a table.
 */
#include "JsonText.h"

#include <cstdio>

namespace tarnwick {

namespace {

// Windows-1252 places 0x80 to 0x9F on typographic characters; the bytes it
// leaves unassigned keep their own code.
constexpr char16_t windows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Values below 0x80 take one byte, below 0x800 two, and the rest three; 0xE9, for example, becomes
// 0xC3 0xA9.
void appendUtf8(std::string &out, char16_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

std::string jsonString(std::string_view text)
{
    std::string out = "\"";
    for (const char byte : text) {
        const auto code = static_cast<unsigned char>(byte);
        if (code == '"' || code == '\\') {
            out += '\\';
            out += byte;
        } else if (code < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            out += escaped;
        } else if (code >= 0x80 && code < 0xA0) {
            appendUtf8(out, windows1252High[code - 0x80]);
        } else {
            // Bytes 0xA0 and above stand for the code point of the same value.
            appendUtf8(out, code);
        }
    }
    return out + "\"";
}

} // namespace tarnwick
