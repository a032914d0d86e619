/*
 * Tests whether text has the form of a calendar date, a time of day, a real number or a whole
 * number. Dates and times are read as fixed-width digit fields whose ranges are then checked.
 * Numbers are parsed with std::from_chars, which must consume the whole text after an optional
 * leading plus.
 */
#include "ValueForms.h"

#include "values/DigitField.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tarnwick {

namespace {

bool allDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int daysInMonth(int year, int month)
{
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Reached only with a month from 1 to 12: isCalendarDate rejects months above 12 and a day
    // given without a month.
    return month == 2 && isLeapYear(year) ? 29 : days[month - 1];
}

// hh, hhmm or hhmmss with decimals of the second.
bool isClockTime(std::string_view digits)
{
    // Length 2 is hours only. Lengths 3 and 5 would leave a field half given.
    if (!allDigits(digits) || digits.size() < 2 || digits.size() == 3 || digits.size() == 5)
        return false;
    const int hours = numberOf(digits.substr(0, 2));
    const int minutes = digits.size() >= 4 ? numberOf(digits.substr(2, 2)) : 0;
    const int seconds = digits.size() >= 6 ? numberOf(digits.substr(4, 2)) : 0;
    // Hour 24 passes only when every later digit is zero: "2400" and "24" pass, "2401" fails.
    const bool midnightAtEnd = hours == 24 && digits.substr(2).find_first_not_of('0') == std::string_view::npos;
    return (hours < 24 || midnightAtEnd) && minutes < 60 && seconds < 60;
}

bool isDifferential(std::string_view digits)
{
    // The offset is hhmm with hours up to 12: "0500" passes, "1300" fails.
    return digits.size() == 4 && allDigits(digits) && numberOf(digits.substr(0, 2)) <= 12
           && numberOf(digits.substr(2, 2)) < 60;
}

// A leading "+" is allowed where the number parser takes only "-".
std::optional<std::string_view> withoutPlus(std::string_view text)
{
    if (text.empty() || text.front() != '+')
        return text;
    text.remove_prefix(1);
    // "+-5" is refused, because from_chars would still accept the minus that is left.
    if (!text.empty() && text.front() == '-')
        return std::nullopt;
    return text;
}

template <class Number>
std::optional<Number> wholeTextAs(std::string_view text)
{
    const auto unsigned_ = withoutPlus(text);
    if (!unsigned_ || unsigned_->empty())
        return std::nullopt;
    Number number{};
    const auto [end, error] = std::from_chars(unsigned_->data(), unsigned_->data() + unsigned_->size(), number);
    // Trailing characters or an out-of-range value give no number: "12abc" fails.
    if (error != std::errc() || end != unsigned_->data() + unsigned_->size())
        return std::nullopt;
    return number;
}

} // namespace

bool isCalendarDate(std::string_view text)
{
    // The lengths 4, 6 and 8 are yyyy, yyyymm and yyyymmdd. A zero month passes only with a zero
    // day, so "199800" passes.
    if (!allDigits(text) || (text.size() != 4 && text.size() != 6 && text.size() != 8))
        return false;
    const int year = numberOf(text.substr(0, 4));
    const int month = text.size() >= 6 ? numberOf(text.substr(4, 2)) : 0;
    const int day = text.size() == 8 ? numberOf(text.substr(6, 2)) : 0;
    if (month > 12 || (month == 0 && day != 0))
        return false;
    return day == 0 || day <= daysInMonth(year, month);
}

bool isTimeOfDay(std::string_view text)
{
    // A time ending in Z takes no offset after it.
    if (!text.empty() && text.back() == 'Z')
        return isClockTime(text.substr(0, text.size() - 1));
    // The first sign splits the clock time from its offset: "1200-0500" gives "1200" and "0500".
    const auto sign = text.find_first_of("+-");
    if (sign == std::string_view::npos)
        return isClockTime(text);
    return isClockTime(text.substr(0, sign)) && isDifferential(text.substr(sign + 1));
}

std::optional<double> realNumber(std::string_view text)
{
    const auto number = wholeTextAs<double>(text);
    // from_chars also reads "inf" and "nan", and these are refused here.
    if (!number || !std::isfinite(*number))
        return std::nullopt;
    return number;
}

std::optional<long long> wholeNumber(std::string_view text)
{
    return wholeTextAs<long long>(text);
}

} // namespace tarnwick
