/*
 * Holds unread lines in a vector allocated only on the first push_back, so empty content is a null
 * pointer; copying keeps that. It also words the report of kept lines and counts such lines
 * through a tree of sections.
 */
#include "UnknownContent.h"

#include "MetaSection.h"
#include "Text.h"

#include <algorithm>

namespace tarnwick {

UnknownContent::UnknownContent(std::initializer_list<UnknownLine> lines)
{
    for (const auto &line : lines)
        push_back(line);
}

// A copy allocates only when the source holds lines.
UnknownContent::UnknownContent(const UnknownContent &other)
    : m_lines(other.empty() ? nullptr : std::make_unique<std::vector<UnknownLine>>(*other.m_lines))
{
}

UnknownContent &UnknownContent::operator=(const UnknownContent &other)
{
    // Builds a full copy first and then assigns it, which also covers self-assignment.
    if (this != &other)
        *this = UnknownContent(other);
    return *this;
}

void UnknownContent::push_back(UnknownLine line)
{
    if (!m_lines)
        m_lines = std::make_unique<std::vector<UnknownLine>>();
    m_lines->push_back(std::move(line));
}

bool UnknownContent::operator==(const UnknownContent &other) const
{
    return std::equal(begin(), end(), other.begin(), other.end());
}

std::string describeUnknownContent(const ReadReport &report)
{
    std::string text = "kept " + std::to_string(report.UnknownLines)
        + (report.UnknownLines == 1 ? " line" : " lines") + " that fit no element of the standard, first at ";
    for (std::size_t i = 0; i < report.FirstUnknown.size(); ++i) {
        const auto &line = report.FirstUnknown[i];
        text += (i > 0 ? ", line " : "line ") + std::to_string(line.LineNumber) + " (" + excerpt(line.Tag) + ")";
    }
    return text;
}

std::size_t unknownLineCount(const TMetaDObject &element)
{
    // An element that is no section adds nothing; a section adds its own lines and those of all
    // its children.
    const auto *section = elementCast<const TMetaSection>(&element);
    if (!section)
        return 0;
    std::size_t count = section->Unknown.size();
    for (const auto &child : section->Children)
        count += unknownLineCount(*child);
    return count;
}

} // namespace tarnwick
