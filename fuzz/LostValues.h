#pragma once

#include <string>
#include <string_view>

namespace tarnwick::fuzz {

// Empty when the text of every line of `input` that holds a value (the
// value of a "Tag: value" line, a line of text without a tag) stands in
// `saved`; else the first such line that does not.
std::string describeLostValue(std::string_view input, std::string_view saved);

} // namespace tarnwick::fuzz
