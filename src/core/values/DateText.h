#pragma once

#include <optional>
#include <string>
#include <string_view>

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

// YYYYMMDD, YYYYMM for a year and month, YYYY for a year alone.
std::string partialDateText(const CalendarDate &date, DateParts parts);

// A date as a date dialog shows it: the day of its calendar and the parts
// that the text holds.
struct ShownDate {
    CalendarDate Date;
    DateParts Parts;
};

// The date that a text of the form YYYY, YYYYMM or YYYYMMDD holds, if it
// holds one; a month or day of "00", as older files write it, is left out.
std::optional<ShownDate> readDateText(std::string_view text);

// "Unknown", "Present", or the partial date.
std::string timePeriodDateText(DateChoice choice, const CalendarDate &date, DateParts parts);

} // namespace tarnwick
