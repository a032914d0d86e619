/*
 * Turns numbers into decimal text for the record, and GDAL's UTF-8 text into the record's bytes.
 */
#include "GdalText.h"

#include "model/Windows1252.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace tarnwick {

std::string realText(double value)
{
    // The fixed form of a finite double can run to over three hundred digits, which this buffer
    // holds.
    std::array<char, 400> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed).ptr;
    return {digits.data(), end};
}

std::string coordinateText(double degrees)
{
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.6f", degrees);
    return text.data();
}

std::string recordText(const char *utf8)
{
    // A null pointer from GDAL gives empty text.
    return utf8 ? windows1252FromUtf8(std::string_view(utf8)).Text : std::string();
}

} // namespace tarnwick
