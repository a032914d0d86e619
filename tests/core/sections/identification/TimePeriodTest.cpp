/*
 * Tests the time period element under the subtree harness. Its three alternatives are a single
 * date, a range and a multiple-date list, held at children 0, 1 and 2, and the range splits into
 * beginning and ending sections. One complete alternative completes the period, and the list needs
 * at least two dates. Project text keeps empty alternatives as headers, while build writes only
 * complete parts in the standard's form. Dialog grids are found by control name.
 */
#include "SubtreeHarness.h"
#include "sections/identification/TimePeriod.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;
using TimePeriod = SubtreeHarness<TTimeInfoSection>;

TMultipleDateTimeSection &multipleOf(TimePeriod &period)
{
    // The multiple-date list is the element's child 2.
    return static_cast<TMultipleDateTimeSection &>(*period.element.Children.Items(2));
}

// Reads the item at a fixed slot of a record: slot 0 holds the date and slot 1 the time, so a
// record without a time reads "" at slot 1 rather than failing.
std::string valueAt(TMetaSection &section, int record, int item)
{
    auto &calendar = static_cast<TMetaSection &>(*section.Children.Items(record));
    return static_cast<TMetaItem &>(*calendar.Children.Items(item)).Value;
}

struct PeriodCase {
    const char *name;
    std::string text;
    TFillState expected;
};

class TimePeriodFillState : public ::testing::TestWithParam<PeriodCase> {};

// Case texts are unindented and placed below Role: and Time_Period_Information: lines.
TEST_P(TimePeriodFillState, OneCompleteAlternativeCompletesThePeriod)
{
    EXPECT_EQ(TimePeriod("Role:\r\nTime_Period_Information:\r\n" + GetParam().text).element.FillState,
              GetParam().expected);
}

// "Unknown" counts as a date, a time alone is not enough, a range needs both ends, and a list
// needs two dates. A partial range beside a complete single date still completes the period.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimePeriodFillState,
    ::testing::Values(
        PeriodCase{"Nothing", "", fsEmpty},
        PeriodCase{"UnknownSingleDate", crlf({"Single_Date/Time:", "Calendar_Date: Unknown"}), fsComplete},
        PeriodCase{"SingleTimeWithoutDate", crlf({"Single_Date/Time:", "Time_of_Day: 1200"}), fsPartial},
        PeriodCase{"RangeWithoutEnd", crlf({"Range_of_Dates/Times:", "Beginning_Date: 19950100"}), fsPartial},
        PeriodCase{"Range", crlf({"Range_of_Dates/Times:", "Beginning_Date: 19950100", "Ending_Date: Present"}),
                   fsComplete},
        PeriodCase{"OneOfMultipleDates", crlf({"Multiple_Dates/Times:", "Calendar_Date: 1995"}), fsPartial},
        PeriodCase{"TwoOfMultipleDates", crlf({"Multiple_Dates/Times:", "Calendar_Date: 1995", "Calendar_Date: 1996"}),
                   fsComplete},
        PeriodCase{"PartialRangeBesideCompleteSingle",
                   crlf({"Single_Date/Time:", "Calendar_Date: 1995", "Range_of_Dates/Times:", "Ending_Date: 1996"}),
                   fsComplete}),
    [](const auto &info) { return std::string(info.param.name); });

// Project text keeps the empty single and range alternatives as bare headers. Build drops them and
// writes only the list of Single_Date/Time groups.
TEST(TimePeriod, MultipleDatesAreWrittenAsSingleDateGroups)
{
    const auto text = crlf({
        "Test_Information:",
        "\tRole:",
        "\t\tTime_Period_Information:",
        "\t\t\tSingle_Date/Time:",
        "\t\t\tRange_of_Dates/Times:",
        "\t\t\tMultiple_Dates/Times:",
        "\t\t\t\tSingle_Date/Time:",
        "\t\t\t\t\tCalendar_Date: 19950401",
        "\t\t\t\t\tTime_of_Day: 1200",
        "\t\t\t\tSingle_Date/Time:",
        "\t\t\t\t\tCalendar_Date: 19960401",
    });
    TimePeriod period(text);
    auto &multiple = multipleOf(period);
    ASSERT_EQ(multiple.Children.Count(), 2);
    EXPECT_EQ(valueAt(multiple, 0, 1), "1200");
    EXPECT_EQ(valueAt(multiple, 1, 0), "19960401");
    auto &single = static_cast<TMetaSection &>(*period.element.Children.Items(0));
    // The single-date alternative holds an empty calendar item even though no date was read into
    // it.
    EXPECT_EQ(valueAt(single, 0, 0), "") << "the single date alternative stays empty";
    EXPECT_EQ(period.project(), text);
    EXPECT_EQ(period.build(), crlf({"Test_Information:", "\tRole:", "\t\tTime_Period_Information:",
                                    "\t\t\tMultiple_Dates/Times:", "\t\t\t\tSingle_Date/Time:",
                                    "\t\t\t\t\tCalendar_Date: 19950401", "\t\t\t\t\tTime_of_Day: 1200",
                                    "\t\t\t\tSingle_Date/Time:", "\t\t\t\t\tCalendar_Date: 19960401"}));
}

// Without group headers, a date starts a new record and a following time joins it. So 0800, which
// comes before any date, is lost, and the second date is left with an empty time.
TEST(TimePeriod, BareDatePairsBelowMultipleDatesAreReadToo)
{
    TimePeriod period(crlf({"Role:", "Time_Period_Information:", "Multiple_Dates/Times:", "Time_of_Day: 0800",
                            "Calendar_Date: 19950401", "Time_of_Day: 1200", "Calendar_Date: 19960401"}));
    auto &multiple = multipleOf(period);
    ASSERT_EQ(multiple.Children.Count(), 2) << "a time before any date is dropped";
    EXPECT_EQ(valueAt(multiple, 0, 0), "19950401");
    EXPECT_EQ(valueAt(multiple, 0, 1), "1200");
    EXPECT_EQ(valueAt(multiple, 1, 1), "");
    EXPECT_EQ(period.element.FillState, fsComplete);
}

// The first group has only a time and is left out of the build, while the dated groups are written
// at four TABs with their dates one level deeper.
TEST(TimePeriod, BuildLeavesOutIncompleteDatesOfTheList)
{
    TimePeriod period(crlf({"Role:", "Time_Period_Information:", "Multiple_Dates/Times:", "Single_Date/Time:",
                            "Time_of_Day: 0800", "Single_Date/Time:", "Calendar_Date: 1995", "Single_Date/Time:",
                            "Calendar_Date: 1996"}));
    const auto build = period.build();
    EXPECT_EQ(build.find("0800"), std::string::npos) << build;
    EXPECT_NE(build.find("\t\t\t\tSingle_Date/Time:\r\n\t\t\t\t\tCalendar_Date: 1995\r\n"), std::string::npos)
        << build;
}

// A single date and a range with an unknown beginning time are built under their standard tags,
// with the empty alternatives left out.
TEST(TimePeriod, SingleDateAndRangeAreWrittenInTheStandardsForm)
{
    TimePeriod single(crlf({"Role:", "Time_Period_Information:", "Single_Date/Time:", "Calendar_Date: Unknown"}));
    EXPECT_EQ(single.build(), crlf({"Test_Information:", "\tRole:", "\t\tTime_Period_Information:",
                                    "\t\t\tSingle_Date/Time:", "\t\t\t\tCalendar_Date: Unknown"}));

    TimePeriod range(crlf({"Role:", "Time_Period_Information:", "Range_of_Dates/Times:",
                           "Beginning_Date: 19950100", "Beginning_Time: Unknown", "Ending_Date: Present"}));
    EXPECT_EQ(range.build(), crlf({"Test_Information:", "\tRole:", "\t\tTime_Period_Information:",
                                   "\t\t\tRange_of_Dates/Times:", "\t\t\t\tBeginning_Date: 19950100",
                                   "\t\t\t\tBeginning_Time: Unknown", "\t\t\t\tEnding_Date: Present"}));
}

// The single and multiple grids map to children 0 and 2 of the element, and the range's start and
// end grids map to children 0 and 1 of the range.
TEST(TimePeriod, GridsFindTheirSectionsByName)
{
    TTimeInfoSection period;
    EXPECT_EQ(period.FindByName("CtrlGridSingle"), period.Children.Items(0));
    EXPECT_EQ(period.FindByName("CtrlGridMultiple"), period.Children.Items(2));
    auto &range = static_cast<TMetaSection &>(*period.Children.Items(1));
    EXPECT_EQ(period.FindByName("CtrlGridRange"), range.Children.Items(0));
    EXPECT_EQ(period.FindByName("ControlGridRangeEndDate"), range.Children.Items(1));
}

} // namespace
} // namespace tarnwick
