#include "DateText.h"

#include "ValueWords.h"

namespace tarnwick {

namespace {

std::string zeroPadded(int number, std::size_t width)
{
    std::string digits = std::to_string(number);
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

constexpr std::string_view LeftOut = "00";

} // namespace

std::string fullDateText(const CalendarDate &date)
{
    return yearText(date.Year) + zeroPadded(date.Month, 2) + zeroPadded(date.Day, 2);
}

std::string partialDateText(const CalendarDate &date, DateParts parts)
{
    std::string text = yearText(date.Year);
    text += parts.Month ? zeroPadded(date.Month, 2) : std::string(LeftOut);
    text += parts.Month && parts.Day ? zeroPadded(date.Day, 2) : std::string(LeftOut);
    return text;
}

std::string timePeriodDateText(DateChoice choice, const CalendarDate &date, DateParts parts)
{
    switch (choice) {
    case DateChoice::Unknown:
        return std::string(UnknownWord);
    case DateChoice::Present:
        return std::string(PresentWord);
    case DateChoice::Date:
        break;
    }
    return partialDateText(date, parts);
}

} // namespace tarnwick
