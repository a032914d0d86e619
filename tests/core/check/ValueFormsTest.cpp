/*
 * Checks the recognisers of value forms. Calendar dates are YYYY, YYYYMM or YYYYMMDD; times of day
 * are hh, hhmm, hhmmss or longer, with an optional Z or signed hhmm zone; real and whole numbers
 * must fill the whole text. Each table pairs a text with whether it is accepted.
 */
#include "check/ValueForms.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

struct FormCase {
    const char *text;
    bool valid;
};

TEST(ValueForms, CalendarDatesNameARealMonthAndDay)
{
    // Zeros are allowed only as trailing month or day digits: 19970300 and 19970000 pass, but
    // 19970001 fails. 20000229 passes and 19000229 fails by the leap-year rule for centuries.
    const FormCase cases[] = {
        {"1997", true},      {"199703", true},    {"19970331", true},  {"19970300", true},  {"19970000", true},
        {"20000229", true},  {"19000229", false}, {"19970229", false}, {"19970431", false}, {"19971301", false},
        {"19970001", false}, {"199", false},      {"19973", false},    {"1997-03-31", false}, {"Unknown", false},
        {"", false},
    };
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(isCalendarDate(text), valid) << text;
}

TEST(ValueForms, TimesOfDayHaveRealHoursMinutesAndSeconds)
{
    // 24000000 passes as the end of the day but 24000001 does not. Colons and a two-digit zone
    // such as -05 are refused.
    const FormCase cases[] = {
        {"12", true},          {"1230", true},        {"123000", true},     {"12300000", true},  {"08000000Z", true},
        {"0800-0500", true},   {"08000000+0130", true}, {"24000000", true},  {"24000001", false}, {"2500", false},
        {"1260", false},       {"123060", false},     {"123", false},       {"16:08", false},    {"0800+1300", false},
        {"0800-05", false},    {"Z", false},          {"", false},
    };
    for (const auto &[text, valid] : cases)
        EXPECT_EQ(isTimeOfDay(text), valid) << text;
}

TEST(ValueForms, NumbersAreReadWhole)
{
    EXPECT_EQ(realNumber("-3.5"), -3.5);
    EXPECT_EQ(realNumber("+46.000000"), 46.0);
    EXPECT_EQ(realNumber("1e3"), 1000.0);
    // Trailing text, hexadecimal, inf and nan are all refused.
    for (const char *text : {"", "+", "+-1", "3.5 m", "varies", "0x10", "inf", "nan"})
        EXPECT_FALSE(realNumber(text)) << text;

    EXPECT_EQ(wholeNumber("24000"), 24000);
    EXPECT_EQ(wholeNumber("-60"), -60);
    EXPECT_EQ(wholeNumber("+7"), 7);
    for (const char *text : {"", "1.5", "1:24000", "24,000", "99999999999999999999"})
        EXPECT_FALSE(wholeNumber(text)) << text;
}

} // namespace
} // namespace tarnwick
