#pragma once

#include <string>
#include <string_view>

namespace tarnwick::fuzz {

// Opens arbitrary bytes as a project, saves and builds it, opens the saved
// text again and saves once more. Returns an empty string when the second
// save equals the first (saving is a fixed point), else a description of
// where they part.
std::string checkProjectRoundTrip(std::string_view bytes);

} // namespace tarnwick::fuzz
