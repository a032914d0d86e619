#pragma once

#include <string>
#include <string_view>

namespace tarnwick::fuzz {

// Empty when the second of two saves of the same content equals the first;
// else where they part, with some text of each around that place.
std::string describeNonFixedPoint(std::string_view what, std::string_view first, std::string_view second);

} // namespace tarnwick::fuzz
