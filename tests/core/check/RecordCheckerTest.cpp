/*
 * Tests checkRecord end to end on texts read into a Project. The complete fixture yields nothing,
 * each failing rule case yields exactly its expected problem, valid variants and empty optional
 * parts yield nothing, and problems follow tree order. A dropped mandatory section is reported at
 * its top, and checking changes neither the stored text nor the overlays. Every test builds a
 * CheckedRecord, so reading always precedes checking.
 */
#include "CheckFixture.h"
#include "FailingRuleCases.h"
#include "model/MetaTextWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

namespace tarnwick {
namespace {

using testing::CheckedRecord;
using testing::failingCases;
using testing::RuleCase;
using testing::completeRecordWith;
using testing::listed;
using testing::readCheckFixture;

TEST(RecordChecker, ACompleteRecordReportsNothing)
{
    const CheckedRecord record(readCheckFixture("complete.met"));
    EXPECT_TRUE(record.problems.empty()) << listed(record.problems);
}

// Carries RuleCase as the parameter type for TEST_P and holds nothing else.
class FailingRule : public ::testing::TestWithParam<RuleCase> {};

TEST_P(FailingRule, LeadsToTheElementToFix)
{
    const auto &rule = GetParam();
    const CheckedRecord record(completeRecordWith(rule.line, rule.replacement));
    // Asserted so that front() below has a problem to read; more than one would mean the edit
    // broke another rule too.
    ASSERT_EQ(record.problems.size(), 1u) << listed(record.problems);
    const auto &problem = record.problems.front();
    EXPECT_EQ(problem.Path, rule.path);
    EXPECT_EQ(problem.Number, rule.number);
    EXPECT_EQ(problem.Level, rule.level);
    EXPECT_EQ(problem.Message, rule.message);
}

INSTANTIATE_TEST_SUITE_P(EachRule, FailingRule, ::testing::ValuesIn(failingCases),
                         [](const auto &info) {
                             std::string name = info.param.rule;
                             // gtest names allow only letters, digits and underscores, so "day of
                             // the month" becomes day_of_the_month; the cast keeps isalnum defined
                             // for negative char values.
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                             return name;
                         });

// The same places with values that keep the rules.
TEST(RecordChecker, ValuesThatKeepTheRulesPass)
{
    // 20000229 passes because 2000 is a leap year, 0800-0500 shows that a time with an offset is
    // accepted, and "in work" passes although the list spells "In work", so the closed-list
    // comparison accepts a different case.
    const std::pair<std::string, std::string> passingCases[] = {
        {"Publication_Date: 19970300", "Publication_Date: Unpublished material"},
        {"Publication_Date: 19970300", "Publication_Date: 2000"},
        {"Metadata_Date: 19970402", "Metadata_Date: 20000229"},
        {"Beginning_Date: 19950101", "Beginning_Date: Unknown"},
        {"Beginning_Time: 08000000Z", "Beginning_Time: 0800-0500"},
        {"North_Bounding_Coordinate: +46.000000", "North_Bounding_Coordinate: 45.5"},
        {"West_Bounding_Coordinate: -122.250000", "West_Bounding_Coordinate: -121.5"},
        {"Latitude_Resolution: 0.0001", "Latitude_Resolution: 1e-6"},
        {"Source_Scale_Denominator: 24000", "Source_Scale_Denominator: 2"},
        {"Progress: Complete", "Progress: in work"},
        // Optional elements left empty ask for nothing.
        {"\t\tSupplemental_Information: See the atlas.\r\n", ""},
        {"\tBrowse_Graphic:\r\n\t\tBrowse_Graphic_File_Name: tarn.gif\r\n\t\tBrowse_Graphic_File_Description: "
         "Overview map\r\n\t\tBrowse_Graphic_File_Type: GIF\r\n",
         ""},
        {"\t\t\t\t\tPublication_Time: Unknown\r\n", ""},
    };
    for (const auto &[line, replacement] : passingCases) {
        const CheckedRecord record(completeRecordWith(line, replacement));
        EXPECT_TRUE(record.problems.empty()) << replacement << "\n" << listed(record.problems);
    }
}

TEST(RecordChecker, EmptyOptionalSectionsAskForNothing)
{
    // A record of the two mandatory sections only: the others are empty and may stay so.
    auto text = readCheckFixture("complete.met");
    const auto dataQuality = text.find("Data_Quality_Information:");
    // Erases from Data_Quality_Information up to Metadata_Reference_Information, keeping
    // Identification before it and Metadata Reference after it; both tags must occur, in that
    // order.
    text.erase(dataQuality, text.find("Metadata_Reference_Information:") - dataQuality);
    const CheckedRecord record(text);
    EXPECT_TRUE(record.problems.empty()) << listed(record.problems);
}

TEST(RecordChecker, ProblemsComeInTheOrderOfTheTree)
{
    // The expected order is that of the tree, with errors and warnings mixed, so sorting by
    // severity would fail.
    const CheckedRecord record(readCheckFixture("tarn-basin-problems.met"));
    std::vector<std::string> places;
    for (const auto &problem : record.problems)
        places.push_back(std::string(severityName(problem.Level)) + " " + problem.Path);
    EXPECT_EQ(places, (std::vector<std::string>{
                          "error Identification/Citation/Publication Date",
                          "error Identification/Citation/Series Information/Issue Identification",
                          "warning Identification/Status/Progress",
                          "error Identification/Spatial Domain/Bounding Coordinates/North Bounding Coordinate",
                          "error Data Quality/Lineage/Source Information/Source Information 1/Source Scale Denominator",
                          // Citation abbreviations that name no source of the lineage.
                          "error Data Quality/Lineage/Process Step/Process Step 1/Source Produced Citation Abbreviation",
                          "error Data Quality/Lineage/Process Step/Process Step 2/Source Used Citation Abbreviation",
                          "error Data Quality/Lineage/Process Step/Process Step 2/Source Produced Citation Abbreviation",
                          "error Spatial Reference/Horizontal Coordinate System Definition/Geographic/Latitude Resolution",
                      }));
}

TEST(RecordChecker, AMandatorySectionLeftOutIsMissing)
{
    auto text = readCheckFixture("complete.met");
    // Cuts from the tag to the end of the text, so Metadata Reference and everything after it go.
    text.erase(text.find("Metadata_Reference_Information:"));
    const CheckedRecord record(text);
    ASSERT_EQ(record.problems.size(), 1u) << listed(record.problems);
    EXPECT_EQ(record.problems[0].Path, "Metadata Reference");
    EXPECT_EQ(record.problems[0].Number, "7");
    EXPECT_EQ(record.problems[0].Tag, "Metadata_Reference_Information");
    EXPECT_EQ(record.problems[0].Message, "Metadata Reference Information is missing; the standard requires it");
    // The one-element path of a top section, the same form the agreement test builds from the
    // tree.
    EXPECT_EQ(record.problems[0].NodePath, std::vector<std::string>{"Metadata Reference"});
}

// Overlays in tree order, so two snapshots compare node by node.
std::vector<int> overlaysOf(Project &project)
{
    std::vector<int> overlays;
    for (const auto *node : project.Tree().nodesInOrder())
        overlays.push_back(node->OverlayIndex);
    return overlays;
}

TEST(RecordChecker, StoredValuesAreKeptAndNothingChanges)
{
    CheckedRecord record(completeRecordWith("Progress: Complete", "Progress: Finished"));
    StringTextWriter before;
    record.project.writeProject(before);
    const auto overlaysBefore = overlaysOf(record.project);

    // The constructor already checked once; this second call must leave the written text,
    // including the invalid "Finished", and every overlay as they were.
    EXPECT_FALSE(checkRecord(record.project).empty());

    StringTextWriter after;
    record.project.writeProject(after);
    EXPECT_EQ(after.text(), before.text());
    EXPECT_NE(after.text().find("Progress: Finished"), std::string::npos);
    EXPECT_EQ(overlaysOf(record.project), overlaysBefore);
}

} // namespace
} // namespace tarnwick
