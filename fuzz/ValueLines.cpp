#include "ValueLines.h"

#include "model/Text.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

namespace tarnwick::fuzz {

namespace {

// The tag of a line that starts with one ("Title" of "Title: Rivers"),
// else empty: letters, digits and "_-/()" before a colon that ends the line
// or stands before a blank ("http://" starts no tag).
std::string_view tagOf(std::string_view line)
{
    const auto colon = line.find(':');
    if (colon == 0 || colon == std::string_view::npos
        || (colon + 1 < line.size() && line[colon + 1] != ' ' && line[colon + 1] != '\t'))
        return {};
    const auto tag = line.substr(0, colon);
    const bool tagLike = std::all_of(tag.begin(), tag.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '_' || c == '-' || c == '/' || c == '(' || c == ')';
    });
    return tagLike ? tag : std::string_view{};
}

// A project file keeps the spatial reference section one level in, below
// the organization section, where a file of the standard has it at the
// top: a line below it stands in the same record either way.
std::string joined(const std::vector<std::pair<std::size_t, std::string>> &open)
{
    const bool referenceInOrganization = open.size() > 1 && open[0].second == "Spatial_Data_Organization_Information"
        && open[1].second == "Spatial_Reference_Information";
    std::string headings;
    for (auto tag = open.begin() + (referenceInOrganization ? 1 : 0); tag != open.end(); ++tag)
        headings += (headings.empty() ? "" : "/") + tag->second;
    return headings;
}

// A value line and the heading line it stands directly below, numbered in
// the order of the text (0 for none).
struct PlacedValue {
    ValueLine Line;
    std::size_t Record = 0;
};

std::vector<PlacedValue> placedValues(std::string_view text)
{
    std::vector<PlacedValue> lines;
    // Tags of the lines above, with their indentation: a line stands under
    // each that is indented less.
    std::vector<std::pair<std::size_t, std::string>> open;
    // The number of each open line, for the records below it.
    std::vector<std::size_t> openNumbers;
    std::size_t tagLines = 0;
    const auto record = [&] { return openNumbers.empty() ? 0 : openNumbers.back(); };
    // The value of the last tag line, which lines of text right below it
    // continue; ended by any other line. A heading ("Tag:") holds no value
    // unless text continues it.
    PlacedValue continued;
    bool continuing = false;
    const auto endContinued = [&] {
        if (continuing && continued.Line.Text.back() != ':')
            lines.push_back(std::move(continued));
        continuing = false;
    };
    while (!text.empty()) {
        const auto end = std::min(text.find('\n'), text.size());
        auto line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        const auto depth = line.find_first_not_of("\t ");
        const auto content = trimmed(line);
        if (content.empty())
            continue;
        const auto openBefore = open.size();
        while (!open.empty() && open.back().first >= depth) {
            open.pop_back();
            openNumbers.pop_back();
        }
        const auto tag = tagOf(content);
        if (tag.empty()) {
            if (continuing && open.size() == openBefore) {
                continued.Line.Text.append(" ").append(content);
            } else {
                endContinued();
                lines.push_back({{joined(open), std::string(content)}, record()});
            }
            continue;
        }
        endContinued();
        continued = {{joined(open), std::string(tag)}, record()};
        continued.Line.Text.push_back(':');
        if (const auto value = trimmed(content.substr(tag.size() + 1)); !value.empty())
            continued.Line.Text.append(" ").append(value);
        continuing = true;
        open.emplace_back(depth, std::string(tag));
        openNumbers.push_back(++tagLines);
    }
    endContinued();
    return lines;
}

std::vector<ValueRecord> valueRecords(std::string_view text)
{
    std::map<std::size_t, ValueRecord> byHeading;
    for (auto &placed : placedValues(text)) {
        auto &record = byHeading[placed.Record];
        record.Headings = std::move(placed.Line.Headings);
        record.Values.push_back(std::move(placed.Line.Text));
    }
    std::vector<ValueRecord> records;
    for (auto &[heading, record] : byHeading) {
        std::sort(record.Values.begin(), record.Values.end());
        records.push_back(std::move(record));
    }
    return records;
}

// The items of `from` that `to` does not hold as often, once per missing
// copy, in the order of `from`.
template <class Item>
std::vector<Item> missingFrom(std::vector<Item> from, std::vector<Item> to)
{
    std::map<Item, int> available;
    for (auto &item : to)
        ++available[std::move(item)];
    std::vector<Item> missing;
    for (auto &item : from) {
        if (auto found = available.find(item); found != available.end() && found->second > 0)
            --found->second;
        else
            missing.push_back(std::move(item));
    }
    return missing;
}

} // namespace

std::vector<ValueLine> valueLines(std::string_view text)
{
    std::vector<ValueLine> lines;
    for (auto &placed : placedValues(text))
        lines.push_back(std::move(placed.Line));
    return lines;
}

std::vector<ValueLine> valueLinesMissing(std::string_view input, std::string_view saved)
{
    return missingFrom(valueLines(input), valueLines(saved));
}

std::vector<ValueRecord> valueRecordsMissing(std::string_view input, std::string_view saved)
{
    return missingFrom(valueRecords(input), valueRecords(saved));
}

} // namespace tarnwick::fuzz
