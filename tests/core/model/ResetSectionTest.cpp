/*
 * This test checks that resetSection empties a map projection section's entered values and record
 * lists. The section object must stay the same one, in the same place in its group, with its
 * Active flag, its tree node link (in both directions) and its Unknown lines unchanged. A record
 * list is looked up again after the reset, and the test checks that it is empty and still hangs
 * below the section.
 */
#include "model/ResetSection.h"
#include "sections/reference/MapProjection.h"
#include "workspace/SectionNode.h"
#include "workspace/SectionTree.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// The cast is by reference, so it throws std::bad_cast when the named control is not a TMetaItem.
TMetaItem &itemNamed(TMetaSection &section, const char *controlName)
{
    return dynamic_cast<TMetaItem &>(*section.FindByName(controlName));
}

TEST(ResetSection, EmptiesValuesAndRecordsButKeepsTheSectionItsChoiceAndItsNode)
{
    TMetaDGroup planar;
    auto &mapProjection = planar.Add<TMapProjectionDlg>();
    SectionTree tree;
    // The node and the section point at each other. After the reset, both links must still hold.
    auto &node = tree.root().addChild("Map Projection", 0, NodeState::Chosen, &mapProjection);
    mapProjection.TreeNode = &node;
    // The inactive choice and the unknown line are set up here so the test can show that reset
    // keeps both.
    mapProjection.Active = false;
    mapProjection.Unknown.push_back({.Depth = 0, .Text = "Map_Projection_Parameters:"});
    itemNamed(mapProjection, "CmbMapProjection").Value = "Oblique Mercator";
    itemNamed(mapProjection, "EdtOMFalseEasting").Value = "500000";
    auto &points = dynamic_cast<TMetaSection &>(*mapProjection.FindByName("CtrlGridObliqueLinePoints"));
    // Adding a record gives the reset a record to remove.
    points.AddRecord();

    resetSection(mapProjection);

    EXPECT_EQ(planar.Items(0), &mapProjection);
    EXPECT_FALSE(mapProjection.Active);
    EXPECT_EQ(mapProjection.TreeNode, &node);
    EXPECT_EQ(node.Data, &mapProjection);
    EXPECT_EQ(mapProjection.Unknown.size(), 1u);
    EXPECT_EQ(itemNamed(mapProjection, "CmbMapProjection").Value, "");
    EXPECT_EQ(itemNamed(mapProjection, "EdtOMFalseEasting").Value, "");
    // The record list is looked up again rather than reused from before the reset.
    auto &freshPoints = dynamic_cast<TMetaSection &>(*mapProjection.FindByName("CtrlGridObliqueLinePoints"));
    EXPECT_EQ(freshPoints.Children.Count(), 0);
    EXPECT_EQ(freshPoints.Parent()->Parent(), &mapProjection);
    // A fixed child count catches a reset that adds children twice or loses some.
    EXPECT_EQ(mapProjection.Children.Count(), 23);
}

} // namespace
} // namespace tarnwick
