/*
 * Reads fixed-width masked digit fields and tests whether such a value lies beyond a limit in
 * whole units.
 */
#include "DigitField.h"

namespace tarnwick {

std::string digitField(std::string_view typed, std::size_t width)
{
    std::string digits(width, '0');
    for (std::size_t i = 0; i < width && i < typed.size(); ++i) {
        if (typed[i] >= '0' && typed[i] <= '9')
            digits[i] = typed[i];
    }
    return digits;
}

int numberOf(std::string_view digits)
{
    int number = 0;
    for (char digit : digits)
        number = number * 10 + (digit - '0');
    return number;
}

bool exceedsLimit(std::string_view whole, std::string_view smallerUnits, int limit)
{
    const int units = numberOf(whole);
    // With limit 90, "90" with "000001" exceeds it, while "90" with "000000" does not.
    return units > limit
           || (units == limit && smallerUnits.find_first_not_of('0') != std::string_view::npos);
}

} // namespace tarnwick
