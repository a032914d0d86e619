/*
 * Checks that the entity and attribute section reads text into its tree of records and writes it
 * back. The fixture must round-trip through the project writer, while the metadata writer keeps
 * only complete parts. Headings, repeated kinds and long lists decide how many records are made
 * and what tree nodes they get. Each test builds an EntityProject from text and compares record
 * counts, item values, node captions from childTexts and written text; keepFirstOnly derives other
 * input from the fixture by removing repeated lines.
 */
#include "EntityAndAttributeFixture.h"
#include "EntityTestProject.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// Removes every line equal to `line` after its first occurrence.
std::string keepFirstOnly(std::string text, const std::string &line)
{
    const auto first = text.find(line);
    // The search for repeats starts one past the first match, so the first occurrence stays. After
    // an erase the search resumes at the same position, because the text after it has moved up.
    // For example, with "\tDetailed_Description:\r\n" the second heading goes, and the Bridges
    // entity type falls under the first heading.
    for (auto next = text.find(line, first + 1); next != std::string::npos; next = text.find(line, next))
        text.erase(next, line.size());
    return text;
}

TEST(EntityAndAttributeText, FixtureWritesBackUnchangedAndBuildsWhatIsComplete)
{
    EntityProject opened(entityProjectText());
    // The fixture as read counts as complete. The project writer must give it back byte for byte,
    // and the metadata writer must drop exactly the ProjectOnly lines.
    EXPECT_EQ(opened.section().FillState, fsComplete);
    EXPECT_EQ(opened.projectText(), entityProjectText());
    EXPECT_EQ(opened.metadataText(), entityMetadataText());

    EntityProject again(opened.projectText());
    EXPECT_EQ(again.projectText(), entityProjectText());

    // Reading the metadata text, which lacks the empty headers and the CONDITION attribute, must
    // still rebuild the same metadata output.
    EntityProject built(entityMetadataText());
    EXPECT_EQ(built.metadataText(), entityMetadataText());
}

TEST(EntityAndAttributeText, FixtureReadsIntoItsRecords)
{
    EntityProject opened(entityProjectText());
    // Roads holds SURFACE and LANES, and Bridges holds COUNTY, REMARKS and the unfinished
    // CONDITION. The three domain headings of SURFACE give three records.
    ASSERT_EQ(opened.detailedDescriptions().Children.Count(), 2);
    EXPECT_EQ(opened.detailedDescription(0).attributes().Children.Count(), 2);
    EXPECT_EQ(opened.detailedDescription(1).attributes().Children.Count(), 3);
    EXPECT_EQ(opened.attribute(0, 0).domainValues().Children.Count(), 3);
    EXPECT_EQ(opened.overviews().Children.Count(), 1);

    auto &lanes = opened.attribute(0, 1);
    auto *definition = dynamic_cast<TMetaMemoItem *>(lanes.FindByName("MemAttributeDefinition"));
    ASSERT_TRUE(definition);
    // The definition's two continuation lines are kept as separate memo lines, without their
    // indent.
    EXPECT_EQ(definition->Lines, (std::vector<std::string>{"Number of traffic lanes,", "both directions together."}));
    auto &dates = static_cast<TMetaSection &>(*lanes.FindByName("CtrlGridDateofAttributeValues"));
    // Beginning, ending and a second beginning give two date rows, the second without an ending.
    EXPECT_EQ(dates.Children.Count(), 2);

    // Records read after the first get nodes as Add gives them.
    auto &bridges = opened.node({"Detailed Description", "Detailed Description 2"});
    EXPECT_EQ(childTexts(bridges), (std::vector<std::string>{"Entity Type", "Attribute"}));
    EXPECT_EQ(childTexts(*bridges.child(1)), (std::vector<std::string>{"Attribute 1", "Attribute 2", "Attribute 3"}));
    // The node of the third attribute points through Data at the attribute record itself.
    EXPECT_EQ(bridges.child(1)->child(2)->Data, &opened.attribute(1, 2));
    // Child 6 of an attribute node is captioned as the date grid, both for records read after the
    // first and for the first ones.
    EXPECT_EQ(bridges.child(1)->child(0)->child(6)->Text, "Date of Attribute Values");
    auto &roads = opened.node({"Detailed Description", "Detailed Description 1", "Attribute"});
    EXPECT_EQ(roads.child(0)->child(6)->Text, "Date of Attribute Values");
    EXPECT_EQ(roads.child(1)->child(6)->Text, "Date of Attribute Values");
    EXPECT_EQ(childTexts(*roads.child(0)->child(3)), (std::vector<std::string>{"Attribute Domain Values 1",
                                                                              "Attribute Domain Values 2",
                                                                              "Attribute Domain Values 3"}));

    // The unfinished attribute does not hold its entity type back.
    EXPECT_EQ(opened.attribute(1, 2).FillState, fsPartial);
    EXPECT_EQ(opened.detailedDescription(1).FillState, fsComplete);
}

// A heading bounds its record: a second entity type or overview under one
// heading stays in that record as kept content, written back where it
// stood, and never starts a record of its own.
TEST(EntityAndAttributeText, ASecondRecordUnderOneHeadingStaysInThatRecord)
{
    // Removing the second depth 1 heading puts the Bridges entity type under the Roads heading.
    const auto oneHeading = keepFirstOnly(entityProjectText(), "\tDetailed_Description:\r\n");
    // If the removal changed nothing, the test would not exercise a second record under one
    // heading.
    ASSERT_NE(oneHeading, entityProjectText());
    const auto overviews = indented({{0, "Entity_and_Attribute_Information:"},
                                     {1, "Overview_Description:"},
                                     {2, "Entity_and_Attribute_Overview: Roads"},
                                     {2, "Entity_and_Attribute_Detail_Citation: Road inventory"},
                                     {2, "Entity_and_Attribute_Overview: Bridges"},
                                     {2, "Entity_and_Attribute_Detail_Citation: Bridge reports"}});
    for (const auto &text : {oneHeading, overviews}) {
        EntityProject opened(text);
        EXPECT_EQ(opened.detailedDescriptions().Children.Count(), 1);
        EXPECT_EQ(opened.overviews().Children.Count(), 1);
        // The extra content is held as unknown lines rather than dropped.
        EXPECT_GT(unknownLineCount(opened.section()), 0u);
        const auto saved = opened.projectText();
        EXPECT_EQ(EntityProject(saved).projectText(), saved);
        for (const auto &line : {"Entity_Type_Label: Bridges", "Entity_and_Attribute_Overview: Bridges"}) {
            // Only lines that appear in the input are looked for, because the two texts hold
            // different records.
            if (text.find(line) != std::string::npos)
                EXPECT_NE(saved.find(line), std::string::npos) << line;
        }
    }
}

TEST(EntityAndAttributeText, AHeadingKeepsTheCitationsOfAnOverviewWithoutTextApart)
{
    const auto overviews = indented({{1, "Overview_Description:"},
                                     {2, "Entity_and_Attribute_Overview: Roads"},
                                     {2, "Entity_and_Attribute_Detail_Citation: Road inventory"},
                                     {1, "Overview_Description:"},
                                     {2, "Entity_and_Attribute_Detail_Citation: Bridge reports"}});
    EntityProject opened(indentedLine(0, "Entity_and_Attribute_Information:") + overviews);
    // Each Overview_Description heading starts a record, even one whose only line is a citation.
    ASSERT_EQ(opened.overviews().Children.Count(), 2);
    // The output ends with the overviews exactly as read, headings included.
    EXPECT_TRUE(opened.projectText().ends_with(overviews)) << opened.projectText();
    // Citations without overview text make no complete overview.
    EXPECT_EQ(opened.overviews().Children.Items(1)->FillState, fsPartial);
}

TEST(EntityAndAttributeText, NewSectionWritesItsSkeletonAndReadsItBackWithoutNewRecords)
{
    EntityProject fresh;
    const auto skeleton = indented({{0, "Entity_and_Attribute_Information:"},
                                    {1, "Detailed_Description:"},
                                    {2, "Entity_Type:"},
                                    {2, "Attribute:"},
                                    {3, "Attribute_Domain_Values:"},
                                    {3, "Attribute_Value_Accuracy_Information:"},
                                    {1, "Overview_Description:"}});
    // A new section writes one empty record of each kind, plus the attribute's domain and accuracy
    // headings.
    EXPECT_EQ(fresh.projectText(), skeleton);
    EXPECT_EQ(fresh.section().FillState, fsEmpty);
    // With nothing complete, the metadata writer writes nothing at all, not even the section
    // heading.
    EXPECT_EQ(fresh.metadataText(), "");

    EntityProject reopened(skeleton);
    EXPECT_EQ(reopened.projectText(), skeleton);
    // Reading the skeleton fills the records a new section already has instead of adding more.
    EXPECT_EQ(reopened.detailedDescriptions().Children.Count(), 1);
    EXPECT_EQ(reopened.attribute(0, 0).domainValues().Children.Count(), 1);
    EXPECT_EQ(reopened.overviews().Children.Count(), 1);
}

TEST(EntityAndAttributeText, RepeatedEntityTypesAndAttributesStartRecords)
{
    // There is no Detailed_Description heading. Each Entity_Type line starts a description record,
    // and each Attribute line starts an attribute of the current description.
    const auto text = indented({{0, "Entity_and_Attribute_Information:"},
                                {2, "Entity_Type:"},
                                {3, "Entity_Type_Label: Roads"},
                                {2, "Attribute:"},
                                {3, "Attribute_Label: A"},
                                {2, "Attribute:"},
                                {3, "Attribute_Label: B"},
                                {2, "Attribute:"},
                                {3, "Attribute_Label: C"},
                                {2, "Entity_Type:"},
                                {3, "Entity_Type_Label: Bridges"}});
    EntityProject opened(text);
    ASSERT_EQ(opened.detailedDescriptions().Children.Count(), 2);
    EXPECT_EQ(opened.detailedDescription(0).attributes().Children.Count(), 3);
    EXPECT_EQ(static_cast<TMetaItem *>(opened.attribute(0, 2).FindByName("EdtAttributeLabel"))->Value, "C");
    EXPECT_EQ(static_cast<TMetaItem *>(opened.detailedDescription(1).FindByName("EdtEntityTypeLabel"))->Value,
              "Bridges");
    // Description nodes are numbered from 1 in reading order.
    EXPECT_EQ(childTexts(opened.node({"Detailed Description"})),
              (std::vector<std::string>{"Detailed Description 1", "Detailed Description 2"}));
}

TEST(EntityAndAttributeText, LongAttributeListsReadIntoNumberedRecords)
{
    // 400 attributes with 6 domain records each make 2400 domain records, so reading and node
    // numbering are exercised at that size.
    constexpr int attributeCount = 400;
    constexpr int valueCount = 6;
    std::string text = indented({{0, "Entity_and_Attribute_Information:"},
                                 {1, "Detailed_Description:"},
                                 {2, "Entity_Type:"},
                                 {3, "Entity_Type_Label: Parcels"}});
    for (int attribute = 1; attribute <= attributeCount; ++attribute) {
        text += indentedLine(2, "Attribute:") + indentedLine(3, "Attribute_Label: A" + std::to_string(attribute));
        for (int value = 1; value <= valueCount; ++value) {
            text += indentedLine(3, "Attribute_Domain_Values:") + indentedLine(4, "Enumerated_Domain:")
                + indentedLine(5, "Enumerated_Domain_Value: " + std::to_string(value));
        }
        text += indentedLine(3, "Attribute_Value_Accuracy_Information:");
    }
    text += indentedLine(1, "Overview_Description:");

    EntityProject opened(text);
    auto &attributes = opened.detailedDescription(0).attributes();
    ASSERT_EQ(attributes.Children.Count(), attributeCount);
    EXPECT_EQ(attributes.TreeNode->count(), attributeCount);
    // The last of the 400 attribute nodes is captioned Attribute 400.
    EXPECT_EQ(attributes.TreeNode->child(attributeCount - 1)->Text, "Attribute " + std::to_string(attributeCount));
    auto &lastDomains = opened.attribute(0, attributeCount - 1).domainValues();
    EXPECT_EQ(lastDomains.Children.Count(), valueCount);
    // The last attribute's 6 domain nodes run up to Attribute Domain Values 6.
    EXPECT_EQ(lastDomains.TreeNode->child(valueCount - 1)->Text,
              "Attribute Domain Values " + std::to_string(valueCount));
    // The long text must be written back unchanged.
    EXPECT_EQ(opened.projectText(), text);
}

} // namespace
} // namespace tarnwick
