#include "MemoText.h"

#include "common/TextConversion.h"

#include <QStringList>

namespace tarnwick {

QString memoText(const std::vector<std::string> &lines)
{
    QStringList text;
    for (const auto &line : lines)
        text.append(fromMetaText(line));
    // A blank last line would vanish on the way back without a line end after it.
    if (!lines.empty() && lines.back().empty())
        text.append(QString());
    return text.join(QLatin1Char('\n'));
}

std::vector<std::string> memoLines(const QString &text)
{
    auto parts = text.split(QLatin1Char('\n'));
    // The part after the last line end is no line of its own.
    if (parts.constLast().isEmpty())
        parts.removeLast();
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(parts.size()));
    // A TAB, which only pasting brings into a memo, would be read as
    // indentation in the metadata file.
    for (auto &part : parts)
        lines.push_back(toMetaText(part.replace(QLatin1Char('\t'), QLatin1Char(' '))));
    return lines;
}

} // namespace tarnwick
