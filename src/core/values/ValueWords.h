#pragma once

#include <string_view>

namespace tarnwick {

// The words the standard allows in place of a date or a time.
inline constexpr std::string_view UnknownWord = "Unknown";
inline constexpr std::string_view PresentWord = "Present";

} // namespace tarnwick
