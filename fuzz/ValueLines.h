#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::fuzz {

// A value of indented text: a "Tag: value" line with the lines of text
// right below it that continue it (a wrapped value, a memo's lines), joined
// by blanks, as "Abstract: Rivers of the basin. Lakes follow."; or a line of
// text that continues no tag line. With it the tags of the lines it stands
// under, outermost first, as "Identification_Information/Citation".
struct ValueLine {
    std::string Headings;
    std::string Text;

    auto operator<=>(const ValueLine &) const = default;
};

// The values of `text`, in their order. Blanks around a line, blank lines
// and headings without text hold no value and are left out. How a value is
// broken into lines does not count: the text reader joins a wrapped value.
std::vector<ValueLine> valueLines(std::string_view text);

// The value lines of `input` that `saved` does not hold as often under
// the same headings, once per missing copy: what a save dropped or glued to
// another value.
std::vector<ValueLine> valueLinesMissing(std::string_view input, std::string_view saved);

// The values that stand directly below one heading line: one record.
struct ValueRecord {
    std::string Headings;
    // Sorted: a save writes a record's children in the tree's order.
    std::vector<std::string> Values;

    auto operator<=>(const ValueRecord &) const = default;
};

// The records of `input` holding values that `saved` has in no record
// of its own, once per missing copy: a record that lost a value, took one
// of another record, or was split or merged.
std::vector<ValueRecord> valueRecordsMissing(std::string_view input, std::string_view saved);

} // namespace tarnwick::fuzz
