#pragma once

#include <string>
#include <string_view>

namespace tarnwick {

// The kinds of time the standard distinguishes.
enum class TimeKind { Local, LocalWithDifferential, Universal };

// hhmmssss from the digits of the time field (separators removed): blanks
// count as "0", minutes or seconds of 60 and more become "00", and hours
// beyond 24:00:00.00 become "00".
std::string normalizedTime(std::string_view digits);

// hhmm from the digits of the differential field: minutes of 60 and more
// become "00", and hours beyond 12:00 become "00".
std::string normalizedDifferential(std::string_view digits);

// The standard's time of day: the normalized time, followed by the sign and
// the normalized differential for local time with a differential, or by
// "Z" for universal time.
std::string timeText(TimeKind kind, std::string_view timeDigits, std::string_view sign,
                     std::string_view differentialDigits);

} // namespace tarnwick
