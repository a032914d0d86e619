#pragma once

#include <cstdint>

namespace tarnwick {

// How far an element is filled in; drives the overlays of the section tree
// and decides what the build writes.
enum TFillState : std::uint8_t { fsEmpty = 0, fsPartial = 1, fsComplete = 2 };

// The standard's obligation codes as the element constructors store them.
enum Obligation : std::uint8_t { Mandatory = 0, Optional = 1, MandatoryIfApplicable = 2 };

} // namespace tarnwick
