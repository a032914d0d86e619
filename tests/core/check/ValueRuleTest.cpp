/*
 * Tests how a value rule is read from the reference's content text and then applied. valueRuleOf
 * turns the text into a kind plus the quoted words it allows. valueProblem judges one value
 * against that rule and returns a message or nothing. valueRuleByTag gives the rule kept for an
 * element tag. Messages are compared word for word, so any change of wording must be matched in
 * these tables.
 */
#include "check/ValueRule.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

TEST(ValueRule, ReadsTheFormFromTheReferencesContentText)
{
    struct Case {
        const char *content;
        ValueKind kind;
        std::vector<std::string> words;
    };
    // Quoted words are collected whatever the kind. A text naming free text, or listing only
    // unquoted names, stays FreeText; a list of nothing but quoted words becomes Words. A mention
    // of a date, a time, degrees or a number, or a bare integer range such as 7 or 8, decides the
    // kind instead.
    const Case cases[] = {
        {"free text", ValueKind::FreeText, {}},
        {"\"None\", or free text", ValueKind::FreeText, {"None"}},
        {"\"None\", or the name of a thesaurus", ValueKind::FreeText, {"None"}},
        {"Citation, Description, Time Period of Content", ValueKind::FreeText, {}},
        {"\"Complete\", \"In work\", \"Planned\"", ValueKind::Words, {"Complete", "In work", "Planned"}},
        {"\"Unknown\", \"Unpublished material\", or a date", ValueKind::Date, {"Unknown", "Unpublished material"}},
        {"a date later than the metadata date", ValueKind::Date, {}},
        {"\"Unknown\", or a time of day", ValueKind::Time, {"Unknown"}},
        {"-90.0 to 90.0 degrees of latitude", ValueKind::Real, {}},
        {"a number above 0, in meters", ValueKind::Real, {}},
        {"an integer above 1", ValueKind::Integer, {}},
        {"1 to 60, or -1 to -60 for the southern hemisphere", ValueKind::Integer, {}},
        {"0 to 100, or \"Unknown\"", ValueKind::Integer, {"Unknown"}},
        {"7 or 8", ValueKind::Integer, {}},
    };
    for (const auto &[content, kind, words] : cases) {
        const auto rule = valueRuleOf(content);
        EXPECT_EQ(rule.Kind, kind) << content;
        EXPECT_EQ(rule.Words, words) << content;
    }
}

// Each case pairs a content text with a value and the exact message expected, or nullptr when the
// value keeps the rule.
TEST(ValueRule, JudgesValuesByTheirForm)
{
    struct Case {
        const char *content;
        const char *value;
        const char *problem; // none: the value keeps the rule
    };
    // Words match ignoring case, since unknown passes. Spaces round a value are dropped, as with "
    // 1230 ". Range ends are inclusive (-90 passes), but "above" excludes its bound (1 and
    // 0.000000 fail). Two ranges are reported lower end first, as -60 to -1.
    const Case cases[] = {
        {"\"Unknown\", \"Unpublished material\", or a date", "19970300", nullptr},
        {"\"Unknown\", \"Unpublished material\", or a date", "Unpublished material", nullptr},
        {"\"Unknown\", \"Unpublished material\", or a date", "unknown", nullptr},
        {"\"Unknown\", \"Unpublished material\", or a date", "April 1999",
         "\"April 1999\" is not a date (YYYY, YYYYMM or YYYYMMDD, with a real month and day) or one of \"Unknown\", "
         "\"Unpublished material\""},
        {"\"Unknown\", or a date", "Present", "\"Present\" is not a date (YYYY, YYYYMM or YYYYMMDD, with a real "
                                               "month and day) or one of \"Unknown\""},
        {"\"Unknown\", \"Present\", or a date", "Present", nullptr},
        {"a time of day", " 1230 ", nullptr},
        {"a time of day", "16:08", "\"16:08\" is not a time of day (hhmmss, with a real hour, minute and second)"},
        {"-90.0 to 90.0 degrees", "-90", nullptr},
        {"-90.0 to 90.0 degrees", "90.000001", "\"90.000001\" lies outside -90 to 90"},
        {"-180.0 to 180.0 degrees", "east", "\"east\" is not a number"},
        {"a number above 0", "0.000000", "\"0.000000\" is not above 0"},
        {"a number", "-12.5", nullptr},
        {"an integer above 1", "24000", nullptr},
        {"an integer above 1", "1", "\"1\" is not above 1"},
        {"an integer above 1", "varies", "\"varies\" is not a whole number"},
        {"an integer above 1", "24000.5", "\"24000.5\" is not a whole number"},
        {"1 to 60, or -1 to -60 for the southern hemisphere", "-17", nullptr},
        {"1 to 60, or -1 to -60 for the southern hemisphere", "0", "\"0\" lies outside 1 to 60 or -60 to -1"},
        {"7 or 8", "8", nullptr},
        {"7 or 8", "9", "\"9\" lies outside 7 or 8"},
        {"0 to 100, or \"Unknown\"", "Unknown", nullptr},
        {"\"Complete\", \"In work\", \"Planned\"", "In work", nullptr},
        {"\"Complete\", \"In work\", \"Planned\"", "Finished",
         "\"Finished\" is not one of the standard's values \"Complete\", \"In work\", \"Planned\""},
        {"\"None\", or free text", "Anything at all", nullptr},
    };
    for (const auto &[content, value, problem] : cases) {
        const auto found = valueProblem(valueRuleOf(content), value);
        // When no problem is expected, the failure message reads *found, and gtest only evaluates
        // that message when found holds a problem.
        if (problem)
            EXPECT_EQ(found.value_or("(none)"), problem) << content << " / " << value;
        else
            EXPECT_FALSE(found) << content << " / " << value << ": " << *found;
    }
}

// Each listed tag must have a rule, since the result is dereferenced. Only an unknown tag, as in
// the last check, gives nullptr.
TEST(ValueRule, EveryValueOfTheReferenceIsReadAsItsTextSays)
{
    // Elements whose values the reference states as a form get a rule that checks it.
    for (const char *tag : {"Publication_Date", "Calendar_Date", "Ending_Date", "Process_Date", "Metadata_Date",
                            "Format_Version_Date", "Beginning_Date_of_Attribute_Values"})
        EXPECT_EQ(valueRuleByTag(tag)->Kind, ValueKind::Date) << tag;
    for (const char *tag : {"Publication_Time", "Time_of_Day", "Process_Time", "Ending_Time"})
        EXPECT_EQ(valueRuleByTag(tag)->Kind, ValueKind::Time) << tag;
    for (const char *tag : {"West_Bounding_Coordinate", "North_Bounding_Coordinate", "Latitude_Resolution",
                            "Denominator_of_Flattening_Ratio", "Standard_Parallel", "False_Easting", "Abscissa_Resolution"})
        EXPECT_EQ(valueRuleByTag(tag)->Kind, ValueKind::Real) << tag;
    for (const char *tag : {"Source_Scale_Denominator", "Row_Count", "UTM_Zone_Number", "Landsat_Number"})
        EXPECT_EQ(valueRuleByTag(tag)->Kind, ValueKind::Integer) << tag;
    for (const char *tag : {"Progress", "Direct_Spatial_Reference_Method", "Parity", "UPS_Zone_Identifier"})
        EXPECT_EQ(valueRuleByTag(tag)->Kind, ValueKind::Words) << tag;
    for (const char *tag : {"Title", "Maintenance_and_Update_Frequency", "Horizontal_Datum_Name"})
        EXPECT_EQ(valueRuleByTag(tag)->Kind, ValueKind::FreeText) << tag;
    EXPECT_EQ(valueRuleByTag("No_Such_Element"), nullptr);
}

} // namespace
} // namespace tarnwick
