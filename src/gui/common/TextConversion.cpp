#include "TextConversion.h"

#include <array>

namespace tarnwick {

namespace {

// Windows-1252 assigns printable characters to 0x80-0x9F where Latin-1 has
// control codes; 0 marks the five codes it leaves unassigned.
constexpr std::array<char16_t, 32> highControlRange{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char16_t unicodeOf(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t mapped = highControlRange[byte - 0x80];
        return mapped ? mapped : byte;
    }
    return byte;
}

char byteOf(char16_t character)
{
    if (character < 0x80 || (character >= 0xA0 && character <= 0xFF))
        return static_cast<char>(character);
    for (std::size_t i = 0; i < highControlRange.size(); ++i) {
        if (highControlRange[i] == character)
            return static_cast<char>(0x80 + i);
    }
    return character <= 0x9F ? static_cast<char>(character) : '?';
}

} // namespace

QString fromMetaText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes)
        text.append(QChar(unicodeOf(static_cast<unsigned char>(byte))));
    return text;
}

std::string toMetaText(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar character : text)
        bytes.push_back(byteOf(character.unicode()));
    return bytes;
}

} // namespace tarnwick
