#pragma once

#include <optional>
#include <string_view>

namespace tarnwick {

// The standard's calendar date: YYYY, YYYYMM or YYYYMMDD, naming a real
// month and a real day of that month. The date dialogs write a month or
// day left out as "00", which counts as left out.
bool isCalendarDate(std::string_view text);

// The standard's time of day: hh, hhmm, hhmmss or hhmmss followed by
// decimals of the second, then optionally a sign and an hhmm difference
// from universal time, or "Z" for universal time.
bool isTimeOfDay(std::string_view text);

// The whole text as a decimal number ("12", "-3.5", "1e3"), else none.
std::optional<double> realNumber(std::string_view text);
// The whole text as a whole number with an optional sign, else none.
std::optional<long long> wholeNumber(std::string_view text);

} // namespace tarnwick
