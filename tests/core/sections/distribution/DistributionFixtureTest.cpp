/*
 * Checks the shared fixture texts against a freshly read DistributionProject: the project text
 * must write back unchanged, build to the expected build text, and give complete fill states,
 * chosen alternatives and sheet bindings. Each test builds its own project through the support
 * constructor, which reads the text, updates fill states and restores alternatives in that order.
 * Results are inspected either as written text from sectionText or by walking nodes through their
 * display texts.
 */
#include "DistributionFixture.h"
#include "DistributionTestSupport.h"

namespace tarnwick {
namespace {

using namespace testing;

TEST(DistributionFixture, ProjectTextIsAFixedPointAndBuildsAsExpected)
{
    DistributionProject p(distributionProjectText);
    // Writing the project form with WriteProject must give back the exact input, so reading loses
    // and reorders nothing.
    EXPECT_EQ(p.sectionText(false), distributionProjectText);
    EXPECT_EQ(p.sectionText(true), distributionBuildText);

    // ASSERT, because record(1) below indexes the list's children without a bounds check.
    ASSERT_EQ(p.list().Children.Count(), 2);
    EXPECT_EQ(p.list().FillState, fsComplete);
    EXPECT_EQ(p.record(0).FillState, fsComplete);
    EXPECT_EQ(p.record(1).FillState, fsComplete);
    EXPECT_EQ(p.listNode().OverlayIndex, NodeOverlay::Complete);
}

TEST(DistributionFixture, AnEmptyRecordIsSavedButNotBuilt)
{
    DistributionProject p(distributionProjectText);
    addRecord(p.listNode());
    // Fill states are computed only in the constructor, so after adding a record they must be
    // updated again before they are checked.
    p.project.UpdateFillStates();
    EXPECT_EQ(p.list().FillState, fsComplete);
    EXPECT_EQ(p.record(2).FillState, fsEmpty);
    // The empty record leaves the build text unchanged, and the list still counts as complete.
    EXPECT_EQ(p.sectionText(true), distributionBuildText);
    const auto saved = p.sectionText(false);
    // The empty record is written as a heading plus a bare Distributor line, starting exactly
    // where the original text ends. So the last match of that pair sits at offset size() of the
    // original text.
    EXPECT_EQ(saved.rfind("Distribution_Information:\r\n\tDistributor:\r\n"),
              std::string(distributionProjectText).size());
}

TEST(DistributionFixture, BuiltTextReadsBackToTheSameBuild)
{
    DistributionProject p(distributionBuildText);
    EXPECT_EQ(p.sectionText(true), distributionBuildText);
}

// The standard's tools and this program write one heading per distributor;
// files with all distributors under one heading read the same.
TEST(DistributionFixture, OneHeadingForAllDistributorsReadsTheSame)
{
    std::string oneHeading = distributionProjectText;
    const std::string heading = "Distribution_Information:\r\n";
    // Searching from heading.size() skips the first heading at offset 0 and finds the second
    // record's heading.
    const auto second = oneHeading.find(heading, heading.size());
    ASSERT_NE(second, std::string::npos);
    oneHeading.erase(second, heading.size());

    DistributionProject p(oneHeading);
    // Writing puts one heading before each record again, so the output matches the original
    // two-heading text.
    EXPECT_EQ(p.sectionText(false), distributionProjectText);
}

TEST(DistributionFixture, ReadRecordsShowTheirChosenAlternatives)
{
    DistributionProject p(distributionProjectText);
    auto &secondProcess = p.node({"Distribution Information 2", "Standard Order Process", "Standard Order Process 1"});
    // In the second record, child 0 is Non Digital Form and child 1 is Digital Form; the read data
    // selects the digital form.
    EXPECT_EQ(secondProcess.child(0)->StateIndex, NodeState::Unchosen);
    EXPECT_EQ(secondProcess.child(1)->StateIndex, NodeState::Chosen);
    auto &options = p.node({"Distribution Information 2", "Standard Order Process", "Standard Order Process 1",
                            "Digital Form", "Digital Form 1", "Digital Transfer Option"});
    ASSERT_EQ(options.count(), 2);
    EXPECT_EQ(options.child(1)->Text, "Digital Transfer Option 2");
    // The first option chooses Online Option (child 0), while the second chooses Offline Option
    // (child 1) and leaves its Online Option inactive.
    EXPECT_EQ(options.child(0)->child(0)->StateIndex, NodeState::Chosen);
    EXPECT_EQ(options.child(1)->child(1)->StateIndex, NodeState::Chosen);
    EXPECT_FALSE(options.child(1)->child(0)->Data->Active);
    // The second option was added while reading: its nodes read as the first option's.
    EXPECT_EQ(options.child(1)->child(0)->child(2)->Text, options.child(0)->child(0)->child(2)->Text);
    EXPECT_EQ(p.node({"Distribution Information 2"}).child(2)->Text, "Distribution Liability");
}

TEST(DistributionFixture, NodesOpenTheSheetsOfTheirElements)
{
    using Path = std::vector<std::string_view>;
    const Path record{"Distribution Information 1"};
    // Takes the path by value, so each call returns an extended copy and leaves record and process
    // unchanged.
    const auto below = [](Path path, std::string_view text) {
        path.push_back(text);
        return path;
    };
    const Path process = below(below(record, "Standard Order Process"), "Standard Order Process 1");
    // Each case pairs a node path with its expected form class and a standard number padded with
    // spaces.
    const std::vector<std::tuple<Path, std::string_view, std::string_view>> cases{
        {below(record, "Distributor"), "TFrmPtContact", " 6.1 "},
        {below(record, "Resource Description"), "TFrmResourceDescription", " 6.2 "},
        {below(record, "Distribution Liability"), "TFrmDistributionLiability", " 6.3 "},
        {below(process, "Non Digital Form"), "TFrmNonDigitalForm", " 6.4.1 "},
        {below(process, "Fees"), "TFrmFees", " 6.4.3 "},
        {below(process, "Ordering Instructions"), "TFrmOrderingInstructions", " 6.4.4 "},
        {below(process, "Turnaround"), "TFrmTurnaround", " 6.4.5 "},
        {below(record, "Custom Order Process"), "TFrmCustomOrderProcess", " 6.5 "},
        {below(record, "Technical Prerequisites"), "TFrmTechnicalPrerequisites", " 6.6 "},
        {below(record, "Available Time Period"), "TFrmDistributionTimePer", " 6.7 "},
    };
    // No text is read, so only the designed first record exists.
    DistributionProject p;
    for (const auto &[path, formClass, standardNumber] : cases) {
        // dynamic_cast gives null when the node's data is not a dialog section. The failure
        // message then names the last path text.
        auto *sheet = dynamic_cast<TMetaDlgSection *>(p.node(path).Data);
        ASSERT_NE(sheet, nullptr) << path.back();
        EXPECT_EQ(sheet->FormClass, formClass);
        EXPECT_EQ(sheet->StandardNumber, standardNumber);
    }
}

} // namespace
} // namespace tarnwick
