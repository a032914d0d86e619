/*
 * Reads metadata text into a DistributionProject and checks where each read value lands: in which
 * record and control, which list records are filled or added, and which alternatives end up chosen
 * and active. itemValue and child reach into sections by control name or by a path of child
 * indexes. Parameterised and table-driven cases repeat the same checks over texts that differ only
 * in heading layout, line order or letter case. The format version cases also write the project
 * and read it back, to check which version survives.
 */
#include "DistributionTestSupport.h"

namespace tarnwick {
namespace {

using namespace testing;

std::string itemValue(TMetaSection &section, std::string_view controlName)
{
    auto *item = dynamic_cast<TMetaItem *>(section.FindByName(controlName));
    if (!item)
        return "<none>";
    if (auto *memo = dynamic_cast<TMetaMemoItem *>(item)) {
        std::string text;
        for (const auto &line : memo->Lines)
            text += (text.empty() ? "" : "|") + line;
        return text;
    }
    return item->Value;
}

// Follows Children.Items one index per level, casting each step to TMetaSection without checks.
// For example, {0, 1} takes the first child and then that child's second child.
TMetaSection &child(TMetaDObject &section, std::initializer_list<int> path)
{
    auto *element = &section;
    for (int index : path)
        element = static_cast<TMetaSection &>(*element).Children.Items(index);
    return static_cast<TMetaSection &>(*element);
}

// Starts without a heading, so appending it directly to firstDistributor gives the one-heading
// form, and putting a heading in between gives one heading per record.
const std::string secondDistributor = crlf({
    "\tDistributor:",
    "\tResource_Description: Second",
    "\tStandard_Order_Process:",
    "\t\tDigital_Form:",
    "\t\t\tDigital_Transfer_Information:",
    "\t\t\t\tFormat_Name: DLG",
    "\t\tFees: 20 dollars",
});

const std::string firstDistributor = crlf({
    "Distribution_Information:",
    "\tDistributor:",
    "\tResource_Description: First",
    "\tDistribution_Liability: None",
    "\tStandard_Order_Process:",
    "\t\tNon-digital_Form: Paper maps",
    "\t\tFees: None",
});

struct TwoDistributorsCase {
    // Becomes the test name suffix through the naming lambda of the instantiation.
    const char *name;
    std::string text;
};

class TwoDistributors : public ::testing::TestWithParam<TwoDistributorsCase> { };

TEST_P(TwoDistributors, ReadAsTwoRecordsWithFullNodeSubtrees)
{
    DistributionProject p(GetParam().text);
    ASSERT_EQ(p.list().Children.Count(), 2);
    EXPECT_EQ(itemValue(p.record(0), "EdtResourceDescription"), "First");
    EXPECT_EQ(itemValue(p.record(0), "MemNonDigitalForm"), "Paper maps");
    EXPECT_EQ(itemValue(p.record(1), "EdtResourceDescription"), "Second");
    EXPECT_EQ(itemValue(p.record(1), "CmbFormatName"), "DLG");
    EXPECT_EQ(itemValue(p.record(1), "MemFees"), "20 dollars");
    // Both records read a Distributor line, so each is marked as having taken one. An added record
    // starts with this false.
    EXPECT_TRUE(p.record(0).DistributorTaken);
    EXPECT_TRUE(p.record(1).DistributorTaken);

    // The second record's first standard order process and digital form
    // are those made with the record, filled by the lines read.
    auto &processes = static_cast<RecordListSection &>(*p.record(1).Children.Items(3));
    EXPECT_EQ(processes.Children.Count(), 1);
    // The process read filled the record made with the distribution record instead of adding
    // another, so the count stays 1 and the first record is marked claimed.
    EXPECT_TRUE(processes.FirstRecordClaimed);
    // {0, 1} is the first process and then its Digital Form list, which still holds only its first
    // record.
    EXPECT_EQ(child(processes, {0, 1}).Children.Count(), 1);

    ASSERT_EQ(p.listNode().count(), 2);
    const auto &second = *p.listNode().child(1);
    EXPECT_EQ(second.Text, "Distribution Information 2");
    EXPECT_EQ(second.Data, &p.record(1));
    // Comparing outline sizes checks that the read record got a node for every element the
    // designed first record has.
    EXPECT_EQ(outline(second).size(), outline(*p.listNode().child(0)).size());
    // Open chose in each record the form that holds data.
    auto &firstForms = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1"});
    auto &secondForms = p.node({"Distribution Information 2", "Standard Order Process", "Standard Order Process 1"});
    EXPECT_EQ(firstForms.child(0)->StateIndex, NodeState::Chosen);
    EXPECT_EQ(secondForms.child(1)->StateIndex, NodeState::Chosen);
    // The unchosen Non Digital Form of the second record is also left inactive.
    EXPECT_FALSE(secondForms.child(0)->Data->Active);
}

INSTANTIATE_TEST_SUITE_P(BothForms, TwoDistributors,
                         ::testing::Values(TwoDistributorsCase{"OneHeading", firstDistributor + secondDistributor},
                                           TwoDistributorsCase{"HeadingPerRecord",
                                                               firstDistributor + "Distribution_Information:\r\n"
                                                                   + secondDistributor}),
                         [](const auto &info) { return std::string(info.param.name); });

// A heading opens a record, whichever of its elements comes first; under
// one heading, each Distributor line opens the next record, and lines
// before it still belong to the record before.
TEST(DistributionRead, AHeadingOrADistributorOpensTheNextRecord)
{
    struct Case {
        const char *name;
        Lines lines;
        const char *firstLiability;
        const char *secondDescription;
    };
    const std::vector<Case> cases{
        {"heading per record",
         {"Distribution_Information:", "\tDistributor:", "\tDistribution_Liability: None",
          "Distribution_Information:", "\tDistribution_Liability: Later", "\tResource_Description: Early",
          "\tDistributor:"},
         "None", "Early"},
        {"one heading",
         {"Distribution_Information:", "\tDistributor:", "\tDistribution_Liability: None",
          "\tResource_Description: Early", "\tDistributor:", "\tDistribution_Liability: Later"},
         "None", ""},
    };
    for (const auto &c : cases) {
        DistributionProject p(crlf(c.lines));
        // The case name is streamed into each failure so that the two layouts can be told apart.
        ASSERT_EQ(p.list().Children.Count(), 2) << c.name;
        EXPECT_EQ(itemValue(p.record(0), "MemDistributionLiability"), c.firstLiability) << c.name;
        EXPECT_EQ(itemValue(p.record(1), "MemDistributionLiability"), "Later") << c.name;
        EXPECT_EQ(itemValue(p.record(1), "EdtResourceDescription"), c.secondDescription) << c.name;
    }
}

TEST(DistributionRead, RecordTagsOfNestedListsFillTheFirstRecordThenAddRecords)
{
    // Tags of nested lists repeat here: two computer contacts, two transfer options, three
    // recording formats, two digital forms and two processes. The first occurrence of each fills
    // the list's pre-made record, and each later one adds a record.
    DistributionProject p(crlf({
        "Distribution_Information:",
        "\tDistributor:",
        "\tStandard_Order_Process:",
        "\t\tDigital_Form:",
        "\t\t\tDigital_Transfer_Option:",
        "\t\t\t\tOnline_Option:",
        "\t\t\t\t\tComputer_Contact_Information:",
        "\t\t\t\t\t\tNetwork_Address:",
        "\t\t\t\t\t\t\tNetwork_Resource_Name: ftp://maps.example/roads",
        "\t\t\t\t\t\t\tNetwork_Resource_Name: http://maps.example/roads",
        "\t\t\t\t\tComputer_Contact_Information:",
        "\t\t\t\t\t\tDialup_Instructions:",
        "\t\t\t\t\t\t\tDialup_Telephone: 555 0100",
        "\t\t\tDigital_Transfer_Option:",
        "\t\t\t\tOffline_Option:",
        "\t\t\t\t\tOffline_Media: CD-ROM",
        "\t\t\t\t\tRecording_Format: ISO 9660",
        "\t\t\t\t\tRecording_Format: tar",
        "\t\t\t\t\tRecording_Format: cpio",
        "\t\tDigital_Form:",
        "\t\t\tDigital_Transfer_Information:",
        "\t\t\t\tFormat_Name: SDTS",
        "\tStandard_Order_Process:",
        "\t\tNon-digital_Form: Paper",
    }));
    auto &digitalForms
        = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1", "Digital Form"});
    ASSERT_EQ(digitalForms.count(), 2);
    EXPECT_EQ(itemValue(static_cast<TMetaSection &>(*digitalForms.child(1)->Data), "CmbFormatName"), "SDTS");
    // The second Standard_Order_Process line added a second process record below the same
    // distributor.
    EXPECT_EQ(p.node({"Distribution Information 1", "Standard Order Process"}).count(), 2);

    auto &options = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1",
                            "Digital Form", "Digital Form 1", "Digital Transfer Option"});
    ASSERT_EQ(options.count(), 2);
    // Transfer option 1, then its Online Option, then that option's Computer Contact Information
    // list.
    auto &contacts = *options.child(0)->child(0)->child(0);
    ASSERT_EQ(contacts.count(), 2);
    EXPECT_EQ(contacts.child(1)->Text, "Computer Contact Information 2");
    // The two Network_Resource_Name lines become two rows of the grid in the first contact, not
    // two contacts.
    auto &names = static_cast<TMetaSection &>(
        *static_cast<TMetaSection &>(*contacts.child(0)->Data).FindByName("CtrlGridNetworkResourceName"));
    EXPECT_EQ(names.Children.Count(), 2);
    // Open chose the dialup instructions where they alone hold data.
    EXPECT_EQ(contacts.child(1)->child(1)->StateIndex, NodeState::Chosen);

    // Transfer option 2, then its Offline Option, then child 2 after Offline Media and Recording
    // Capacity, which is the Recording Format list.
    auto &formats = *options.child(1)->child(1)->child(2);
    ASSERT_EQ(formats.Text, "Recording Format");
    ASSERT_EQ(formats.count(), 3);
    std::vector<std::string> read;
    // Builds "node text: value" for each record, so that numbering and values are checked in one
    // comparison.
    for (int i = 0; i < formats.count(); ++i)
        read.push_back(formats.child(i)->Text.str() + ": "
                       + itemValue(static_cast<TMetaSection &>(*formats.child(i)->Data), "EdtRecordingFormat"));
    EXPECT_EQ(read,
              (std::vector<std::string>{"Recording Format 1: ISO 9660", "Recording Format 2: tar",
                                        "Recording Format 3: cpio"}));
    auto &formatList = static_cast<TMetaDynamicSection &>(*formats.Data);
    // FirstRecord is still the first node's record, so reading filled it in place rather than
    // replacing it.
    EXPECT_EQ(formatList.FirstRecord, formats.child(0)->Data);
}

TEST(DistributionRead, RecordingDensitiesAreRowsAndCompleteTheCapacityWithTheirUnits)
{
    DistributionProject p(processText({
        "Digital_Form:",
        "\tDigital_Transfer_Option:",
        "\t\tOffline_Option:",
        "\t\t\tRecording_Capacity:",
        "\t\t\t\tRecording_Density: 1600",
        "\t\t\t\tRecording_Density: 6250",
        "\t\t\t\tRecording_Density_Units: bpi",
    }));
    // The density grid's parent is the capacity section, whose first child is that grid.
    auto &capacity = *p.record(0).FindByName("CtrlGridRecordingDensity")->Parent();
    auto &densities = static_cast<TMetaSection &>(*capacity.Children.Items(0));
    // Each Recording_Density line becomes a row of one grid, giving two rows for 1600 and 6250.
    ASSERT_EQ(densities.Children.Count(), 2);
    EXPECT_EQ(itemValue(capacity, "EdtDensityUnits"), "bpi");
    // The rows plus the units complete the capacity.
    EXPECT_EQ(capacity.FillState, fsComplete);
}

TEST(DistributionRead, OptionTagsReadInAnyLetterCaseAndAreWrittenAsTheStandardSpellsThem)
{
    DistributionProject p(processText({
        "Digital_Form:",
        "\tDigital_Transfer_Option:",
        "\t\tOFFLINE_OPTION:",
        "\t\t\tOffline_Media: CD-ROM",
    }));
    EXPECT_EQ(itemValue(p.record(0), "EdtOfflineMedia"), "CD-ROM");
    // The tag is written back in the standard's spelling, at five tabs below the record.
    EXPECT_NE(p.sectionText(false).find("\t\t\t\tOffline_Option:\r\n\t\t\t\t\tOffline_Media: CD-ROM\r\n"),
              std::string::npos);
}

// The format version is a choice between number and date: the one read
// with data becomes the active one; a record that gives both keeps both
// until the user chooses.
TEST(DistributionRead, FormatVersionReadChoosesTheVersionThatHoldsData)
{
    struct Case {
        std::vector<std::string> lines;
        bool numberActive;
        bool dateActive;
    };
    // Expected active flags per input: with no version both stay active; with only one given, only
    // that one is active; with both given, in either order, both stay active. An empty number with
    // only a specification counts as no data, so both stay active.
    const std::vector<Case> cases{
        {{}, true, true},
        {{"Format_Version_Number: 2.1"}, true, false},
        {{"Format_Version_Date: 19990101"}, false, true},
        {{"Format_Version_Date: 19990101", "Format_Version_Number: 2.1"}, true, true},
        {{"Format_Version_Number: 2.1", "Format_Version_Date: 19990101"}, true, true},
        {{"Format_Version_Number:", "Format_Specification: ISO 8211"}, true, true},
    };
    for (const auto &c : cases) {
        Lines lines{"Digital_Form:", "\tDigital_Transfer_Information:"};
        // Version lines sit two tabs below Digital_Form, under the transfer information, before
        // processText adds its own two tabs.
        for (const auto &line : c.lines)
            lines.push_back("\t\t" + line);
        DistributionProject p(processText(lines));
        const std::string context = c.lines.empty() ? "no version" : c.lines.front();
        EXPECT_EQ(p.record(0).FindByName("EdtFormatVersionNumber")->Active, c.numberActive) << context;
        EXPECT_EQ(p.record(0).FindByName("EdtFormatVersionDate")->Active, c.dateActive) << context;
    }
}

// The project file keeps the version the user chose; the other one only
// while the chosen one is empty, so nothing typed is lost.
TEST(DistributionRead, TheChosenFormatVersionSurvivesSavingAndReopening)
{
    enum Choice { Number, Date };
    struct Case {
        const char *number;
        const char *date;
        Choice chosen;
        std::vector<std::string> written;
        Choice reopened;
    };
    // Rows trace the rule: a filled chosen value is the only one written. A chosen empty value
    // yields to the filled other, which is written and reopens as chosen. With both empty, nothing
    // is written and the number reopens active.
    const std::vector<Case> cases{
        {"2.1", "19990101", Number, {"Format_Version_Number: 2.1"}, Number},
        {"2.1", "19990101", Date, {"Format_Version_Date: 19990101"}, Date},
        {"2.1", "", Number, {"Format_Version_Number: 2.1"}, Number},
        {"", "19990101", Date, {"Format_Version_Date: 19990101"}, Date},
        {"2.1", "", Date, {"Format_Version_Number: 2.1"}, Number},
        {"", "19990101", Number, {"Format_Version_Date: 19990101"}, Date},
        {"", "", Date, {}, Number},
    };
    for (const auto &c : cases) {
        Lines lines{"Digital_Form:", "\tDigital_Transfer_Information:"};
        DistributionProject p(processText(lines));
        auto &number = static_cast<TMetaItem &>(*p.record(0).FindByName("EdtFormatVersionNumber"));
        auto &date = static_cast<TMetaItem &>(*p.record(0).FindByName("EdtFormatVersionDate"));
        number.Value = c.number;
        date.Value = c.date;
        // Active marks the user's choice; exactly one of the two is set.
        number.Active = c.chosen == Number;
        date.Active = c.chosen == Date;
        const std::string context = std::string(c.number) + "/" + c.date + "/" + (c.chosen == Number ? "number" : "date");

        // Writes the whole project, not just the distribution list.
        const auto saved = p.projectText();
        for (const char *tag : {"Format_Version_Number", "Format_Version_Date"}) {
            // A tag is expected in the saved text only if some expected line starts with it.
            const bool expected = std::any_of(c.written.begin(), c.written.end(),
                                              [tag](const std::string &line) { return line.starts_with(tag); });
            EXPECT_EQ(saved.find(tag) != std::string::npos, expected) << context << " " << tag;
        }
        for (const auto &line : c.written)
            EXPECT_NE(saved.find("\t" + line + "\r\n"), std::string::npos) << context << " " << line;

        // The sheet shows the number as chosen while the number is active.
        DistributionProject reopened(saved);
        // Reopening reads Date only when the number comes back inactive.
        const bool numberActive = reopened.record(0).FindByName("EdtFormatVersionNumber")->Active;
        EXPECT_EQ(numberActive ? Number : Date, c.reopened) << context;
    }
}

} // namespace
} // namespace tarnwick
