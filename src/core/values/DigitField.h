#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarnwick {

// The digits of a fixed-width masked field, read by position: the typed text
// is cut or padded on the right with "0" to `width` characters, and every
// character that is not a digit (a blank left in the mask) counts as "0".
std::string digitField(std::string_view typed, std::size_t width);

// The number written by a run of digits produced by digitField.
int numberOf(std::string_view digits);

// Whether a value written as whole units followed by the digits of smaller
// units lies beyond `limit` whole units: above it, or at it with any of the
// smaller units not zero.
bool exceedsLimit(std::string_view whole, std::string_view smallerUnits, int limit);

} // namespace tarnwick
