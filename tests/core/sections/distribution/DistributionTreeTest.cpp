/*
 * Checks the tree nodes of distribution records: the outline of the designed first record, the
 * binding of every node to an element inside its own record, and how adding and removing records
 * on the top list and on nested lists numbers nodes and copies structure. recordOutline gives the
 * expected outline lines in the format of the support's outline helper. expectBoundToRecord walks
 * a subtree recursively, checking data ownership and the state a freshly made list must have.
 * Record-changing calls such as addRecord, removeRecord and chooseAlternative are applied to
 * nodes, and their results are read back from both nodes and sections.
 */
#include "DistributionTestSupport.h"

namespace tarnwick {
namespace {

using namespace testing;

// The designed nodes of one distribution record; added records differ only
// in three texts.
std::vector<std::string> recordOutline(std::string_view liability, std::string_view onlineComputer,
                                       std::string_view customOrder)
{
    // Each line is indented two spaces per depth and ends with the image index, plus the radio
    // mark for alternatives.
    return {
        "Distributor [0]",
        "Resource Description [2]",
        std::string(liability) + " [0]",
        "Standard Order Process [5]",
        "  Standard Order Process 1 [15]",
        "    Non Digital Form [0, chosen]",
        "    Digital Form [9, unchosen]",
        "      Digital Form 1 [15]",
        "        Digital Transfer Information [0]",
        "        Digital Transfer Option [4]",
        "          Digital Transfer Option 1 [15]",
        "            Online Option [4, chosen]",
        "              Computer Contact Information [4]",
        "                Computer Contact Information 1 [15]",
        "                  Network Address [0, chosen]",
        "                  Dialup Instructions [6, unchosen]",
        "              Access Instructions [1]",
        "              " + std::string(onlineComputer) + " [1]",
        "            Offline Option [9, unchosen]",
        "              Offline Media [0]",
        "              Recording Capacity [2]",
        "              Recording Format [4]",
        "                Recording Format 1 [14]",
        "              Compatibility Information [2]",
        "    Fees [0]",
        "    Ordering Instructions [1]",
        "    Turnaround [1]",
        std::string(customOrder) + " [2]",
        "Technical Prerequisites [1]",
        "Available Time Period [1]",
    };
}

const auto designedRecord
    = recordOutline("Distribution Liability", "Online computer and Operating System", "Custom Order Process");

// Walks up the Parent chain. It is true when element is the ancestor itself or lies below it, and
// false for a null element.
bool liesBelow(const TMetaDObject *element, const TMetaDObject &ancestor)
{
    for (; element; element = element->Parent()) {
        if (element == &ancestor)
            return true;
    }
    return false;
}

// Every node below a record node shows an element of that record, and every
// list node is its list's TreeNode with the list's one record as FirstRecord.
void expectBoundToRecord(const SectionNode &recordNode)
{
    for (int i = 0; i < recordNode.count(); ++i) {
        const auto &node = *recordNode.child(i);
        EXPECT_TRUE(liesBelow(node.Data, *recordNode.Data)) << node.Text;
        // Every list below a record must still be in its freshly made state: one unclaimed record,
        // which is its FirstRecord, with this node as its TreeNode.
        if (auto *list = dynamic_cast<RecordListSection *>(node.Data)) {
            EXPECT_EQ(list->TreeNode, &node) << node.Text;
            EXPECT_EQ(list->FirstRecord, list->Children.Items(0)) << node.Text;
            EXPECT_EQ(list->Children.Count(), 1) << node.Text;
            EXPECT_FALSE(list->FirstRecordClaimed) << node.Text;
        }
        expectBoundToRecord(node);
    }
}

TEST(DistributionTree, DesignedRecordShowsTheWholeFirstBranch)
{
    DistributionProject p;
    // A new project without read text has exactly the designed record.
    ASSERT_EQ(p.listNode().count(), 1);
    const auto &first = *p.listNode().child(0);
    EXPECT_EQ(first.Text, "Distribution Information 1");
    EXPECT_EQ(first.Data, p.list().FirstRecord);
    EXPECT_EQ(outline(first), designedRecord);
    expectBoundToRecord(first);
    EXPECT_EQ(p.list().TreeNode, &p.listNode());
}

TEST(DistributionTree, NewTreeFromTheUntouchedCopyCapitalisesTheOnlineComputer)
{
    Project project;
    // Entry 17 of the outline is the online computer node: Distributor is 0, Access Instructions
    // is 16, and it follows them. This variant capitalises "Computer".
    project.New(".", TreeTexts::Copy);
    auto &record = *project.Tree().findTopLevel("Distribution Information")->child(0);
    auto lines = outline(record);
    EXPECT_EQ(lines[17], "              Online Computer and Operating System [1]");
}

TEST(DistributionTree, AddCreatesARecordWithItsOwnFirstRecordsAndNodes)
{
    DistributionProject p;
    addRecord(p.listNode());

    ASSERT_EQ(p.list().Children.Count(), 2);
    ASSERT_EQ(p.listNode().count(), 2);
    const auto &added = *p.listNode().child(1);
    EXPECT_EQ(added.Text, "Distribution Information 2");
    // No fill states were updated after the add, so the added node shows no overlay.
    EXPECT_EQ(added.ImageIndex, NodeImage::RecordDots);
    EXPECT_EQ(added.OverlayIndex, NodeOverlay::None);
    EXPECT_EQ(added.Data, p.list().Children.Items(1));
    EXPECT_EQ(outline(added), designedRecord);
    expectBoundToRecord(added);
    // The added record has read no Distributor line.
    EXPECT_FALSE(p.record(1).DistributorTaken);
    // The designed record is left as it was.
    EXPECT_EQ(outline(*p.listNode().child(0)), designedRecord);
}

TEST(DistributionTree, AddedRecordsStartWithTheFirstAlternativesChosenAndBothActive)
{
    DistributionProject p;
    auto &process = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1"});
    // Chooses the second alternative at three levels of the first record before any record is
    // added.
    chooseAlternative(*process.child(1));
    auto &option = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1",
                           "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1"});
    chooseAlternative(*option.child(1));
    auto &contact = *option.child(0)->child(0)->child(0);
    chooseAlternative(*contact.child(1));
    ASSERT_EQ(process.child(0)->StateIndex, NodeState::Unchosen);

    addRecord(p.listNode());
    // The added record's outline still shows the first alternatives chosen, not the choices made
    // above.
    EXPECT_EQ(outline(*p.listNode().child(1)), designedRecord);
    auto &addedProcess = static_cast<TMetaSection &>(
        *p.node({"Distribution Information 2", "Standard Order Process", "Standard Order Process 1"}).Data);
    // Both alternatives of the added process start active, as read records without data do.
    EXPECT_TRUE(addedProcess.Children.Items(0)->Active);
    EXPECT_TRUE(addedProcess.Children.Items(1)->Active);
}

TEST(DistributionTree, AddOnNestedListsNumbersTheirRecords)
{
    DistributionProject p;
    auto &processes = p.node({"Distribution Information 1", "Standard Order Process"});
    addRecord(processes);
    ASSERT_EQ(processes.count(), 2);
    EXPECT_EQ(processes.child(1)->Text, "Standard Order Process 2");
    // The added record reads as the first one.
    EXPECT_EQ(outline(*processes.child(1)), outline(*processes.child(0)));
    expectBoundToRecord(*processes.child(1));

    auto &formats = p.node({"Distribution Information 1", "Standard Order Process", "Standard Order Process 1",
                            "Digital Form", "Digital Form 1", "Digital Transfer Option", "Digital Transfer Option 1",
                            "Offline Option", "Recording Format"});
    addRecord(formats);
    addRecord(formats);
    ASSERT_EQ(formats.count(), 3);
    EXPECT_EQ(formats.child(2)->Text, "Recording Format 3");
    EXPECT_EQ(formats.child(2)->ImageIndex, NodeImage::Record);
    // Recording Format records are leaves, of the dialog section class of that list.
    EXPECT_EQ(formats.child(2)->Data->ClassType(), metaClassOf<TRecordingFormatDlgSection>);
    EXPECT_FALSE(formats.child(2)->hasChildren());
}

TEST(DistributionTree, AddedRecordCopiesOnlyTheFirstRecordOfEachNestedList)
{
    DistributionProject p;
    // The first record now has two processes, but the record added after that still gets only one.
    addRecord(p.node({"Distribution Information 1", "Standard Order Process"}));
    addRecord(p.listNode());
    EXPECT_EQ(outline(*p.listNode().child(1)), designedRecord);
}

TEST(DistributionTree, RemoveDeletesTheRecordAndLaterRecordsTakeTheNodeCount)
{
    DistributionProject p;
    addRecord(p.listNode());
    addRecord(p.listNode());
    auto *third = p.list().Children.Items(2);
    // Only added records offer Remove; the designed first record offers the section popup.
    ASSERT_EQ(popupFor(*p.listNode().child(1)), NodePopup::Remove);
    EXPECT_EQ(popupFor(*p.listNode().child(0)), NodePopup::Section);
    removeRecord(*p.listNode().child(1));

    ASSERT_EQ(p.list().Children.Count(), 2);
    // The third record moves to index 1 but keeps its node text, numbered 3.
    EXPECT_EQ(p.list().Children.Items(1), third);
    ASSERT_EQ(p.listNode().count(), 2);
    EXPECT_EQ(p.listNode().child(1)->Text, "Distribution Information 3");

    // Numbers are not reused in order: the next record is numbered by the node count.
    addRecord(p.listNode());
    // The new record takes its number from the node count (2 + 1), so two nodes now read
    // "Distribution Information 3".
    EXPECT_EQ(p.listNode().child(2)->Text, "Distribution Information 3");
    expectBoundToRecord(*p.listNode().child(2));
}

} // namespace
} // namespace tarnwick
