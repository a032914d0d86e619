#include "values/DateText.h"

#include <gtest/gtest.h>

#include <vector>

namespace tarnwick {
namespace {

TEST(DateText, FullDateIsYearMonthDayWithTwoDigitMonthAndDay)
{
    struct Case {
        CalendarDate date;
        std::string text;
    };
    const std::vector<Case> cases{
        {{2024, 3, 5}, "20240305"},
        {{1999, 12, 31}, "19991231"},
        {{1000, 10, 10}, "10001010"},
        {{9999, 1, 9}, "99990109"},
        // A year before 1000 keeps four digits, so the month is not read
        // as part of the year.
        {{999, 1, 2}, "09990102"},
        {{1, 7, 4}, "00010704"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(fullDateText(c.date), c.text) << c.text;
}

TEST(DateText, PartialDateLeavesOutMonthAndDayAsZeros)
{
    const CalendarDate date{1996, 7, 14};
    struct Case {
        DateParts parts;
        std::string text;
    };
    const std::vector<Case> cases{
        {{.Month = true, .Day = true}, "19960714"},
        {{.Month = true, .Day = false}, "19960700"},
        // Without the month the day box does not count.
        {{.Month = false, .Day = true}, "19960000"},
        {{.Month = false, .Day = false}, "19960000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(partialDateText(date, c.parts), c.text) << c.text;
}

TEST(DateText, TimePeriodDateOffersTheWords)
{
    const CalendarDate date{2001, 2, 3};
    const DateParts yearAndMonth{.Month = true, .Day = false};
    struct Case {
        DateChoice choice;
        std::string text;
    };
    const std::vector<Case> cases{
        {DateChoice::Date, "20010200"},
        {DateChoice::Unknown, "Unknown"},
        {DateChoice::Present, "Present"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(timePeriodDateText(c.choice, date, yearAndMonth), c.text) << c.text;
}

} // namespace
} // namespace tarnwick
