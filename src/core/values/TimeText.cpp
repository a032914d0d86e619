#include "TimeText.h"

#include "DigitField.h"

namespace tarnwick {

namespace {

constexpr std::string_view Zero = "00";

// Replaces the two digits at `position` by "00" when they read `limit` or more.
void zeroFrom(std::string &digits, std::size_t position, int limit)
{
    if (numberOf(std::string_view(digits).substr(position, 2)) >= limit)
        digits.replace(position, 2, Zero);
}

// Replaces the hours by "00" when the whole value lies beyond `limit` hours.
void zeroHoursBeyond(std::string &digits, int limit)
{
    const std::string_view value = digits;
    if (exceedsLimit(value.substr(0, 2), value.substr(2), limit))
        digits.replace(0, 2, Zero);
}

} // namespace

std::string normalizedTime(std::string_view typed)
{
    std::string digits = digitField(typed, 8);
    zeroFrom(digits, 2, 60);
    zeroFrom(digits, 4, 60);
    // 24:00:00.00 is the end of the day; any later time is not a time.
    zeroHoursBeyond(digits, 24);
    return digits;
}

std::string normalizedDifferential(std::string_view typed)
{
    std::string digits = digitField(typed, 4);
    zeroFrom(digits, 2, 60);
    // Time zones lie at most twelve hours from Greenwich.
    zeroHoursBeyond(digits, 12);
    return digits;
}

std::string timeText(TimeKind kind, std::string_view timeDigits, std::string_view sign,
                     std::string_view differentialDigits)
{
    std::string text = normalizedTime(timeDigits);
    switch (kind) {
    case TimeKind::Local:
        break;
    case TimeKind::LocalWithDifferential:
        text += sign;
        text += normalizedDifferential(differentialDigits);
        break;
    case TimeKind::Universal:
        text += 'Z';
        break;
    }
    return text;
}

} // namespace tarnwick
