#pragma once

#include <string>

namespace tarnwick {

// A day of the Gregorian calendar as the date dialogs' calendar gives it.
struct CalendarDate {
    int Year = 0;
    int Month = 1;
    int Day = 1;
};

// Which parts of a date the user keeps; without the month the day is
// dropped as well.
struct DateParts {
    bool Month = true;
    bool Day = true;
};

// What the user chose in a date dialog that also offers the words.
enum class DateChoice { Date, Unknown, Present };

// The standard's calendar date YYYYMMDD.
std::string fullDateText(const CalendarDate &date);

// YYYYMMDD with "00" for a month or day that is left out.
std::string partialDateText(const CalendarDate &date, DateParts parts);

// "Unknown", "Present", or the partial date.
std::string timePeriodDateText(DateChoice choice, const CalendarDate &date, DateParts parts);

} // namespace tarnwick
