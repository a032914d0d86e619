/*
 * Tests that the entity and attribute part of a project's section tree matches its designed
 * layout, and that adding and removing records keeps tree nodes and model elements in step. Each
 * test opens a fresh EntityProject and walks to nodes by their captions. It compares each node's
 * text, image, popup and bound Data with the elements that the project helpers reach by index.
 * Records are added with addRecord on a list node and removed with removeRecord on a record node,
 * and the later checks read counts from both the node and the list element. allBoundBelow confirms
 * that every node of an added subtree edits an element inside the added record.
 */
#include "EntityTestProject.h"
#include "workspace/SectionTreeRules.h"

#include <gtest/gtest.h>

#include <typeindex>

namespace tarnwick {
namespace {

using namespace testing;

// The nine children that every attribute record node shows, in order. Index 3 is the domain values
// list, which later checks reach as child(3).
const std::vector<std::string> designedAttributeNodes{
    "Attribute Label",
    "Attribute Definition",
    "Attribute Definition Source",
    "Attribute Domain Values",
    "Attribute Units of Measure",
    "Attribute Measurement Resolution",
    "Date of Attribute Values",
    "Attribute Value Accuracy Information",
    "Attribute Measurement Frequency",
};

// Every node below `node` shows an element that lies below `record`.
bool allBoundBelow(const SectionNode &node, const TMetaDObject &record)
{
    // Recursive: each child is checked and then its own children, so a node with no children gives
    // true at once.
    for (int i = 0; i < node.count(); ++i) {
        const auto *element = node.child(i)->Data;
        // Climbs the element's parent chain until it meets record. If the chain ends in null, or
        // the child's Data is null, the node is bound outside the record and the check fails.
        while (element && element != &record)
            element = element->Parent();
        if (!element || !allBoundBelow(*node.child(i), record))
            return false;
    }
    return true;
}

TEST(EntityAndAttributeTree, DesignedNodesShowTheirElements)
{
    EntityProject project;
    struct Row {
        std::vector<std::string> path;
        int image;
        std::type_index element;
    };
    // Each row gives a path below the top-level node, the image that node must show and the
    // dynamic type its Data must have. The empty path is the top-level node itself.
    const std::vector<Row> rows{
        {{}, NodeImage::KeyQuestionDots, typeid(TEntityandAttributeInformationSection)},
        {{"Detailed Description"}, NodeImage::KeyQuestionDots, typeid(TDetailedDescriptionDynamicSection)},
        {{"Detailed Description", "Detailed Description 1"}, NodeImage::RecordDots,
         typeid(TDetailedDescriptionRecordSection)},
        {{"Detailed Description", "Detailed Description 1", "Entity Type"}, NodeImage::Key,
         typeid(TEntityTypeDlgSection)},
        {{"Detailed Description", "Detailed Description 1", "Attribute"}, NodeImage::QuestionDots,
         typeid(TAttributeDynamicSection)},
        {{"Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1"}, NodeImage::RecordDots,
         typeid(TAttributeRecordSection)},
        {{"Overview Description"}, NodeImage::KeyQuestionDots, typeid(TOverViewDescriptionDynamicSection)},
        {{"Overview Description", "Overview Description 1"}, NodeImage::Record,
         typeid(TOverViewDescriptionDlgSection)},
    };
    for (const auto &[path, image, element] : rows) {
        auto &node = project.node(path);
        EXPECT_EQ(node.ImageIndex, image) << node.Text;
        // The ASSERT stops the loop before typeid dereferences a null Data.
        ASSERT_TRUE(node.Data) << node.Text;
        EXPECT_EQ(std::type_index(typeid(*node.Data)), element) << node.Text;
    }

    auto &attributeNode = project.node({"Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1"});
    EXPECT_EQ(childTexts(attributeNode), designedAttributeNodes);
    // Images of the nine attribute children, index for index with designedAttributeNodes. Only the
    // domain values list at index 3 carries dots, since it holds records.
    const std::vector<int> images{NodeImage::Key,         NodeImage::Key,      NodeImage::Key,
                                  NodeImage::KeyDots,     NodeImage::KeyQuestion, NodeImage::Question,
                                  NodeImage::Question,    NodeImage::Question, NodeImage::Question};
    auto &attribute = project.attribute(0, 0);
    // Node i must show child element i of the first attribute, so the order of nodes and the order
    // of elements have to agree.
    for (int i = 0; i < attributeNode.count(); ++i) {
        EXPECT_EQ(attributeNode.child(i)->ImageIndex, images[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(attributeNode.child(i)->Data, attribute.Children.Items(i)) << i;
    }

    // The single domain values record is both the list's FirstRecord and the only node below the
    // list node.
    auto &domains = attribute.domainValues();
    auto &domainNode = *attributeNode.child(3);
    EXPECT_EQ(childTexts(domainNode), std::vector<std::string>{"Attribute Domain Values 1"});
    EXPECT_EQ(domainNode.child(0)->ImageIndex, NodeImage::Record);
    EXPECT_EQ(domains.FirstRecord, domainNode.child(0)->Data);

    // Each list element keeps a TreeNode pointer back to the node that shows it. For the attribute
    // list, that is the parent of the Attribute 1 node.
    EXPECT_EQ(project.detailedDescriptions().TreeNode, &project.node({"Detailed Description"}));
    EXPECT_EQ(project.detailedDescription(0).attributes().TreeNode, attributeNode.parent());
    EXPECT_EQ(domains.TreeNode, &domainNode);
    EXPECT_EQ(project.overviews().TreeNode, &project.node({"Overview Description"}));
    EXPECT_EQ(project.section().StandardNumber, "Entity and Attribute Information --");
}

TEST(EntityAndAttributeTree, TheUntouchedCopyNamesTheDateNodeAsTheDesignedTree)
{
    SectionTree tree;
    TMetaDGroup sections;
    BuildSectionTree(tree, sections, TreeTexts::Copy);
    // Builds a bare tree with TreeTexts::Copy over an empty group, without a project, and walks by
    // index: Detailed Description, Detailed Description 1, Attribute (child 1, after Entity Type),
    // then Attribute 1.
    const auto *entity = tree.findTopLevel("Entity and Attribute Information");
    const auto *attribute = entity->child(0)->child(0)->child(1)->child(0);
    // Child 6 must read the same as designedAttributeNodes[6] in the copied tree too.
    EXPECT_EQ(attribute->child(6)->Text, "Date of Attribute Values");
}

TEST(EntityAndAttributeTree, AddedAttributeCopiesTheFirstAttributesNodes)
{
    EntityProject project;
    auto &listNode = project.node({"Detailed Description", "Detailed Description 1", "Attribute"});
    auto &attributes = project.detailedDescription(0).attributes();
    // A list node offers Add. After an add, the new record offers Remove while the first record
    // offers Section instead.
    EXPECT_EQ(popupFor(listNode), NodePopup::Add);

    // The new record copies the layout of the first attribute: nine children, with domain values
    // holding one record.
    addRecord(listNode);
    ASSERT_EQ(attributes.Children.Count(), 2);
    auto &added = *listNode.child(1);
    EXPECT_EQ(added.Text, "Attribute 2");
    EXPECT_EQ(added.ImageIndex, NodeImage::RecordDots);
    EXPECT_EQ(added.OverlayIndex, NodeOverlay::None);
    EXPECT_EQ(added.Data, attributes.Children.Items(1));
    EXPECT_EQ(childTexts(added), designedAttributeNodes);
    // Every node of the copy must be bound to elements inside the new attribute, never to elements
    // of the first attribute.
    EXPECT_TRUE(allBoundBelow(added, *added.Data));
    EXPECT_EQ(popupFor(added), NodePopup::Remove);
    EXPECT_EQ(popupFor(*listNode.child(0)), NodePopup::Section);

    auto &domains = project.attribute(0, 1).domainValues();
    ASSERT_EQ(domains.Children.Count(), 1);
    EXPECT_EQ(domains.FirstRecord, domains.Children.Items(0));
    EXPECT_EQ(domains.TreeNode, added.child(3));
    EXPECT_EQ(childTexts(*added.child(3)), std::vector<std::string>{"Attribute Domain Values 1"});
}

TEST(EntityAndAttributeTree, AddedRecordsAreNumberedByTheNodesOfTheirListAndNeverRenumbered)
{
    // Each pair is a list path and the caption prefix that its record nodes carry.
    const std::vector<std::pair<std::vector<std::string>, std::string>> lists{
        {{"Detailed Description"}, "Detailed Description "},
        {{"Detailed Description", "Detailed Description 1", "Attribute"}, "Attribute "},
        {{"Detailed Description", "Detailed Description 1", "Attribute", "Attribute 1", "Attribute Domain Values"},
         "Attribute Domain Values "},
        {{"Overview Description"}, "Overview Description "},
    };
    // A fresh project for each list, so that each list starts with one record.
    for (const auto &[path, prefix] : lists) {
        EntityProject project;
        auto &listNode = project.node(path);
        auto &list = static_cast<TMetaSection &>(*listNode.Data);
        // Add, add, remove the second, add: the nodes go from 1 to 1,2,3 to 1,3 and then to 1,3,3.
        // A new record takes the node count plus one, and the remaining nodes keep their texts.
        addRecord(listNode);
        addRecord(listNode);
        removeRecord(*listNode.child(1));
        addRecord(listNode);
        // For lists that drop removed records, the element count follows the same steps: 1, then
        // 3, then 2, then 3.
        EXPECT_EQ(childTexts(listNode), (std::vector<std::string>{prefix + "1", prefix + "3", prefix + "3"}));
        // A removed overview leaves its emptied record behind.
        EXPECT_EQ(list.Children.Count(), prefix == "Overview Description " ? 4 : 3) << prefix;
        // The record added last shows the same image as the first record.
        EXPECT_EQ(listNode.child(2)->ImageIndex, listNode.child(0)->ImageIndex) << prefix;
    }
}

TEST(EntityAndAttributeTree, AddedDetailedDescriptionHoldsOnlyTheFirstRecordOfItsLists)
{
    EntityProject project;
    auto &firstAttributes = project.node({"Detailed Description", "Detailed Description 1", "Attribute"});
    // Grows the first description to three attributes, then gives its first attribute a second
    // domain values record, so any copying of these would show in the new description.
    addRecord(firstAttributes);
    addRecord(firstAttributes);
    addRecord(*firstAttributes.child(0)->child(3));

    auto &listNode = project.node({"Detailed Description"});
    // The new description must start with one record in each list, not with the three attributes
    // and two domain values of the first description.
    addRecord(listNode);
    auto &descriptions = project.detailedDescriptions();
    ASSERT_EQ(descriptions.Children.Count(), 2);
    auto &added = *listNode.child(1);
    EXPECT_EQ(added.Text, "Detailed Description 2");
    EXPECT_EQ(added.Data, descriptions.Children.Items(1));
    EXPECT_EQ(childTexts(added), (std::vector<std::string>{"Entity Type", "Attribute"}));
    auto &attributeList = *added.child(1);
    EXPECT_EQ(childTexts(attributeList), std::vector<std::string>{"Attribute 1"});
    EXPECT_EQ(childTexts(*attributeList.child(0)), designedAttributeNodes);
    EXPECT_EQ(childTexts(*attributeList.child(0)->child(3)), std::vector<std::string>{"Attribute Domain Values 1"});
    EXPECT_TRUE(allBoundBelow(added, *added.Data));

    auto &attributes = project.detailedDescription(1).attributes();
    // The lists inside the new description must point their TreeNode at the new nodes.
    EXPECT_EQ(attributes.TreeNode, &attributeList);
    EXPECT_EQ(project.attribute(1, 0).domainValues().TreeNode, attributeList.child(0)->child(3));
    EXPECT_EQ(project.attribute(1, 0).domainValues().Children.Count(), 1);

    // Adding to the new attribute list leaves the first list at three nodes, so the two
    // descriptions share no list node.
    addRecord(attributeList);
    EXPECT_EQ(childTexts(attributeList), (std::vector<std::string>{"Attribute 1", "Attribute 2"}));
    EXPECT_EQ(firstAttributes.count(), 3);
}

TEST(EntityAndAttributeTree, RemovingAnAddedOverviewLeavesAnEmptyRecordThatWritesNothing)
{
    EntityProject project;
    // Project text of the untouched section, kept for comparison after the add and the remove.
    const auto before = project.projectText();
    auto &listNode = project.node({"Overview Description"});
    addRecord(listNode);
    auto &overviews = project.overviews();
    ASSERT_EQ(overviews.Children.Count(), 2);
    auto &added = *listNode.child(1);
    EXPECT_EQ(added.Text, "Overview Description 2");
    // The overview list holds records, and the added node is bound to the first child of the new
    // record rather than to the record itself.
    auto &record = static_cast<TMetaSection &>(*overviews.Children.Items(1));
    EXPECT_EQ(added.Data, record.Children.Items(0));
    EXPECT_NE(project.projectText(), before);

    // Removing drops the node but keeps the record, now with no children. UpdateFillState returns
    // false for it, and it writes nothing, so the project text is back to its earlier value.
    removeRecord(added);
    EXPECT_EQ(listNode.count(), 1);
    EXPECT_EQ(overviews.Children.Count(), 2);
    EXPECT_EQ(record.Children.Count(), 0);
    EXPECT_FALSE(record.UpdateFillState());
    EXPECT_EQ(project.projectText(), before);
}

} // namespace
} // namespace tarnwick
