#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// The character that a Windows-1252 byte stands for. The five codes that
// the character set leaves unassigned stand for the control characters of
// the same number, as Windows converts them.
char32_t unicodeOfWindows1252(unsigned char byte);

// The Windows-1252 byte of a character, or none ('\0' and false) when the
// character set cannot hold it.
bool windows1252Of(char32_t character, char &byte);

// Windows-1252 text as UTF-8.
std::string utf8FromWindows1252(std::string_view text);

// UTF-8 text as Windows-1252; characters the set cannot hold become '?',
// and so do bytes that are not UTF-8.
struct Windows1252Text {
    std::string Text;
    std::size_t Unrepresentable = 0;
};
Windows1252Text windows1252FromUtf8(std::string_view text);
// The same for text that is no longer needed: ASCII, most text of a record,
// is kept as it is rather than copied.
Windows1252Text windows1252FromUtf8(std::string &&text);

} // namespace tarnwick
