/*
 * Tests the Lineage record lists of sources and process steps: how repeated record tags read into
 * records, how record nodes are named and bound, adding and removing records from the tree, the
 * rule that a list is complete once one record is, what a build writes, and abbreviation lists.
 * elementAt walks model children by index, valueOf reads the item a control name finds, childTexts
 * lists node texts, and sourceBlocks writes a number of source records as text.
 */
#include "DataQualityTestTexts.h"
#include "model/MetaItem.h"
#include "workspace/SectionTreeRules.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// Casts each element on the way to TMetaSection, so all but the last step must be sections; an
// empty path returns element unchanged.
TMetaDObject *elementAt(TMetaDObject *element, const std::vector<int> &path)
{
    for (int index : path)
        element = static_cast<TMetaSection *>(element)->Children.Items(index);
    return element;
}

std::string valueOf(TMetaDObject *section, const std::string &control)
{
    // The found element is cast to TMetaItem with no check, so control must name an item of that
    // section.
    return static_cast<TMetaItem *>(section->FindByName(control))->Value;
}

std::vector<std::string> childTexts(const SectionNode &node)
{
    std::vector<std::string> texts;
    for (int i = 0; i < node.count(); ++i)
        texts.push_back(node.child(i)->Text.str());
    return texts;
}

// sourceBlocks(3) gives the Lineage line and three Source_Information blocks with abbreviations
// S1, S2 and S3; a count of 0 gives the Lineage line alone.
std::vector<std::string> sourceBlocks(int count)
{
    std::vector<std::string> lines{"\tLineage:"};
    for (int i = 1; i <= count; ++i) {
        lines.push_back("\t\tSource_Information:");
        lines.push_back("\t\t\tSource_Citation_Abbreviation: S" + std::to_string(i));
    }
    return lines;
}

// The first Source_Information fills the record that exists before reading, and the second tag
// line adds a new record.
TEST(Lineage, ReadingASecondSourceAddsARecordWithTheNodesOfTheFirst)
{
    ReadDataQuality read(dataQualityText({
        "\tLineage:",
        "\t\tSource_Information:",
        "\t\t\tSource_Scale_Denominator: 24000",
        "\t\t\tSource_Citation_Abbreviation: SHD95",
        "\t\tSource_Information:",
        "\t\t\tSource_Citation:",
        "\t\t\t\tCitation_Information:",
        "\t\t\t\t\tTitle: GPS control survey",
        "\t\t\tSource_Citation_Abbreviation: GPS96",
    }));
    auto &sources = read.sources();
    ASSERT_EQ(sources.Children.Count(), 2);
    auto *first = sources.Children.Items(0);
    auto *second = sources.Children.Items(1);
    EXPECT_EQ(first, sources.FirstRecord);
    EXPECT_EQ(valueOf(first, "EdtSourceScaleDenominator"), "24000");
    EXPECT_EQ(valueOf(first, "EdtSourceCitationAbbreviation"), "SHD95");
    EXPECT_EQ(valueOf(second, "EdtTitle"), "GPS control survey");
    EXPECT_EQ(valueOf(second, "EdtSourceCitationAbbreviation"), "GPS96");

    // The added record gets a node with the same images and part nodes as the first, each bound to
    // the matching element of the new record.
    auto &listNode = read.sourcesNode();
    ASSERT_EQ(childTexts(listNode), (std::vector<std::string>{"Source Information 1", "Source Information 2"}));
    const auto &model = *listNode.child(0);
    const auto &added = *listNode.child(1);
    EXPECT_EQ(added.Data, second);
    EXPECT_EQ(added.ImageIndex, model.ImageIndex);
    // Each part's node is bound to the dialog section the part's sheet edits.
    const std::vector<std::pair<std::string, std::vector<int>>> parts{
        {"Source Citation", {0, 0}},           {"Source Scale Denominator", {1}},
        {"Type of Source Media", {2}},         {"Source Time Period of Content", {3, 0}},
        {"Source Citation Abbreviation", {4}}, {"Source Contribution", {5}},
    };
    // Stops the test when the counts differ, so parts[i] in the loop stays in range.
    ASSERT_EQ(added.count(), static_cast<int>(parts.size()));
    for (int i = 0; i < added.count(); ++i) {
        const auto &[text, path] = parts[static_cast<std::size_t>(i)];
        EXPECT_EQ(added.child(i)->Text, text);
        EXPECT_EQ(added.child(i)->ImageIndex, model.child(i)->ImageIndex) << text;
        EXPECT_EQ(added.child(i)->Data, elementAt(second, path)) << text;
        EXPECT_EQ(model.child(i)->Data, elementAt(first, path)) << text;
    }
}

// Zero blocks still yields one record and one node, since the list starts with one record; three
// blocks yield three in file order.
TEST(Lineage, RecordNodesAreNumberedInFileOrder)
{
    const std::vector<std::pair<int, std::vector<std::string>>> cases{
        {0, {"Source Information 1"}},
        {1, {"Source Information 1"}},
        {3, {"Source Information 1", "Source Information 2", "Source Information 3"}},
    };
    for (const auto &[blocks, texts] : cases) {
        ReadDataQuality read(dataQualityText(sourceBlocks(blocks)));
        EXPECT_EQ(childTexts(read.sourcesNode()), texts) << blocks;
        ASSERT_EQ(read.sources().Children.Count(), static_cast<int>(texts.size())) << blocks;
        // Does not run for 0 blocks; otherwise record i-1 must hold abbreviation Si.
        for (int i = 1; i <= blocks; ++i)
            EXPECT_EQ(valueOf(read.sources().Children.Items(i - 1), "EdtSourceCitationAbbreviation"),
                      "S" + std::to_string(i));
    }
}

// Lowercase record tags open nothing, so each list keeps only its starting record, and the process
// step stays empty.
TEST(Lineage, RecordTagInOtherLetterCaseOpensNoRecord)
{
    ReadDataQuality read(dataQualityText({"\tLineage:", "\t\tsource_information:", "\t\tprocess_step:",
                                          "\t\t\tProcess_Description: Digitized."}));
    EXPECT_EQ(read.sources().Children.Count(), 1);
    EXPECT_EQ(read.processSteps().Children.Count(), 1);
    EXPECT_EQ(read.processSteps().FillState, fsEmpty);
}

// The list node offers Add, the first record node offers only its section menu, and each later
// record node offers Remove.
TEST(Lineage, AddAndRemoveOnTheTreeNumberNewRecordsByTheNodesThere)
{
    ReadDataQuality project("");
    auto &steps = project.processStepsNode();
    auto &list = project.processSteps();
    EXPECT_EQ(popupFor(steps), NodePopup::Add);
    // Marking the first node complete shows that a new node does not copy the overlay: it starts
    // with none and the record dots image.
    steps.child(0)->OverlayIndex = NodeOverlay::Complete;

    addRecord(steps);
    addRecord(steps);
    EXPECT_EQ(childTexts(steps), (std::vector<std::string>{"Process Step 1", "Process Step 2", "Process Step 3"}));
    EXPECT_EQ(list.Children.Count(), 3);
    EXPECT_EQ(steps.child(2)->OverlayIndex, NodeOverlay::None);
    EXPECT_EQ(steps.child(2)->ImageIndex, NodeImage::RecordDots);
    EXPECT_EQ(popupFor(*steps.child(0)), NodePopup::Section);
    EXPECT_EQ(popupFor(*steps.child(1)), NodePopup::Remove);

    auto *third = list.Children.Items(2);
    // Removing the second node removes its record too, so the third record moves to index 1.
    removeRecord(*steps.child(1));
    ASSERT_EQ(list.Children.Count(), 2);
    EXPECT_EQ(list.Children.Items(1), third);

    // The new node is numbered by the count of nodes there: after the removal two nodes remain, so
    // it is named Process Step 3 again and the old Process Step 3 keeps its name.
    addRecord(steps);
    EXPECT_EQ(childTexts(steps), (std::vector<std::string>{"Process Step 1", "Process Step 3", "Process Step 3"}));
    auto *added = list.Children.Items(2);
    EXPECT_EQ(steps.child(2)->Data, added);
    EXPECT_EQ(childTexts(*steps.child(2)), childTexts(*steps.child(0)));
    EXPECT_EQ(steps.child(2)->child(4)->Text, "Process Contact");
    // The Process Contact node is bound to element {4, 0} of the new record, not to the part
    // itself.
    EXPECT_EQ(steps.child(2)->child(4)->Data, elementAt(added, {4, 0}));
}

// Each case joins step blocks under Lineage; one complete step makes the list complete whatever
// the other steps hold.
TEST(Lineage, ListIsCompleteOnceOneRecordIs)
{
    const std::vector<std::string> complete{"\t\tProcess_Step:", "\t\t\tProcess_Description: Digitized.",
                                            "\t\t\tProcess_Date: 19960115"};
    const std::vector<std::string> partial{"\t\tProcess_Step:", "\t\t\tProcess_Description: Adjusted."};
    const std::vector<std::string> empty{"\t\tProcess_Step:"};
    struct Case {
        std::vector<std::vector<std::string>> steps;
        TFillState state;
    };
    const std::vector<Case> cases{
        {{empty}, fsEmpty},
        {{partial, empty}, fsPartial},
        {{complete, empty}, fsComplete},
        {{partial, complete}, fsComplete},
    };
    for (const auto &c : cases) {
        std::vector<std::string> lines{"\tLineage:"};
        for (const auto &step : c.steps)
            lines.insert(lines.end(), step.begin(), step.end());
        ReadDataQuality read(dataQualityText(lines));
        auto &list = read.processSteps();
        EXPECT_EQ(list.FillState, c.state) << lines.size();
        // UpdateFillState returns true only when the list ends complete, and an inactive list
        // returns false.
        EXPECT_EQ(list.UpdateFillState(), c.state == fsComplete);
        list.Active = false;
        EXPECT_FALSE(list.UpdateFillState());
    }
}

// The input already has everything the section needs, so the build of it plus an empty added step
// must equal the input text exactly.
TEST(Lineage, BuildWritesOnlyTheCompleteRecords)
{
    const std::vector<std::string> reports{"\tLogical_Consistency_Report: Checked.", "\tCompleteness_Report: All roads."};
    auto lines = reports;
    lines.insert(lines.end(), {"\tLineage:", "\t\tProcess_Step:", "\t\t\tProcess_Description: Digitized.",
                               "\t\t\tProcess_Date: 19960115"});
    ReadDataQuality read(dataQualityText(lines));
    addRecord(read.processStepsNode());
    // States are recomputed after the tree change so the checks below see the added record.
    read.project.UpdateFillStates();

    EXPECT_EQ(read.processSteps().Children.Count(), 2);
    EXPECT_EQ(read.processSteps().FillState, fsComplete);
    EXPECT_EQ(read.dataQuality().FillState, fsComplete);
    EXPECT_EQ(read.built(), dataQualityText(lines));
}

// Each exact-case abbreviation line adds a record to its list, even after an intervening
// Process_Date line, while the lowercase line is dropped.
TEST(Lineage, AbbreviationListsTakeOneRecordPerLineInFileOrder)
{
    ReadDataQuality read(dataQualityText({
        "\tLineage:",
        "\t\tProcess_Step:",
        "\t\t\tSource_Used_Citation_Abbreviation: SHD95",
        "\t\t\tSource_Used_Citation_Abbreviation: GPS96",
        "\t\t\tsource_used_citation_abbreviation: lost",
        "\t\t\tProcess_Date: 19960115",
        "\t\t\tSource_Used_Citation_Abbreviation: Centerlines",
        "\t\t\tSource_Produced_Citation_Abbreviation: Adjusted",
    }));
    // The first step record, which the reading fills, holds every line here.
    auto *step = read.processSteps().FirstRecord;
    // The list of a part, as its sheet's grid finds it.
    const auto values = [&](int part) {
        std::vector<std::string> found;
        // A part's list is found through its sheet's grid name; the value of each record is its
        // child 0.
        auto &list = static_cast<TMetaSection &>(
            *elementAt(step, {part})->FindByName("ControlGridSourceCitationAbbreviation"));
        for (const auto &record : list.Children)
            found.push_back(static_cast<TMetaItem *>(elementAt(record.get(), {0}))->Value);
        return found;
    };
    EXPECT_EQ(values(1), (std::vector<std::string>{"SHD95", "GPS96", "Centerlines"}));
    EXPECT_EQ(values(3), (std::vector<std::string>{"Adjusted"}));
    EXPECT_EQ(valueOf(step, "EdtProcessDate"), "19960115");
}

} // namespace
} // namespace tarnwick
