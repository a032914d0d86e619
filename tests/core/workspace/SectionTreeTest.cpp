/*
 * Tests the section tree builder and the rules that act on its nodes, mostly through the TestTree
 * fixture, whose nodes are reached by child-index paths from the root. The builder tests check
 * what element each node binds to, node texts, the designed seven-section tree and lookup of nodes
 * by text paths. The rule tests cover popups, command availability, choosing and restoring
 * alternatives, grey image mapping, adding and removing records, and overlay refresh after an
 * edit. RecordingObserver is attached with setObserver to turn collapse and removal callbacks into
 * strings, so their order and the counts they see can be compared directly. EditedTree builds two
 * top-level sections by hand for the overlay-walk cases.
 */
#include "TestTree.h"
#include "workspace/SectionTreeRules.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// Keeps every observer callback as text, in call order, so a test can compare a whole sequence of
// notifications with one vector.
struct RecordingObserver : SectionTreeObserver {
    std::vector<std::string> collapsed;
    std::vector<std::string> removals;
    void collapseRequested(SectionNode &node) override { collapsed.push_back(node.Text.str()); }
    // Reads the parent's count while the node is still attached, so removing one of three records
    // yields "before Step 2 of 3".
    void nodeAboutToBeRemoved(SectionNode &node) override
    {
        removals.push_back("before " + node.Text.str() + " of " + std::to_string(node.parent()->count()));
    }
    // Called with the parent after the removal, so its count already excludes the removed node, as
    // in "after, Steps has 2".
    void nodeRemoved(SectionNode &parent) override
    {
        removals.push_back("after, " + parent.Text.str() + " has " + std::to_string(parent.count()));
    }
};

TEST(SectionTreeBuilder, BindsNodesToCreatedAndExistingElements)
{
    TestTree t;
    ASSERT_EQ(t.sections.Count(), 2);
    // The tree's top node binds to the first element in sections, which the builder created from
    // the TestTop row.
    auto *top = static_cast<TMetaSection *>(t.sections.Items(0));
    EXPECT_EQ(t.top().Data, top);
    // Planar's element hangs under the element of node {0, 0}, so building mirrors node nesting
    // into element parentage.
    EXPECT_EQ(t.planar().Data->Parent(), t.node({0, 0}).Data);
    // Planar's row gives its own standardNumber, which replaces the " 1.1 " that Geographic keeps
    // from the TestChoice constructor.
    EXPECT_EQ(static_cast<TMetaSection *>(t.planar().Data)->StandardNumber, " 1.2 ");
    EXPECT_EQ(static_cast<TMetaSection *>(t.geographic().Data)->StandardNumber, " 1.1 ");

    // The Steps row is marked isTreeNode, so its list element points back at its own tree node.
    auto &steps = static_cast<TestStepList &>(*t.steps().Data);
    EXPECT_EQ(steps.TreeNode, &t.steps());
    // FirstRecord is the element of the row marked isFirstRecord.
    EXPECT_EQ(steps.FirstRecord, t.node({0, 1, 0}).Data);
    // The Description row has childPath {0}, so it binds to the first child element of the first
    // record instead of creating a new one.
    EXPECT_EQ(t.node({0, 1, 0, 0}).Data, static_cast<TMetaSection *>(steps.FirstRecord)->Children.Items(0));
    EXPECT_EQ(t.node({0, 1, 0, 0}).Text, "Description");
    // With TreeTexts::Copy the row's copyText is used as the node text in place of its text.
    EXPECT_EQ(TestTree(TreeTexts::Copy).node({0, 1, 0, 0}).Text, "Step Description");
}

TEST(SectionTreeBuilder, DesignedTreeHoldsTheSevenSectionsInOrder)
{
    SectionTree tree;
    TMetaDGroup sections;
    BuildSectionTree(tree, sections);

    const std::vector<std::pair<std::string, std::string>> expected{
        {"Identification", "Identification_Information"},
        {"Data Quality", "Data_Quality_Information"},
        {"Spatial Data Organization", "Spatial_Data_Organization_Information"},
        {"Spatial Reference", "Spatial_Reference_Information"},
        {"Entity and Attribute Information", "Entity_and_Attribute_Information"},
        {"Distribution Information", "Distribution_Information"},
        {"Metadata Reference", "Metadata_Reference_Information"},
    };
    // Without a row table the builder makes the seven designed top-level sections, and node i
    // binds to element i, so tree order and element order match.
    ASSERT_EQ(sections.Count(), 7);
    for (int i = 0; i < 7; ++i) {
        auto *node = tree.topLevel(i);
        EXPECT_EQ(node->Text, expected[static_cast<std::size_t>(i)].first);
        EXPECT_EQ(node->Data, sections.Items(i));
        EXPECT_EQ(sections.Items(i)->TagName, expected[static_cast<std::size_t>(i)].second);
    }
    EXPECT_EQ(static_cast<TMetaSection *>(sections.Items(0))->StandardNumber, "Identification Information --");
    EXPECT_EQ(sections.Items(0)->Obligation, Mandatory);
    EXPECT_EQ(sections.Items(6)->Obligation, Mandatory);
    // These two top-level nodes get their own popup kinds, not the TopSection popup that the test
    // tree's top node gets.
    EXPECT_EQ(popupFor(*tree.topLevel(2)), NodePopup::Organization);
    EXPECT_EQ(popupFor(*tree.topLevel(5)), NodePopup::Distribution);
}

TEST(SectionTreeBuilder, NodesAreFoundByTheirTextsFromTheTop)
{
    SectionTree tree;
    TMetaDGroup sections;
    BuildSectionTree(tree, sections);
    // The same text stands below two sections; the whole path decides.
    auto *identification = tree.findPath({"Identification", "Access Constraints"});
    auto *metadata = tree.findPath({"Metadata Reference", "Access Constraints"});
    ASSERT_NE(identification, nullptr);
    ASSERT_NE(metadata, nullptr);
    // Each text is matched one level further down from the top, so each found node's parent is the
    // named top-level node.
    EXPECT_EQ(identification->parent(), tree.findTopLevel("Identification"));
    EXPECT_EQ(metadata->parent(), tree.findTopLevel("Metadata Reference"));
    EXPECT_EQ(tree.findPath({"Identification", "Keywords"})->Data->TagName, "Keywords");
    // A text that is not there, or only further down, finds nothing.
    const std::vector<std::vector<std::string>> missing{
        {"Identification", "Security"}, {"Access Constraints"}, {"Identification", "Citation", "Title"}};
    for (const auto &path : missing)
        EXPECT_EQ(tree.findPath(path), nullptr) << path.back();
}

TEST(SectionTreeRules, PopupsFollowTheNodeKind)
{
    TestTree t;
    // Activating the list and adding a record creates a second record node at {0, 1, 1}, so both a
    // first record and an added one are checked.
    t.steps().Data->Active = true;
    addRecord(t.steps());
    // The first record {0, 1, 0} gets Section while the added one {0, 1, 1} gets Remove; the
    // unchosen Planar {0, 0, 1} gets None while Geographic gets Dialog.
    const std::vector<std::pair<std::vector<int>, NodePopup>> cases{
        {{0}, NodePopup::TopSection},    {{0, 0}, NodePopup::Section}, {{0, 0, 0}, NodePopup::Dialog},
        {{0, 0, 1}, NodePopup::None},    {{0, 1}, NodePopup::Add},     {{0, 1, 0}, NodePopup::Section},
        {{0, 1, 1}, NodePopup::Remove},  {{0, 1, 1, 0}, NodePopup::Dialog},
    };
    for (const auto &[path, popup] : cases)
        EXPECT_EQ(popupFor(t.node(path)), popup) << t.node(path).Text;
}

TEST(SectionTreeRules, NodeCommandsAvailability)
{
    TestTree t;
    // The plain Horizontal section offers no properties; the dialog-kind Geographic does.
    EXPECT_FALSE(propertiesEnabled(t.node({0, 0})));
    EXPECT_TRUE(propertiesEnabled(t.geographic()));
    // Planar starts unchosen in the rows and cannot expand, while the chosen Geographic can.
    EXPECT_FALSE(canExpand(t.planar()));
    EXPECT_TRUE(canExpand(t.geographic()));
    // The text names the top-level section above any node, and the top node itself gives the same
    // text.
    EXPECT_EQ(currentSectionText(t.node({0, 1, 0, 0})), "Current Section -> Test");
    EXPECT_EQ(currentSectionText(t.top()), "Current Section -> Test");

    // Second is a top-level dialog: building it is off while its mandatory value is empty, and on
    // once UpdateFillState has seen the value.
    auto &second = *t.tree.topLevel(1);
    EXPECT_FALSE(buildSectionEnabled(second));
    t.valueOf(second).Value = "x";
    second.Data->UpdateFillState();
    EXPECT_TRUE(buildSectionEnabled(second));
    // Filling Geographic and updating its fill state still leaves the command off for it.
    t.valueOf(t.geographic()).Value = "x";
    t.geographic().Data->UpdateFillState();
    EXPECT_FALSE(buildSectionEnabled(t.geographic()));
}

TEST(SectionTreeRules, ChoosingAnAlternativeSwitchesActiveImagesAndCollapses)
{
    TestTree t;
    RecordingObserver observer;
    t.tree.setObserver(&observer);
    t.valueOf(t.planar()).Value = "x";
    // Fill states are recomputed from the top node after Planar's value is set, before any choice
    // is made.
    t.top().Data->UpdateFillState();

    // Choosing the already chosen Geographic returns false; choosing Planar returns true and
    // switches states, images and Active flags.
    EXPECT_FALSE(chooseAlternative(t.geographic()));
    EXPECT_TRUE(chooseAlternative(t.planar()));

    EXPECT_EQ(t.planar().StateIndex, NodeState::Chosen);
    EXPECT_EQ(t.planar().ImageIndex, NodeImage::Key);
    EXPECT_TRUE(t.planar().Data->Active);
    EXPECT_EQ(t.geographic().StateIndex, NodeState::Unchosen);
    EXPECT_EQ(t.geographic().ImageIndex, NodeImage::GreyKey);
    EXPECT_FALSE(t.geographic().Data->Active);
    // Only the alternative that lost the choice is collapsed through the observer.
    EXPECT_EQ(observer.collapsed, std::vector<std::string>{"Geographic"});
    // The chosen planar branch is complete; the overlays were refreshed up to the top.
    EXPECT_EQ(t.node({0, 0}).OverlayIndex, NodeOverlay::Complete);
    EXPECT_EQ(t.top().OverlayIndex, NodeOverlay::Partial);
    // A second choice of the now chosen Planar returns false.
    EXPECT_FALSE(chooseAlternative(t.planar()));
}

TEST(SectionTreeRules, GreyImagesMapBothWays)
{
    // Each normal image maps to one grey image and back; the pairs are not a fixed offset, since 3
    // maps to 10 and 4 maps to 9.
    const std::vector<std::pair<int, int>> pairs{{0, 6}, {1, 7}, {2, 8}, {3, 10}, {4, 9}, {5, 11}};
    for (const auto &[normal, grey] : pairs) {
        EXPECT_EQ(greyImage(normal), grey);
        EXPECT_EQ(normalImage(grey), normal);
    }
    // RecordDots maps to itself.
    EXPECT_EQ(greyImage(NodeImage::RecordDots), NodeImage::RecordDots);
}

TEST(SectionTreeRules, RestoringAlternativesChoosesTheFirstThatHoldsData)
{
    TestTree t;
    t.valueOf(t.geographic()).Value = "x";
    t.valueOf(t.planar()).Value = "y";
    t.top().Data->UpdateFillState();
    // Both alternatives hold data, and Geographic, the first in the group, is chosen.
    restoreAlternatives(t.tree);
    EXPECT_EQ(t.geographic().StateIndex, NodeState::Chosen);
    EXPECT_EQ(t.geographic().OverlayIndex, NodeOverlay::Complete);
    // The record gave both: the other stays active, to be written back,
    // until the user chooses; that choice settles the group.
    EXPECT_EQ(t.planar().StateIndex, NodeState::Unchosen);
    EXPECT_TRUE(t.planar().Data->Active);
    EXPECT_TRUE(chooseAlternative(t.planar()));
    EXPECT_FALSE(t.geographic().Data->Active);
    EXPECT_TRUE(t.planar().Data->Active);

    // With only Planar filled, Planar is chosen and Geographic is greyed and deactivated.
    TestTree onlyPlanar;
    onlyPlanar.valueOf(onlyPlanar.planar()).Value = "y";
    onlyPlanar.top().Data->UpdateFillState();
    restoreAlternatives(onlyPlanar.tree);
    EXPECT_EQ(onlyPlanar.planar().StateIndex, NodeState::Chosen);
    EXPECT_EQ(onlyPlanar.planar().ImageIndex, NodeImage::Key);
    EXPECT_EQ(onlyPlanar.geographic().ImageIndex, NodeImage::GreyKey);
    EXPECT_FALSE(onlyPlanar.geographic().Data->Active);
}

TEST(SectionTreeRules, AddedRecordsCopyTheFirstRecordsNodesAndAreNotRenumbered)
{
    TestTree t;
    // Each call appends a record element and builds its nodes in the shape of the first record's
    // nodes.
    addRecord(t.steps());
    addRecord(t.steps());
    auto &list = static_cast<TestStepList &>(*t.steps().Data);
    ASSERT_EQ(list.Children.Count(), 3);
    ASSERT_EQ(t.steps().count(), 3);
    auto &third = *t.steps().child(2);
    // Two additions after Step 1 give Step 2 and Step 3, with the record image.
    EXPECT_EQ(third.Text, "Step 3");
    EXPECT_EQ(third.ImageIndex, NodeImage::RecordDots);
    EXPECT_EQ(third.child(0)->Text, "Description");
    // A large record has hundreds of thousands of such nodes: one copy of the text serves them all.
    EXPECT_EQ(&third.child(0)->Text.str(), &t.steps().child(0)->child(0)->Text.str());
    // The copied Description node binds to the child element of the third record element, not to
    // the first record's child.
    EXPECT_EQ(third.child(0)->Data, static_cast<TMetaSection *>(list.Children.Items(2))->Children.Items(0));

    RecordingObserver observer;
    t.tree.setObserver(&observer);
    // The observer is attached only now, so it records just this removal.
    removeRecord(*t.steps().child(1));
    EXPECT_EQ(list.Children.Count(), 2);
    EXPECT_EQ(observer.removals, (std::vector<std::string>{"before Step 2 of 3", "after, Steps has 2"}));
    addRecord(t.steps());
    // After the removal two records remain, the second still named Step 3, and the next added one
    // is also named Step 3.
    EXPECT_EQ(t.steps().child(2)->Text, "Step 3");
}

TEST(SectionTreeRules, AnEditRefreshesTheOverlaysBackToItsTopLevelNode)
{
    TestTree t;
    t.valueOf(t.geographic()).Value = "x";
    // Planar is made inactive, so with Geographic filled the Horizontal node {0, 0} is expected to
    // come out complete.
    t.planar().Data->Active = false;
    // Preset overlays show which nodes the refresh rewrites and which it leaves as they were.
    t.node({0, 0}).OverlayIndex = NodeOverlay::Complete;
    t.tree.topLevel(1)->OverlayIndex = NodeOverlay::Complete;

    refreshAfterEdit(t.geographic());

    EXPECT_EQ(t.geographic().OverlayIndex, NodeOverlay::Complete);
    EXPECT_EQ(t.node({0, 0}).OverlayIndex, NodeOverlay::Complete);
    // The steps are still empty, so the top section is only partly filled.
    EXPECT_EQ(t.top().OverlayIndex, NodeOverlay::Partial);
    // Planar is inactive and shows no overlay after the refresh.
    EXPECT_EQ(t.planar().OverlayIndex, NodeOverlay::None);
    // Nodes after the edited one and other top-level sections keep their overlays.
    EXPECT_EQ(t.tree.topLevel(1)->OverlayIndex, NodeOverlay::Complete);

    auto &second = *t.tree.topLevel(1);
    // Emptying the second top-level dialog and refreshing clears its own overlay, while the first
    // top-level section keeps Partial.
    t.valueOf(second).Value = "";
    refreshAfterEdit(second);
    EXPECT_EQ(second.OverlayIndex, NodeOverlay::None);
    EXPECT_EQ(t.top().OverlayIndex, NodeOverlay::Partial);
}

// Two top-level sections, each with one dialog section holding a mandatory item.
struct EditedTree {
    SectionTree tree;
    TMetaDGroup sections;
    // Nodes below the tree's root, each bound to its element in sections or in a top section's
    // children.
    SectionNode *first;
    SectionNode *firstDialog;
    SectionNode *second;
    SectionNode *secondDialog;

    EditedTree()
    {
        first = &addTop("First");
        firstDialog = &addDialog(*first);
        second = &addTop("Second");
        secondDialog = &addDialog(*second);
    }

    SectionNode &addTop(const std::string &text)
    {
        // The element is added to sections, and addChild binds a new root child with the KeyDots
        // image and no state to it.
        auto &top = section<TopSection>(sections, text, Mandatory);
        return tree.root().addChild(text, NodeImage::KeyDots, NodeState::None, &top);
    }
    SectionNode &addDialog(SectionNode &top)
    {
        // The dialog element has an empty tag and one mandatory empty item, so it starts empty.
        auto &dialog = section<TMetaDlgSection>(static_cast<TMetaSection *>(top.Data)->Children, "", Mandatory);
        item(dialog.Children, "Value", "", Mandatory);
        return top.addChild("Dialog", NodeImage::Key, NodeState::None, &dialog);
    }
    TMetaItem &valueOf(SectionNode &dialog)
    {
        // The Value item is the dialog element's first child.
        return static_cast<TMetaItem &>(*static_cast<TMetaSection *>(dialog.Data)->Children.Items(0));
    }
};

TEST(SectionTreeRules, AnEditLeavesTheTopLevelSectionsBeforeItsOwnAlone)
{
    EditedTree t;
    // The first dialog is filled but never refreshed, so any change to its overlay could only come
    // from refreshing the second dialog.
    t.valueOf(*t.firstDialog).Value = "filled but not yet shown";
    t.valueOf(*t.secondDialog).Value = "x";

    refreshAfterEdit(*t.secondDialog);

    EXPECT_EQ(t.secondDialog->OverlayIndex, NodeOverlay::Complete);
    EXPECT_EQ(t.second->OverlayIndex, NodeOverlay::Complete);
    // The walk ends at the edited section's top-level node.
    EXPECT_EQ(t.firstDialog->OverlayIndex, NodeOverlay::None);
    EXPECT_EQ(t.first->OverlayIndex, NodeOverlay::None);
    EXPECT_EQ(t.first->Data->FillState, fsEmpty);
}

TEST(SectionTreeRules, AnEditedSectionShowsWhatItReturnsAndItsPartialState)
{
    EditedTree t;
    auto &dialog = static_cast<TMetaSection &>(*t.secondDialog->Data);
    // A second mandatory item, left empty, makes the dialog only partly filled once the first is
    // set.
    item(dialog.Children, "Second_Value", "", Mandatory);

    t.valueOf(*t.secondDialog).Value = "x";
    refreshAfterEdit(*t.secondDialog);
    EXPECT_EQ(t.secondDialog->OverlayIndex, NodeOverlay::Partial);
    EXPECT_EQ(t.second->OverlayIndex, NodeOverlay::Partial);

    static_cast<TMetaItem &>(*dialog.Children.Items(1)).Value = "y";
    // The dialog is filled completely but marked inactive before the refresh.
    dialog.Active = false;
    refreshAfterEdit(*t.secondDialog);
    // Complete but inactive: it does not count, and it is not partial either.
    EXPECT_EQ(dialog.FillState, fsComplete);
    EXPECT_EQ(t.secondDialog->OverlayIndex, NodeOverlay::None);
}

TEST(SectionTreeRules, BuildNeedsEveryMandatoryTopLevelSectionComplete)
{
    struct Case {
        std::vector<std::pair<std::uint8_t, TFillState>> sections;
        bool enabled;
    };
    // Build is on only when every mandatory section is complete; optional sections may be in any
    // state, and a group holding only an empty optional section is on.
    const std::vector<Case> cases{
        {{{Mandatory, fsComplete}, {Optional, fsEmpty}, {Mandatory, fsComplete}}, true},
        {{{Mandatory, fsComplete}, {Optional, fsPartial}, {Mandatory, fsPartial}}, false},
        {{{Mandatory, fsEmpty}, {Optional, fsComplete}}, false},
        {{{Optional, fsEmpty}}, true},
    };
    for (const auto &c : cases) {
        TMetaDGroup sections;
        for (const auto &[obligation, fillState] : c.sections)
            section(sections, "Section", obligation).FillState = fillState;
        EXPECT_EQ(buildMetadataEnabled(sections), c.enabled);
    }
}

} // namespace
} // namespace tarnwick
