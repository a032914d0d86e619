#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

// A cell of a list column holds the chosen entries of its pick list as one
// text, each entry followed by ",".

// Which entries the list dialog preselects for the cell text `current`: the
// text's comma-separated parts, trimmed, are matched exactly against the
// entries in list order, so parts out of list order are not found.
std::vector<bool> preselectedEntries(const std::vector<std::string> &entries,
                                     std::string_view current);

// The cell text for the chosen entries, in list order.
std::string listSelectionText(const std::vector<std::string> &chosen);

} // namespace tarnwick
