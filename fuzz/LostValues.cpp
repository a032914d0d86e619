#include "LostValues.h"

#include "model/Text.h"

#include <unordered_set>

namespace tarnwick::fuzz {

namespace {

// Calls `take` with each line of `text`, whatever its line ends.
template <class Take>
void forEachLine(std::string_view text, Take take)
{
    while (!text.empty()) {
        const auto end = std::min(text.find_first_of("\r\n"), text.size());
        take(text.substr(0, end));
        text.remove_prefix(end);
        if (text.starts_with("\r\n"))
            text.remove_prefix(2);
        else if (!text.empty())
            text.remove_prefix(1);
    }
}

// The text a line holds beside its tag, as the reader takes it.
std::string_view valueOf(std::string_view line)
{
    const auto text = trimmed(line);
    return LineKey(text).empty() && text.find_first_of(":=") == std::string_view::npos ? text : LineValue(text);
}

} // namespace

std::string describeLostValue(std::string_view input, std::string_view saved)
{
    // Most values come back as a line's value of their own; a value that
    // another one's line continued stands glued onto it, and is looked for
    // in the whole text.
    std::unordered_set<std::string_view> savedValues;
    forEachLine(saved, [&](std::string_view line) { savedValues.insert(valueOf(line)); });
    std::string lost;
    forEachLine(withoutByteOrderMark(input), [&](std::string_view line) {
        const auto value = valueOf(line);
        if (lost.empty() && !value.empty() && !savedValues.contains(value) && saved.find(value) == std::string_view::npos)
            lost = "the first save lost the value of the line \"" + std::string(line.substr(0, 160)) + "\"";
    });
    return lost;
}

} // namespace tarnwick::fuzz
