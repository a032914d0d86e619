#pragma once

#include "UnknownContent.h"

#include <string_view>

namespace tarnwick {

class TMetaDGroup;

// Reads indented metadata text into a freshly built tree whose top-level
// sections are `sections`. Each line is routed by its key to the element
// that takes it; indentation only tells whether a line below an open memo
// or item is more of its text. Lines may end in CR LF, LF or CR alone; a
// UTF-8 byte-order mark at the start is skipped. Reports the lines that an
// element took, so that a caller can tell a file without metadata, and those
// kept as unknown content.
ReadReport ReadMetadataText(TMetaDGroup &sections, std::string_view text);

} // namespace tarnwick
