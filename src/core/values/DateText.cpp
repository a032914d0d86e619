/*
 * Writes calendar dates as the standard's YYYY, YYYYMM or YYYYMMDD text and reads such text back
 * into a date and the parts it holds; time period dates may give the Unknown or Present word
 * instead.
 */
#include "DateText.h"

#include "ValueWords.h"

namespace tarnwick {

namespace {

std::string zeroPadded(int number, std::size_t width)
{
    std::string digits = std::to_string(number);
    // Negative numbers are left unpadded, so -5 stays "-5".
    if (number >= 0 && digits.size() < width)
        digits.insert(0, width - digits.size(), '0');
    return digits;
}

std::string yearText(int year)
{
    // YYYY: a year before 1000 keeps four digits, or the month would be
    // read as part of the year.
    return zeroPadded(year, 4);
}

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int number(std::string_view digits)
{
    int value = 0;
    for (char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

} // namespace

std::string fullDateText(const CalendarDate &date)
{
    return yearText(date.Year) + zeroPadded(date.Month, 2) + zeroPadded(date.Day, 2);
}

std::string partialDateText(const CalendarDate &date, DateParts parts)
{
    std::string text = yearText(date.Year);
    if (parts.Month)
        text += zeroPadded(date.Month, 2);
    // The day needs the month as well: parts {Month false, Day true} give only YYYY.
    if (parts.Month && parts.Day)
        text += zeroPadded(date.Day, 2);
    return text;
}

std::optional<ShownDate> readDateText(std::string_view text)
{
    // Empty text fails the digit check, so it yields no date.
    if (!allDigits(text) || (text.size() != 4 && text.size() != 6 && text.size() != 8))
        return std::nullopt;
    const int year = number(text.substr(0, 4));
    const int month = text.size() >= 6 ? number(text.substr(4, 2)) : 0;
    const int day = text.size() == 8 ? number(text.substr(6, 2)) : 0;
    if (year == 0 || month > 12 || day > 31 || (month == 0 && day != 0))
        return std::nullopt;
    // Omitted parts become 1 in the calendar date and are marked absent: "199700" gives 1997-01-01
    // with neither month nor day kept.
    return ShownDate{.Date = {.Year = year, .Month = month == 0 ? 1 : month, .Day = day == 0 ? 1 : day},
                     .Parts = {.Month = month != 0, .Day = day != 0}};
}

std::string timePeriodDateText(DateChoice choice, const CalendarDate &date, DateParts parts)
{
    switch (choice) {
    case DateChoice::Unknown:
        return std::string(UnknownWord);
    case DateChoice::Present:
        return std::string(PresentWord);
    case DateChoice::Date:
        // Only a date choice reaches the partial date below.
        break;
    }
    return partialDateText(date, parts);
}

} // namespace tarnwick
