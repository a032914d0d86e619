#pragma once

#include "PlaceNotes.h"
#include "TextEncoding.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace tarnwick {

class TMetaDObject;

// A line of a record that the element tree has no place for: an element of
// a later edition of the standard or of a profile, a vendor block, a
// misspelt tag, and every line below it. Such lines are the user's data, so
// they are kept as read and written back under the element they stood under,
// after its known children.
struct UnknownLine {
    // 0 for a line that stood directly under the keeping element, 1 for one
    // below that, and so on; the writers indent by it.
    int Depth = 0;
    // The line without its indentation: "Tag: value", "Tag:" or memo text.
    std::string Text;
    // A line of a block that stood at the margin between top-level sections
    // in an indented file: kept with the section before it and written back
    // after that section at the margin, Depth counting from the margin.
    bool BesideSection = false;

    bool operator==(const UnknownLine &) const = default;
};

// The unknown lines of one section. Most sections hold none, so the list
// lives out of line: a record of a million elements pays one pointer for
// each, not an empty list.
class UnknownContent {
public:
    UnknownContent() = default;
    UnknownContent(std::initializer_list<UnknownLine> lines);
    UnknownContent(const UnknownContent &other);
    UnknownContent &operator=(const UnknownContent &other);
    UnknownContent(UnknownContent &&) noexcept = default;
    UnknownContent &operator=(UnknownContent &&) noexcept = default;

    void push_back(UnknownLine line);
    std::size_t size() const { return m_lines ? m_lines->size() : 0; }
    bool empty() const { return size() == 0; }
    const UnknownLine *begin() const { return m_lines ? m_lines->data() : nullptr; }
    const UnknownLine *end() const { return m_lines ? m_lines->data() + m_lines->size() : nullptr; }

    bool operator==(const UnknownContent &other) const;

private:
    std::unique_ptr<std::vector<UnknownLine>> m_lines;
};

// Where a file held lines that no element took, for the one message that
// opening the file gives.
struct UnknownLineReport {
    std::size_t LineNumber = 0;
    std::string Tag;
};

struct ReadReport {
    // Lines that an element took.
    std::size_t LinesTaken = 0;
    // Lines kept as unknown content, and the first few of them.
    std::size_t UnknownLines = 0;
    std::vector<UnknownLineReport> FirstUnknown;
    // How the text's bytes were read, and the characters that Windows-1252
    // cannot hold, read as '?', by element.
    TextEncoding Encoding = TextEncoding::Windows1252;
    std::vector<PlaceNote> Unrepresentable;

    static constexpr std::size_t reportedUnknownLines = 5;
};

// The one message that tells a user what a file held beyond the tree:
// "kept 3 lines that fit no element of the standard, first at line 12
// (Metadata_Extensions), line 40 (Profile)".
std::string describeUnknownContent(const ReadReport &report);

// Lines kept as unknown content in an element and everything below it.
std::size_t unknownLineCount(const TMetaDObject &element);

} // namespace tarnwick
