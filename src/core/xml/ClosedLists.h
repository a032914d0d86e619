#pragma once

#include <string_view>

namespace tarnwick {

// The schema's spelling of a value of a closed list ("local time" for
// "Local time"), when `value` matches one of the entries that the schema
// allows for the element named `shortName`, ignoring case; else `value`.
std::string_view schemaSpelling(std::string_view shortName, std::string_view value);

} // namespace tarnwick
