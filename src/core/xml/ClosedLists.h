#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace tarnwick {

// A closed list of the XML schema: the element's short name, the entries
// in the schema's spelling, and the same values as the sheets' list writes
// them, where a sheet offers them in a list.
struct ClosedList {
    std::string_view ShortName;
    std::initializer_list<std::string_view> Entries;
    std::span<const char *const> SheetEntries = {};
};

std::span<const ClosedList> closedLists();

// The schema's spelling of a value of a closed list ("local time" for
// "Local time"), when `value` matches one of the entries that the schema
// allows for the element named `shortName`, ignoring case; else `value`.
std::string_view schemaSpelling(std::string_view shortName, std::string_view value);

// The spelling of the sheets' list for a value of a closed list read from
// XML ("Local time" for "local time"), or the schema's where no sheet
// lists the value; a value that is no entry stays as it was read.
void spellAsSheets(std::string_view shortName, std::string &value);

} // namespace tarnwick
