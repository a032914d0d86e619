#pragma once

#include <string_view>

namespace tarnwick {

class TMetaDGroup;

// Reads indented metadata text into a freshly built tree whose top-level
// sections are `sections`. Each line is routed by its key to the element
// that takes it; indentation only tells whether a line below an open memo
// or item is more of its text.
void ReadMetadataText(TMetaDGroup &sections, std::string_view text);

} // namespace tarnwick
