#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// A number as the shortest decimal text that reads back as the same number,
// never in exponent form.
std::string realText(double value);
// A coordinate in the standard's form: sign, degrees and six decimals.
std::string coordinateText(double degrees);
// GDAL's UTF-8 text (names of layers, fields, values) as the record's bytes.
std::string recordText(const char *utf8);

} // namespace tarnwick
