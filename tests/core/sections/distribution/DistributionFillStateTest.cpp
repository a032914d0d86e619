/*
 * Tests the fill states of distribution parts that are chosen among alternatives: the non-digital
 * and digital forms of a standard order process, the online and offline transfer options, the
 * network address and dialup instructions of a computer contact, and the format version number and
 * date. It also checks that a build writes only the chosen or active part. Projects are read from
 * texts through DistributionProject and processText, nodes are found by their text paths, and
 * chooseAlternative switches the choice on the tree before states are recomputed.
 */
#include "DistributionTestSupport.h"

namespace tarnwick {
namespace {

using namespace testing;

// Compares states by name so a failure prints a readable state; any value other than complete or
// partial prints as empty.
const char *stateName(TFillState state)
{
    return state == fsComplete ? "complete" : state == fsPartial ? "partial" : "empty";
}

// A digital form with a format name and a network resource name, which together with fees makes
// the process complete in the cases below.
const Lines completeDigitalForm{
    "Digital_Form:",
    "\tDigital_Transfer_Information:",
    "\t\tFormat_Name: DLG",
    "\tDigital_Transfer_Option:",
    "\t\tOnline_Option:",
    "\t\t\tComputer_Contact_Information:",
    "\t\t\t\tNetwork_Address:",
    "\t\t\t\t\tNetwork_Resource_Name: ftp://maps.example/roads",
};

// Takes first by value, appends second to it and returns the joined copy.
Lines concat(Lines first, const Lines &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// A form alone or fees alone leave the process partial; a chosen form together with fees completes
// it, and a digital form with a format name but no transfer option still counts as partial.
TEST(DistributionFillState, StandardOrderProcessNeedsTheChosenFormAndTheFees)
{
    struct Case {
        const char *name;
        Lines lines;
        TFillState expected;
    };
    const std::vector<Case> cases{
        {"nothing", {}, fsEmpty},
        {"non-digital form only", {"Non-digital_Form: Paper maps"}, fsPartial},
        {"fees only", {"Fees: None"}, fsPartial},
        {"ordering instructions only", {"Ordering_Instructions: Write to us"}, fsPartial},
        {"non-digital form and fees", {"Non-digital_Form: Paper maps", "Fees: None"}, fsComplete},
        {"digital form and fees", concat(completeDigitalForm, {"Fees: None"}), fsComplete},
        {"digital form only", completeDigitalForm, fsPartial},
        {"format name and fees",
         {"Digital_Form:", "\tDigital_Transfer_Information:", "\t\tFormat_Name: DLG", "Fees: None"},
         fsPartial},
    };
    for (const auto &c : cases) {
        DistributionProject p(processText(c.lines));
        // Nodes are found by their texts from the distribution top node down to the first process
        // record.
        auto &process = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1"});
        EXPECT_STREQ(stateName(process.Data->FillState), stateName(c.expected)) << c.name;
        // UpdateFillState returns true only when the process ends complete.
        EXPECT_EQ(process.Data->UpdateFillState(), c.expected == fsComplete) << c.name;
    }
}

// Starts complete with the non-digital form and fees, then fills data into the digital form, which
// is not chosen.
TEST(DistributionFillState, AFormNotChosenCountsForNothingAndIsNotWritten)
{
    DistributionProject p(processText({"Non-digital_Form: Paper maps", "Fees: None"}));
    auto &process = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1"});
    // Data entered for the digital form too, while the non-digital form is chosen.
    auto &digitalForm = static_cast<TMetaSection &>(*process.child(1)->child(0)->Data);
    static_cast<TMetaItem &>(*digitalForm.FindByName("CmbFormatName")).Value = "DLG";
    p.project.UpdateFillStates();
    EXPECT_EQ(process.Data->FillState, fsComplete);
    StringTextWriter writer;
    process.Data->WriteMetadata(writer, 0);
    // The build writes the tag at one tab more than its indent, so indent 0 gives one tab and the
    // fields two.
    EXPECT_EQ(writer.text(), crlf({"\tStandard_Order_Process:", "\t\tNon-digital_Form: Paper maps", "\t\tFees: None"}));

    // Once the digital form is chosen, its format name alone leaves the process partial.
    chooseAlternative(*process.child(1));
    p.project.UpdateFillStates();
    EXPECT_EQ(process.Data->FillState, fsPartial);
}

// A new project chooses neither form, so both stay active.
TEST(DistributionFillState, NewProjectKeepsBothFormsActiveUntilOneIsChosen)
{
    DistributionProject p;
    auto &process = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1"});
    EXPECT_TRUE(process.child(0)->Data->Active);
    EXPECT_TRUE(process.child(1)->Data->Active);
}

// Any-record rule: one complete record makes the list complete, and the
// build writes that record only.
TEST(DistributionFillState, ListIsCompleteWithOneCompleteRecord)
{
    DistributionProject p(processText({"Non-digital_Form: Paper maps", "Fees: None"}));
    auto &processes = p.node({"Distribution Information 1", "Standard Order Process"});
    // The added record is empty, yet the list is complete through the first one, and the build
    // writes only that record at indent 1, so the tags start at two tabs.
    addRecord(processes);
    p.project.UpdateFillStates();
    EXPECT_EQ(processes.Data->FillState, fsComplete);
    EXPECT_EQ(processes.child(1)->Data->FillState, fsEmpty);

    StringTextWriter writer;
    processes.Data->WriteMetadata(writer, 1);
    EXPECT_EQ(writer.text(),
              crlf({"\t\tStandard_Order_Process:", "\t\t\tNon-digital_Form: Paper maps", "\t\t\tFees: None"}));

    // An inactive list returns false but keeps its last fill state.
    processes.Data->Active = false;
    EXPECT_FALSE(processes.Data->UpdateFillState());
    EXPECT_EQ(processes.Data->FillState, fsComplete);
}

// Reads a digital form with the given transfer option lines and keeps the option node and the
// computer contact node, reached through the first record below the online option.
struct OptionFixture {
    DistributionProject p;
    SectionNode *option = nullptr;
    SectionNode *contact = nullptr;

    explicit OptionFixture(const Lines &optionLines)
        : p(processText(concat({"Digital_Form:", "\tDigital_Transfer_Option:"}, optionLines)))
    {
        option = &p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1",
                          "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1"});
        contact = option->child(0)->child(0)->child(0);
    }
    SectionNode &online() { return *option->child(0); }
    SectionNode &offline() { return *option->child(1); }
    // Recomputes all states of the project before reading the node's, so a change of choice shows
    // in the result.
    TFillState refreshed(SectionNode &node)
    {
        p.project.UpdateFillStates();
        return node.Data->FillState;
    }
};

// The contact is complete through its network address, but once dialup (child 1) is chosen both
// the contact and the option are empty.
TEST(DistributionFillState, ComputerContactIsCompleteWithItsChosenBranchOnly)
{
    OptionFixture f({"\t\tOnline_Option:", "\t\t\tComputer_Contact_Information:", "\t\t\t\tNetwork_Address:",
                     "\t\t\t\t\tNetwork_Resource_Name: ftp://maps.example/roads"});
    EXPECT_EQ(f.refreshed(*f.contact), fsComplete);
    EXPECT_EQ(f.refreshed(f.online()), fsComplete);
    EXPECT_EQ(f.refreshed(*f.option), fsComplete);

    chooseAlternative(*f.contact->child(1));
    EXPECT_EQ(f.refreshed(*f.contact), fsEmpty);
    EXPECT_EQ(f.refreshed(*f.option), fsEmpty);
}

// Dialup settings and a telephone without a file name leave the contact partial; choosing the
// network address (child 0) makes it empty.
TEST(DistributionFillState, DialupInstructionsNeedTheirSettingsATelephoneAndAFileName)
{
    const Lines settings{"\t\tOnline_Option:",           "\t\t\tComputer_Contact_Information:",
                         "\t\t\t\tDialup_Instructions:", "\t\t\t\t\tLowest_BPS: 9600",
                         "\t\t\t\t\tNumber_DataBits: 8", "\t\t\t\t\tNumber_StopBits: 1",
                         "\t\t\t\t\tParity: None",       "\t\t\t\t\tDialup_Telephone: 555 0100"};
    OptionFixture partial(settings);
    EXPECT_EQ(partial.refreshed(*partial.contact), fsPartial);
    // Begun dialup instructions no longer count once the network address is chosen.
    chooseAlternative(*partial.contact->child(0));
    EXPECT_EQ(partial.refreshed(*partial.contact), fsEmpty);
    OptionFixture complete(concat(settings, {"\t\t\t\t\tDialup_File_Name: roads.zip"}));
    EXPECT_EQ(complete.refreshed(*complete.contact), fsComplete);
    // Reading dialup lines marks the dialup node as the chosen one.
    EXPECT_EQ(complete.contact->child(1)->StateIndex, NodeState::Chosen);
}

// Offline media alone is partial; with a recording format it completes the option.
TEST(DistributionFillState, OfflineOptionNeedsMediaAndAFormatAndCountsOnlyWhenChosen)
{
    OptionFixture media({"\t\tOffline_Option:", "\t\t\tOffline_Media: CD-ROM"});
    EXPECT_EQ(media.refreshed(media.offline()), fsPartial);
    EXPECT_EQ(media.refreshed(*media.option), fsPartial);

    OptionFixture f({"\t\tOffline_Option:", "\t\t\tOffline_Media: CD-ROM", "\t\t\tRecording_Format: ISO 9660"});
    EXPECT_EQ(f.refreshed(*f.option), fsComplete);
    // A complete offline option that is not chosen leaves an empty online option empty.
    chooseAlternative(f.online());
    EXPECT_EQ(f.refreshed(f.offline()), fsComplete);
    EXPECT_EQ(f.refreshed(*f.option), fsEmpty);
}

// Exactly one of the number and date is active in each case; only the active one counts, and a
// format profile alone makes the version partial.
TEST(DistributionFillState, FormatVersionIsCompleteWhenTheActiveVersionIsFilled)
{
    struct Case {
        const char *number;
        const char *date;
        bool numberActive;
        const char *formatProfile; // the named subset or profile of the format
        TFillState expected;
    };
    const std::vector<Case> cases{
        {"", "", true, "", fsEmpty},
        {"2.1", "", true, "", fsComplete},
        {"", "19990101", false, "", fsComplete},
        {"", "19990101", true, "", fsPartial},
        {"2.1", "", false, "", fsPartial},
        {"", "", true, "ISO 8211", fsPartial},
        {"2.1", "19990101", true, "ISO 8211", fsComplete},
    };
    for (const auto &c : cases) {
        TMetaDGroup group;
        // Adds the version section to a bare group and returns it, so it can be tested without a
        // project.
        auto &version = group.Add<TFormatVersionNumber_VersionDateandSpecificationSection>();
        auto &number = static_cast<TMetaItem &>(*version.FindByName("EdtFormatVersionNumber"));
        auto &date = static_cast<TMetaItem &>(*version.FindByName("EdtFormatVersionDate"));
        number.Value = c.number;
        date.Value = c.date;
        number.Active = c.numberActive;
        date.Active = !c.numberActive;
        static_cast<TMetaItem &>(*version.FindByName("EdtFormatSpecification")).Value = c.formatProfile;
        const std::string context = std::string(c.number) + "/" + c.date + "/" + c.formatProfile;
        EXPECT_EQ(version.UpdateFillState(), c.expected == fsComplete) << context;
        EXPECT_STREQ(stateName(version.FillState), stateName(c.expected)) << context;
    }
}

// With the number inactive, the build writes the format name and only the date, at indent 2 so the
// tag has three tabs.
TEST(DistributionFillState, BuildWritesOnlyTheActiveFormatVersion)
{
    TMetaDGroup group;
    auto &information = group.Add<TDigitalTransferInformationDlgSection>();
    static_cast<TMetaItem &>(*information.FindByName("CmbFormatName")).Value = "DLG";
    auto &number = static_cast<TMetaItem &>(*information.FindByName("EdtFormatVersionNumber"));
    auto &date = static_cast<TMetaItem &>(*information.FindByName("EdtFormatVersionDate"));
    number.Value = "2.1";
    date.Value = "19990101";
    number.Active = false;
    information.UpdateFillState();
    StringTextWriter writer;
    information.WriteMetadata(writer, 2);
    EXPECT_EQ(writer.text(),
              crlf({"\t\t\tDigital_Transfer_Information:", "\t\t\t\tFormat_Name: DLG",
                    "\t\t\t\tFormat_Version_Date: 19990101"}));
}

} // namespace
} // namespace tarnwick
