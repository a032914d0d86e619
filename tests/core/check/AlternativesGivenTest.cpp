/*
 * Checks that the record check warns once, at the element that holds a choice, when a record fills
 * more than one alternative of a choice that the standard allows to hold only one. Each case
 * parses a record text into a CheckedRecord and picks out its problems by the wording such
 * warnings share. Further tests show that a single alternative, or alternatives the standard
 * allows together, raise no such warning. A choice with neither version given asks once for one of
 * them, and a domain record with both kinds switched on warns at the record.
 */
#include "CheckFixture.h"
#include "sections/entity/AttributeDomain.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using testing::CheckedRecord;
using testing::listed;

// Filters by the phrase every such warning contains; the pointers point into problems and stay
// valid only while that vector does.
std::vector<const Problem *> alternativesGiven(const std::vector<Problem> &problems)
{
    std::vector<const Problem *> found;
    for (const auto &problem : problems)
        if (problem.Message.find(" hold values; the standard allows one") != std::string::npos)
            found.push_back(&problem);
    return found;
}

// A record that fills two alternatives of one choice keeps both; the check
// names them once, at the element that holds them.
struct GivenCase {
    // Also used as the suffix of the instantiated test's name.
    const char *name;
    const char *text;
    // Tree path of the element holding the choice; repeated elements appear with their instance
    // number, as in Planar 1.
    const char *path;
    // Exact warning text: two alternatives read "both ... the other", and three read "all ... the
    // others".
    const char *message;
};

// A choice can sit deep in the tree: in ComputerContact it lies several repeated levels down, and
// every level shows up in the path.
const GivenCase givenCases[] = {
    {"HorizontalSystem",
     "Spatial_Reference_Information:\r\n"
     "\tHorizontal_Coordinate_System_Definition:\r\n"
     "\t\tGeographic:\r\n"
     "\t\t\tLatitude_Resolution: 0.0001\r\n"
     "\t\tPlanar:\r\n"
     "\t\t\tLocal_Planar:\r\n"
     "\t\t\t\tLocal_Planar_Description: Site grid\r\n",
     "Spatial Reference/Horizontal Coordinate System Definition",
     "Geographic and Planar both hold values; the standard allows one: choose one in the tree, the other is kept "
     "until then"},
    {"AllThreeSystems",
     "Spatial_Reference_Information:\r\n"
     "\tHorizontal_Coordinate_System_Definition:\r\n"
     "\t\tGeographic:\r\n"
     "\t\t\tLatitude_Resolution: 0.0001\r\n"
     "\t\tPlanar:\r\n"
     "\t\t\tLocal_Planar:\r\n"
     "\t\t\t\tLocal_Planar_Description: Site grid\r\n"
     "\t\tLocal:\r\n"
     "\t\t\tLocal_Description: Survey pins\r\n",
     "Spatial Reference/Horizontal Coordinate System Definition",
     "Geographic, Planar and Local all hold values; the standard allows one: choose one in the tree, the others are "
     "kept until then"},
    {"Planar",
     "Spatial_Reference_Information:\r\n"
     "\tHorizontal_Coordinate_System_Definition:\r\n"
     "\t\tPlanar:\r\n"
     "\t\t\tMap_Projection:\r\n"
     "\t\t\t\tMap_Projection_Name: Mercator\r\n"
     "\t\t\tLocal_Planar:\r\n"
     "\t\t\t\tLocal_Planar_Description: Site grid\r\n",
     "Spatial Reference/Horizontal Coordinate System Definition/Planar/Planar 1",
     "Map Projection and Local Planar both hold values; the standard allows one: choose one in the tree, the other is "
     "kept until then"},
    {"TwoProjections",
     "Spatial_Reference_Information:\r\n"
     "\tHorizontal_Coordinate_System_Definition:\r\n"
     "\t\tPlanar:\r\n"
     "\t\t\tMap_Projection:\r\n"
     "\t\t\t\tMap_Projection_Name: Mercator\r\n"
     "\t\t\t\tMercator:\r\n"
     "\t\t\t\t\tLongitude_of_Central_Meridian: -120\r\n"
     "\t\t\t\tMiller_Cylindrical:\r\n"
     "\t\t\t\t\tLongitude_of_Central_Meridian: -90\r\n",
     "Spatial Reference/Horizontal Coordinate System Definition/Planar/Planar 1/Map Projection",
     "Mercator and Miller Cylindrical both hold values; the standard allows one: choose one on the sheet, "
     "the other is kept until then"},
    {"TimePeriod",
     "Identification_Information:\r\n"
     "\tTime_Period_of_Content:\r\n"
     "\t\tTime_Period_Information:\r\n"
     "\t\t\tSingle_Date/Time:\r\n"
     "\t\t\t\tCalendar_Date: 2000\r\n"
     "\t\t\tRange_of_Dates/Times:\r\n"
     "\t\t\t\tBeginning_Date: 1995\r\n",
     "Identification/Time Period of Content/Time Period Information",
     "Single Date/Time and Range of Dates/Times both hold values; the standard allows one: choose one on "
     "the sheet, the other is kept until then"},
    {"ComputerContact",
     "Distribution_Information:\r\n"
     "\tStandard_Order_Process:\r\n"
     "\t\tDigital_Form:\r\n"
     "\t\t\tDigital_Transfer_Option:\r\n"
     "\t\t\t\tOnline_Option:\r\n"
     "\t\t\t\t\tComputer_Contact_Information:\r\n"
     "\t\t\t\t\t\tNetwork_Address:\r\n"
     "\t\t\t\t\t\t\tNetwork_Resource_Name: ftp://survey.example/roads\r\n"
     "\t\t\t\t\t\tDialup_Instructions:\r\n"
     "\t\t\t\t\t\t\tLowest_BPS: 9600\r\n",
     "Distribution Information/Distribution Information 1/Standard Order Process/Standard Order Process "
     "1/Digital Form/Digital Form 1/Digital Transfer Option/Digital Transfer Option 1/Online "
     "Option/Computer Contact Information/Computer Contact Information 1",
     "Network Address and Dialup Instructions both hold values; the standard allows one: choose one in "
     "the tree, the other is kept until then"},
    {"FormatVersion",
     "Distribution_Information:\r\n"
     "\tStandard_Order_Process:\r\n"
     "\t\tDigital_Form:\r\n"
     "\t\t\tDigital_Transfer_Information:\r\n"
     "\t\t\t\tFormat_Name: SDTS\r\n"
     "\t\t\t\tFormat_Version_Number: 5.0\r\n"
     "\t\t\t\tFormat_Version_Date: 20160930\r\n",
     "Distribution Information/Distribution Information 1/Standard Order Process/Standard Order Process 1/Digital "
     "Form/Digital Form 1/Digital Transfer Information",
     "Format Version Number and Format Version Date both hold values; the standard allows one: choose one on the "
     "sheet, the other is kept until then"},
};

class AlternativesGiven : public ::testing::TestWithParam<GivenCase> {};

// The count is asserted first, so found[0] is never read from an empty result.
TEST_P(AlternativesGiven, WarnOnceWhereTheyStand)
{
    const auto &given = GetParam();
    // Parsing the text alone is enough to run the check, and record.problems holds what it found.
    const CheckedRecord record(given.text);
    const auto found = alternativesGiven(record.problems);
    ASSERT_EQ(found.size(), 1u) << listed(record.problems);
    EXPECT_EQ(found[0]->Level, Severity::Warning);
    EXPECT_EQ(found[0]->Path, given.path);
    EXPECT_EQ(found[0]->Message, given.message);
}

// Names each instance after its case, as
// EachChoice/AlternativesGiven.WarnOnceWhereTheyStand/Planar.
INSTANTIATE_TEST_SUITE_P(EachChoice, AlternativesGiven, ::testing::ValuesIn(givenCases),
                         [](const auto &info) { return std::string(info.param.name); });

// One alternative given, and alternatives that the standard lets a record
// give together, ask for no choice.
TEST(AlternativesGiven, OneGivenOrSeveralAllowedAskForNothing)
{
    // The first text gives only Geographic; the second gives Detailed Description and Overview
    // Description together, which the standard permits.
    const char *texts[] = {
        "Spatial_Reference_Information:\r\n"
        "\tHorizontal_Coordinate_System_Definition:\r\n"
        "\t\tGeographic:\r\n"
        "\t\t\tLatitude_Resolution: 0.0001\r\n",
        "Entity_and_Attribute_Information:\r\n"
        "\tDetailed_Description:\r\n"
        "\t\tEntity_Type:\r\n"
        "\t\t\tEntity_Type_Label: Roads\r\n"
        "\tOverview_Description:\r\n"
        "\t\tEntity_and_Attribute_Overview: Roads of the county.\r\n",
    };
    for (const auto *text : texts) {
        const CheckedRecord record(text);
        EXPECT_TRUE(alternativesGiven(record.problems).empty()) << text << listed(record.problems);
    }
}

// The version is a group without a tag of its own: the check names it by
// the element that holds it, and asks for either version once.
TEST(AlternativesGiven, NeitherVersionAsksForOneOfThem)
{
    const CheckedRecord record("Distribution_Information:\r\n"
                               "\tStandard_Order_Process:\r\n"
                               "\t\tDigital_Form:\r\n"
                               "\t\t\tDigital_Transfer_Information:\r\n"
                               "\t\t\t\tFormat_Name: SDTS\r\n"
                               "\t\t\t\tFormat_Specification: Topological Vector Profile\r\n");
    // Every problem that mentions a version is gathered, so a second message about versions would
    // also make the comparison fail.
    std::vector<std::string> versionProblems;
    for (const auto &problem : record.problems)
        if (problem.Message.find("Version") != std::string::npos)
            versionProblems.push_back(problem.Message);
    // One message at Digital Transfer Information lists both versions as the choices.
    EXPECT_EQ(versionProblems, std::vector<std::string>{
                                   "Digital Transfer Information needs one of: Format Version Number, Format Version Date"})
        << listed(record.problems);
}

// A domain record whose enumerated value and range both stay active, as a
// record that gives both under one heading leaves it.
TEST(AlternativesGiven, ADomainRecordOfTwoKindsWarns)
{
    // The text gives only the enumerated domain; the range is switched on by hand below, as a
    // record that gave both under one heading would leave it.
    CheckedRecord record("Entity_and_Attribute_Information:\r\n"
                         "\tDetailed_Description:\r\n"
                         "\t\tAttribute:\r\n"
                         "\t\t\tAttribute_Label: Width\r\n"
                         "\t\t\tAttribute_Domain_Values:\r\n"
                         "\t\t\t\tEnumerated_Domain:\r\n"
                         "\t\t\t\t\tEnumerated_Domain_Value: 0\r\n");
    TAttributeDomainValuesDlgSection *domain = nullptr;
    // Walks every node and keeps the last domain section it meets; this record holds only one
    // attribute.
    for (const auto *node : record.project.Tree().nodesInOrder())
        if (auto *found = dynamic_cast<TAttributeDomainValuesDlgSection *>(node->Data))
            domain = found;
    ASSERT_NE(domain, nullptr);
    // kind returns the range alternative of this domain record, which is edited directly as a
    // section.
    auto &range = static_cast<TMetaSection &>(domain->kind(DomainKind::Range));
    range.Active = true;
    // Gives the range's first child a value, so that the range holds something.
    static_cast<TMetaItem &>(*range.Children.Items(0)).Value = "1";
    // Recomputes the range's fill state from the value just set before the project is checked
    // again.
    range.UpdateFillState();

    // Checks the edited project anew, since record.problems reflects only the text as it was
    // parsed.
    const auto problems = checkRecord(record.project);
    const auto found = alternativesGiven(problems);
    ASSERT_EQ(found.size(), 1u) << listed(problems);
    // The warning stands at the numbered domain record, not at either of its kinds.
    EXPECT_EQ(found[0]->Path, "Entity and Attribute Information/Detailed Description/Detailed Description 1/"
                              "Attribute/Attribute 1/Attribute Domain Values/Attribute Domain Values 1");
    EXPECT_EQ(found[0]->Message, "Enumerated Domain and Range Domain both hold values; the standard allows one: "
                                 "choose one on the sheet, the other is kept until then");
}

} // namespace
} // namespace tarnwick
