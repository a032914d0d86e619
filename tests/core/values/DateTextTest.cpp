/*
 * Checks the text forms of calendar dates and reading them back. Writing gives year, month and day
 * as eight digits, or drops the parts left out; a time-period date may hold the words Unknown or
 * Present instead. readDateText is the inverse: it fills a left-out month or day with one, records
 * which parts were present, and returns nothing for a text of the wrong length, with separators,
 * with an impossible month or day, or with year zero.
 */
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
    // The year is always padded to four digits and month and day to two, so 1, 7, 4 gives
    // 00010704.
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

TEST(DateText, PartialDateLeavesOutMonthAndDay)
{
    const CalendarDate date{1996, 7, 14};
    struct Case {
        DateParts parts;
        std::string text;
    };
    // The day counts only together with the month, so the text is eight, six or four digits long.
    const std::vector<Case> cases{
        {{.Month = true, .Day = true}, "19960714"},
        {{.Month = true, .Day = false}, "199607"},
        // Without the month the day box does not count.
        {{.Month = false, .Day = true}, "1996"},
        {{.Month = false, .Day = false}, "1996"},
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
    // Only the Date choice uses the date and its parts, giving year and month here; the other
    // choices give a word and ignore both.
    const std::vector<Case> cases{
        {DateChoice::Date, "200102"},
        {DateChoice::Unknown, "Unknown"},
        {DateChoice::Present, "Present"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(timePeriodDateText(c.choice, date, yearAndMonth), c.text) << c.text;
}

TEST(DateText, ReadsTheDateADialogOpensOn)
{
    struct Case {
        std::string text;
        std::optional<CalendarDate> date;
        DateParts parts;
    };
    // A month or day written as 00 is read as left out: 19961000 gives day 1 with only the month
    // marked present. A zero month with a nonzero day, as in 19960014, is rejected rather than
    // read as a year alone.
    const std::vector<Case> cases{
        {"19961014", CalendarDate{1996, 10, 14}, {.Month = true, .Day = true}},
        {"199610", CalendarDate{1996, 10, 1}, {.Month = true, .Day = false}},
        {"1996", CalendarDate{1996, 1, 1}, {.Month = false, .Day = false}},
        // Left-out parts written as zeros by older files.
        {"19961000", CalendarDate{1996, 10, 1}, {.Month = true, .Day = false}},
        {"19960000", CalendarDate{1996, 1, 1}, {.Month = false, .Day = false}},
        {"Unknown", std::nullopt, {}},
        {"", std::nullopt, {}},
        {"19961", std::nullopt, {}},
        {"1996-10-14", std::nullopt, {}},
        {"19961314", std::nullopt, {}},
        {"19961032", std::nullopt, {}},
        {"19960014", std::nullopt, {}},
        {"00000101", std::nullopt, {}},
    };
    for (const auto &c : cases) {
        const auto shown = readDateText(c.text);
        // ASSERT rather than EXPECT: on a mismatch the test stops before the empty one of shown
        // and c.date is dereferenced below.
        ASSERT_EQ(shown.has_value(), c.date.has_value()) << c.text;
        // Both empty: the text was rightly rejected and there are no parts to compare.
        if (!shown)
            continue;
        EXPECT_EQ(shown->Date.Year, c.date->Year) << c.text;
        EXPECT_EQ(shown->Date.Month, c.date->Month) << c.text;
        EXPECT_EQ(shown->Date.Day, c.date->Day) << c.text;
        EXPECT_EQ(shown->Parts.Month, c.parts.Month) << c.text;
        EXPECT_EQ(shown->Parts.Day, c.parts.Day) << c.text;
    }
}

} // namespace
} // namespace tarnwick
