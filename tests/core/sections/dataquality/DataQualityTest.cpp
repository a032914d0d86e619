/*
 * Tests the data quality section by reading texts into a fresh project through ReadDataQuality and
 * checking what comes back: the saved and built texts, fill states, the assessment record lists,
 * the tree nodes with their bound sections and standard numbers, and which element each sheet
 * control name finds. Each test builds its own project, so no state passes between tests. nodeAt
 * walks the section tree by a path of child indexes, and casts on model children reach into the
 * element tree.
 */
#include "DataQualityTestTexts.h"
#include "model/MetaItem.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// Follows each index in turn from node to that child. An empty path returns node itself, and {4,
// 0} gives child 4 (Lineage) and then its child 0 (Source Information).
SectionNode &nodeAt(SectionNode &node, const std::vector<int> &path)
{
    auto *found = &node;
    for (int index : path)
        found = found->child(index);
    return *found;
}

// The saved fixture must come back unchanged, and its build must equal the built fixture; both
// files are found next to SectionFixture.h.
TEST(DataQuality, FixtureRoundTripsAndBuildsTheExpectedText)
{
    expectSectionRoundTrip({"dataquality/fixtures/roads.DQ", "dataquality/fixtures/roads.built.DQ", DataQualityIndex});
}

// Even an empty read saves the section and its first child tag, while the build writes nothing
// until the section is complete.
TEST(DataQuality, SavedAtTheMarginAlwaysAndBuiltOnlyWhenComplete)
{
    // An empty string reads no lines, so every field keeps its default and the section stays
    // empty.
    ReadDataQuality empty("");
    EXPECT_THAT(empty.saved(), ::testing::StartsWith("Data_Quality_Information:\r\n\tAttribute_Accuracy:\r\n"));
    EXPECT_EQ(empty.built(), "");

    // The lineage is mandatory: reports alone leave the section partial.
    ReadDataQuality reportsOnly(dataQualityText({"\tLogical_Consistency_Report: Checked.",
                                                 "\tCompleteness_Report: All roads.", "\tCloud_Cover: 10"}));
    EXPECT_EQ(reportsOnly.dataQuality().FillState, fsPartial);
    EXPECT_EQ(reportsOnly.built(), "");
    // The saved text still keeps what a partial section holds; only the build drops it.
    EXPECT_THAT(reportsOnly.saved(), ::testing::EndsWith("\tCloud_Cover: 10\r\n"));
}

// Each case names the parent tag lines, the index path from the data quality section down to the
// assessment list, and the three tags of one record.
TEST(DataQuality, AssessmentRecordsComeBackInFileOrderOnePerTagLine)
{
    struct Case {
        std::vector<std::string> path;
        std::vector<int> listPath;
        std::string record, value, explanation;
    };
    // Written as a file that indents nothing, where each record tag line
    // opens a record.
    const std::vector<Case> cases{
        {{"Attribute_Accuracy:"},
         {AttributeAccuracy, 1},
         "Quantitative_Attribute_Accuracy_Assessment",
         "Attribute_Accuracy_Value",
         "Attribute_Accuracy_Explanation"},
        {{"Positional_Accuracy:", "Horizontal_Positional_Accuracy:"},
         {PositionalAccuracy, 0, 1},
         "Quantitative_Horizontal_Positional_Accuracy_Assessment",
         "Horizontal_Positional_Accuracy_Value",
         "Horizontal_Positional_Accuracy_Explanation"},
        {{"Positional_Accuracy:", "Vertical_Positional_Accuracy:"},
         {PositionalAccuracy, 1, 1},
         "Quantitative_Vertical_Positional_Accuracy_Assessment",
         "Vertical_Positional_Accuracy_Value",
         "Vertical_Positional_Accuracy_Explanation"},
    };
    // With three exact-case record tags, the input holds values 2.4 and RMSE, then only an
    // explanation, then the lowercase tag and value 9; that lowercase tag opens nothing, so the
    // value 9 lands in the third record.
    for (const auto &c : cases) {
        auto lines = c.path;
        lines.insert(lines.end(), {c.record + ":", c.value + ": 2.4", c.explanation + ": RMSE", c.record + ":",
                                   c.explanation + ": Largest deviation", c.record + ":",
                                   "quantitative_attribute_accuracy_assessment:", c.value + ": 9"});
        ReadDataQuality read(dataQualityText(lines));
        TMetaDObject *list = &read.dataQuality();
        // Walks listPath through Children, so for {PositionalAccuracy, 1, 1} it takes
        // Positional_Accuracy, then Vertical_Positional_Accuracy, then its child 1.
        for (int index : c.listPath)
            list = static_cast<TMetaSection *>(list)->Children.Items(index);
        const auto &records = static_cast<TMetaSection *>(list)->Children;
        // ASSERT returns from the whole test, so later cases are not run once one list has the
        // wrong count.
        ASSERT_EQ(records.Count(), 3) << c.record;
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto &record : records) {
            const auto &items = static_cast<TMetaSection &>(*record).Children;
            EXPECT_EQ(record->TagName, c.record);
            // Child 0 of a record is its value item and child 1 its explanation, which the
            // expected pairs below rely on.
            found.emplace_back(static_cast<TMetaItem *>(items.Items(0))->Value,
                               static_cast<TMetaItem *>(items.Items(1))->Value);
        }
        // The record tag in other letter case opens nothing: its value goes to the last record.
        const std::vector<std::pair<std::string, std::string>> expected{
            {"2.4", "RMSE"}, {"", "Largest deviation"}, {"9", ""}};
        EXPECT_EQ(found, expected) << c.record;
        // Each record here lacks a value or an explanation except the first, and the list is still
        // expected to be partial.
        EXPECT_EQ(list->FillState, fsPartial) << c.record;
    }
}

// A report alone completes Attribute_Accuracy even though its assessment list (child 1) stays
// empty.
TEST(DataQuality, ReportCompletesItsSectionWithoutAssessments)
{
    ReadDataQuality read(dataQualityText({"\tAttribute_Accuracy:", "\t\tAttribute_Accuracy_Report: Checked."}));
    auto &attributeAccuracy = read.child(AttributeAccuracy);
    EXPECT_EQ(attributeAccuracy.Children.Items(1)->FillState, fsEmpty);
    EXPECT_EQ(attributeAccuracy.FillState, fsComplete);
}

// Each case gives the index path below the data quality node, the node text, the form class (empty
// when the section is not a dialog section) and the standard number with its spaces.
TEST(DataQuality, TreeNodesAreBoundToTheirSheetsAndStandardNumbers)
{
    struct Case {
        std::vector<int> path;
        std::string text, formClass, standardNumber;
    };
    const std::vector<Case> cases{
        {{}, "Data Quality", "", "Data Quality Information --"},
        {{0}, "Attribute Accuracy", "TFrmAttributeAccuracy", " 2.1 "},
        {{1}, "Logical Consistency Report", "TFrmLogicalConsistencyReport", " 2.2 "},
        {{2}, "Completeness Report", "TFrmCompletenessReport", " 2.3 "},
        {{3}, "Positional Accuracy", "", " 2.4 "},
        {{3, 0}, "Horizontal Positional Accuracy", "TFrmHorizontalPositionalAccuracy", " 2.4.1 "},
        {{3, 1}, "Vertical Positional Accuracy", "TFrmVerticalPositionalAccuracy", " 2.4.2 "},
        {{4}, "Lineage", "", " 2.5 "},
        {{4, 0}, "Source Information", "", " 2.5.1 "},
        {{4, 0, 0}, "Source Information 1", "", " 2.5.1 "},
        {{4, 0, 0, 0}, "Source Citation", "TFrmIDCitation", " 2.5.1.1 "},
        {{4, 0, 0, 1}, "Source Scale Denominator", "TFrmSourceScaleDenominator", " 2.5.1.2 "},
        {{4, 0, 0, 2}, "Type of Source Media", "TFrmTypeSourceMedia", " 2.5.1.3 "},
        {{4, 0, 0, 3}, "Source Time Period of Content", "TFrmTimePeriod", " 2.5.1.4 "},
        {{4, 0, 0, 4}, "Source Citation Abbreviation", "TFrmSourceCitationAbbreviation", " 2.5.1.5 "},
        {{4, 0, 0, 5}, "Source Contribution", "TFrmSourceContribution", " 2.5.1.6 "},
        {{4, 1}, "Process Step", "", " 2.5.2 "},
        {{4, 1, 0}, "Process Step 1", "", " 2.5.2 "},
        {{4, 1, 0, 0}, "Process Description", "TFrmProcessDescription", " 2.5.2.1 "},
        {{4, 1, 0, 1}, "Source Used Citation Abbreviation", "TFrmSourceUsedCitationAbbreviation", " 2.5.2.2 "},
        {{4, 1, 0, 2}, "Process Date", "TFrmProcessDateTime", " 2.5.2.3 "},
        {{4, 1, 0, 3}, "Source Produced Citation Abbreviation", "TFrmSourceProducedCitationAbbreviation",
         " 2.5.2.5 "},
        {{4, 1, 0, 4}, "Process Contact", "TFrmPtContact", " 2.5.2.6 "},
        {{5}, "Cloud Cover", "TFrmCloudCover", " 2.6 "},
    };
    ReadDataQuality project("");
    auto &top = project.topNode(DataQualityIndex);
    // Six top children, one for each value of DataQualityChild.
    EXPECT_EQ(top.count(), 6);
    for (const auto &c : cases) {
        auto &node = nodeAt(top, c.path);
        EXPECT_EQ(node.Text, c.text);
        // Every listed node must carry a TMetaSection; ASSERT stops the test at the first node
        // that does not.
        auto *section = dynamic_cast<TMetaSection *>(node.Data);
        ASSERT_NE(section, nullptr) << c.text;
        EXPECT_EQ(section->StandardNumber, c.standardNumber) << c.text;
        auto *dialog = dynamic_cast<TMetaDlgSection *>(section);
        // A section that is not a dialog section is compared as an empty form class.
        EXPECT_EQ(dialog ? dialog->FormClass : "", c.formClass) << c.text;
    }
    // The record lists point back to their own tree nodes, which adding and removing records on
    // the tree depends on.
    EXPECT_EQ(project.sources().TreeNode, &nodeAt(top, {4, 0}));
    EXPECT_EQ(project.processSteps().TreeNode, &nodeAt(top, {4, 1}));
}

// One control name, MemAttributeAccuracyReport, finds a different tag in each of three sections,
// so FindByName must search only the section it is called on.
TEST(DataQuality, SheetControlsFindTheElementsOfTheirOwnSection)
{
    struct Case {
        std::vector<int> path;
        std::string control, tag;
    };
    const std::vector<Case> cases{
        {{0}, "MemAttributeAccuracyReport", "Attribute_Accuracy_Report"},
        {{3, 0}, "MemAttributeAccuracyReport", "Horizontal_Positional_Accuracy_Report"},
        {{3, 1}, "MemAttributeAccuracyReport", "Vertical_Positional_Accuracy_Report"},
        {{1}, "MemLogicalConsistencyReport", "Logical_Consistency_Report"},
        {{2}, "MemCompletenessReport", "Completeness_Report"},
        {{5}, "EdtCloudCover", "Cloud_Cover"},
        {{4, 0, 0, 1}, "EdtSourceScaleDenominator", "Source_Scale_Denominator"},
        {{4, 0, 0, 2}, "EdtTypeSourceMedia", "Type_of_Source_Media"},
        {{4, 0, 0, 3}, "EdtCurrentness", "Source_Currentness_Reference"},
        {{4, 0, 0, 4}, "EdtSourceCitationAbbreviation", "Source_Citation_Abbreviation"},
        {{4, 0, 0, 5}, "MemSourceContribution", "Source_Contribution"},
        {{4, 1, 0, 0}, "MemProcessDescription", "Process_Description"},
        {{4, 1, 0, 2}, "EdtProcessDate", "Process_Date"},
        {{4, 1, 0, 2}, "EdtProcessTime", "Process_Time"},
    };
    ReadDataQuality project("");
    for (const auto &c : cases) {
        auto *element = nodeAt(project.topNode(DataQualityIndex), c.path).Data->FindByName(c.control);
        ASSERT_NE(element, nullptr) << c.control;
        EXPECT_EQ(element->TagName, c.tag) << c.control;
    }
    // Each of the three accuracy sheets finds its assessment grid as a TMetaDynamicSection.
    for (const auto &path : {std::vector<int>{0}, {3, 0}, {3, 1}}) {
        auto *grid = nodeAt(project.topNode(DataQualityIndex), path).Data->FindByName("ControlGridAssesmentRecords");
        EXPECT_NE(dynamic_cast<TMetaDynamicSection *>(grid), nullptr);
    }
}

} // namespace
} // namespace tarnwick
