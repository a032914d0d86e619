/*
 * Converts text between the core's single-byte strings and QString, one character per byte in each
 * direction, through the Windows-1252 mapping functions.
 */
#include "TextConversion.h"

#include "model/Windows1252.h"

namespace tarnwick {

QString fromMetaText(std::string_view bytes)
{
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    for (char byte : bytes)
        text.append(QChar(static_cast<char16_t>(unicodeOfWindows1252(static_cast<unsigned char>(byte)))));
    return text;
}

QStringList fromMetaTexts(std::span<const char *const> entries)
{
    QStringList texts;
    for (const char *entry : entries)
        texts << fromMetaText(entry);
    return texts;
}

std::string toMetaText(const QString &text)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    for (QChar character : text) {
        char byte = '?';
        // Any character windows1252Of rejects becomes '?', and one byte is pushed for each UTF-16
        // unit.
        bytes.push_back(windows1252Of(character.unicode(), byte) ? byte : '?');
    }
    return bytes;
}

} // namespace tarnwick
