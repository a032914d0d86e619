#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// A JSON string literal of Windows-1252 text, in UTF-8.
std::string jsonString(std::string_view text);

} // namespace tarnwick
