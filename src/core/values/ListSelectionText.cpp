/*
 * Converts between a list cell's comma-terminated text and its pick list's selection flags.
 */
#include "ListSelectionText.h"

#include "model/Text.h"

namespace tarnwick {

namespace {

std::vector<std::string_view> trimmedParts(std::string_view text)
{
    // This always returns at least one part: empty text gives one empty part and a trailing comma
    // gives an empty last part, so parts[part] below stays in range.
    std::vector<std::string_view> parts;
    for (;;) {
        const auto comma = text.find(',');
        parts.push_back(trimmed(text.substr(0, comma)));
        if (comma == std::string_view::npos)
            return parts;
        text.remove_prefix(comma + 1);
    }
}

} // namespace

std::vector<bool> preselectedEntries(const std::vector<std::string> &entries,
                                     std::string_view current)
{
    const std::vector<std::string_view> parts = trimmedParts(current);
    std::vector<bool> selected(entries.size(), false);
    std::size_t part = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i] != parts[part])
            continue;
        // With entries A, B, C and text "A, C," the parts are A, C and empty; A and C match,
        // giving flags true, false, true.
        selected[i] = true;
        // The walk stays on the last part once every part was found.
        if (part + 1 < parts.size())
            ++part;
    }
    return selected;
}

std::string listSelectionText(const std::vector<std::string> &chosen)
{
    std::string text;
    for (const std::string &entry : chosen)
        text += entry + ",";
    return text;
}

} // namespace tarnwick
