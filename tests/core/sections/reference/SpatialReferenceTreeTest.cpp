/*
 * Tests the section tree under "Spatial Reference". They check that designed nodes are bound to
 * their elements and that added planar systems copy the first system's nodes. They also check how
 * choosing among alternatives sets Active, node images, states and popups, and so decides what is
 * saved and built. The alternatives are geographic, planar and local, and inside a planar system
 * map projection, grid and local planar. Paths are child indexes below top-level node 3, the same
 * section that spatialReferenceOf reaches as section 3. A parameterized suite checks which
 * alternative is chosen when a file holds data in several.
 */
#include "ElementBuilders.h"
#include "SpatialReferenceFixtures.h"
#include "sections/reference/HorizontalCoordinateSystem.h"
#include "workspace/SectionTreeRules.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

// A node below "Spatial Reference" by child indexes.
SectionNode &nodeAt(Project &project, const std::vector<int> &path)
{
    // An empty path returns the Spatial Reference node itself.
    SectionNode *node = project.Tree().topLevel(3);
    for (int index : path)
        node = node->child(index);
    return *node;
}

const std::vector<int> geographic{0, 0};
const std::vector<int> planar{0, 1};
const std::vector<int> firstPlanar{0, 1, 0};
const std::vector<int> local{0, 2};

// The path is taken by value, so the named paths above stay unchanged; below(firstPlanar, 1) gives
// {0, 1, 0, 1}, the grid coordinate system.
std::vector<int> below(std::vector<int> path, int index)
{
    path.push_back(index);
    return path;
}

struct DesignedNode {
    std::vector<int> path;
    const char *text;
    int image;
    int state;
    const char *tagName;
    const char *standardNumber;
    // A null form class means the section must not be a dialog section.
    const char *formClass = nullptr;
};

TEST(SpatialReferenceTree, DesignedNodesAreBoundToTheirElements)
{
    using namespace NodeImage;
    using NodeState::Chosen;
    using NodeState::Unchosen;
    constexpr int none = NodeState::None;
    const std::vector<DesignedNode> designed{
        {{}, "Spatial Reference", KeyQuestionDots, none, "Spatial_Reference_Information",
         "Spatial Reference Information --"},
        {{0}, "Horizontal Coordinate System Definition", KeyQuestionDots, none,
         "Horizontal_Coordinate_System_Definition", " 4.1 "},
        {{0, 0}, "Geographic", Key, Chosen, "Geographic", " 4.1.1 ", "TFrmGeographic"},
        {{0, 1}, "Planar", GreyKeyDots, Unchosen, "", " 4.1.2 "},
        {{0, 1, 0}, "Planar 1", RecordDots, none, "Planar", " 4.1.2 "},
        {{0, 1, 0, 0}, "Map Projection", Key, Chosen, "Map_Projection", " 4.1.2.1 ", "TFrmMapPrj"},
        {{0, 1, 0, 1}, "Grid Coordinate System", GreyKey, Unchosen, "Grid_Coordinate_System", " 4.1.2.2 ",
         "TFrmGridCoordinateSystem"},
        {{0, 1, 0, 2}, "Local Planar", GreyKey, Unchosen, "Local_Planar", " 4.1.2.3 ", "TFrmLocalPlanar"},
        {{0, 1, 0, 3}, "Planar Coordinate Information", Key, none, "Planar_Coordinate_Information", " 4.1.2.4 ",
         "TFrmPlanarCoordinate"},
        {{0, 2}, "Local", GreyKey, Unchosen, "Local", " 4.1.3 ", "TFrmLocalHorizontal"},
        {{0, 3}, "Geodetic Model", Question, none, "Geodetic_Model", " 4.1.4 ", "TFrmGeodeticModel"},
        {{1}, "Vertical Coordinate System Definition", KeyQuestionDots, none, "Vertical_Coordinate_System_Definition",
         " 4.2 "},
        {{1, 0}, "Altitude System Definition", KeyQuestion, none, "Altitude_System_Definition", " 4.2.1 ",
         "TFrmAltitude"},
        {{1, 1}, "Depth System Definition", KeyQuestion, none, "Depth_System_Definition", " 4.2.2 ",
         "TFrmSRDepthDefinition"},
    };

    Project project;
    for (const auto &expected : designed) {
        auto &node = nodeAt(project, expected.path);
        SCOPED_TRACE(expected.text);
        EXPECT_EQ(node.Text, expected.text);
        EXPECT_EQ(node.ImageIndex, expected.image);
        EXPECT_EQ(node.StateIndex, expected.state);
        auto &section = dynamic_cast<TMetaSection &>(*node.Data);
        EXPECT_EQ(section.TagName, expected.tagName);
        EXPECT_EQ(section.StandardNumber, expected.standardNumber);
        // The root has no parent node to compare with, so only nested nodes check that the
        // element's parent is the parent node's element.
        if (!expected.path.empty()) {
            EXPECT_EQ(section.Parent(), node.parent()->Data);
        }
        const auto *dialog = dynamic_cast<TMetaDlgSection *>(&section);
        // The assert stops the test when the dialog kind is wrong, before FormClass is read.
        ASSERT_EQ(dialog != nullptr, expected.formClass != nullptr);
        if (dialog) {
            EXPECT_EQ(dialog->FormClass, expected.formClass);
        }
    }
    const auto order = project.Tree().nodesInOrder();
    // The count of nodes under Spatial Reference must equal the fourteen designed entries, so the
    // tree holds no undesigned node there.
    EXPECT_EQ(std::count_if(order.begin(), order.end(),
                            [](auto *node) { return node->topLevelAncestor()->Text == "Spatial Reference"; }),
              static_cast<long>(designed.size()));

    // The planar group must point back to its own node, and its first record must be the element
    // of "Planar 1".
    auto &planars = dynamic_cast<TSRPlanars_Section &>(*nodeAt(project, planar).Data);
    EXPECT_EQ(planars.TreeNode, &nodeAt(project, planar));
    EXPECT_EQ(planars.FirstRecord, nodeAt(project, firstPlanar).Data);
}

TEST(SpatialReferenceTree, AddedPlanarSystemCopiesTheFirstSystemsNodes)
{
    Project project;
    auto &planarNode = nodeAt(project, planar);
    // Two adds after the first system give three records, captioned "Planar 2" and "Planar 3".
    addRecord(planarNode);
    addRecord(planarNode);
    ASSERT_EQ(planarNode.count(), 3);
    // Captioned as the first system, with their numbers.
    EXPECT_EQ(planarNode.child(1)->Text, "Planar 2");
    EXPECT_EQ(planarNode.child(2)->Text, "Planar 3");

    auto &first = *planarNode.child(0);
    auto &added = *planarNode.child(2);
    auto &record = dynamic_cast<TSRPlanarSection &>(*added.Data);
    EXPECT_EQ(added.ImageIndex, NodeImage::RecordDots);
    EXPECT_EQ(popupFor(added), NodePopup::Remove);
    const std::vector<std::string> texts{"Map Projection", "Grid Coordinate System", "Local Planar",
                                         "Planar Coordinate Information"};
    ASSERT_EQ(added.count(), 4);
    for (int i = 0; i < 4; ++i) {
        auto &child = *added.child(i);
        EXPECT_EQ(child.Text, texts[static_cast<std::size_t>(i)]);
        // Image and state come from the first system's matching child, the overlay is cleared, and
        // each node is bound to the new record's matching child, which is active.
        EXPECT_EQ(child.ImageIndex, first.child(i)->ImageIndex);
        EXPECT_EQ(child.StateIndex, first.child(i)->StateIndex);
        EXPECT_EQ(child.OverlayIndex, NodeOverlay::None);
        EXPECT_EQ(child.Data, record.Children.Items(i));
        EXPECT_TRUE(child.Data->Active);
    }
    EXPECT_EQ(first.child(3)->Text, "Planar Coordinate Information");
}

TEST(SpatialReferenceTree, ChoosingAnAlternativeDecidesWhatIsSavedAndBuilt)
{
    Project project;
    ASSERT_TRUE(project.Open(fixturePath("planar.vnp")));
    auto &reference = spatialReferenceOf(project);
    // These values belong to the geographic alternative, which is unchosen in this fixture.
    for (const auto &[control, value] : std::vector<std::pair<std::string, std::string>>{
             {"EdtLatitudeResolution", "0.001"},
             {"EdtLongitudeResolution", "0.001"},
             {"CmbCoordinateUnits", "Decimal seconds"}})
        dynamic_cast<TMetaItem &>(*reference.FindByName(control)).Value = value;
    EXPECT_EQ(popupFor(nodeAt(project, geographic)), NodePopup::None);

    // Choosing geographic makes planar inactive, grey, unexpandable and without a popup. Both
    // texts then carry the geographic units and no "Planar" at all.
    ASSERT_TRUE(chooseAlternative(nodeAt(project, geographic)));
    project.UpdateFillStates();
    EXPECT_EQ(nodeAt(project, planar).StateIndex, NodeState::Unchosen);
    EXPECT_EQ(nodeAt(project, planar).ImageIndex, NodeImage::GreyKeyDots);
    EXPECT_FALSE(nodeAt(project, planar).Data->Active);
    EXPECT_FALSE(canExpand(nodeAt(project, planar)));
    EXPECT_EQ(popupFor(nodeAt(project, planar)), NodePopup::None);
    for (const auto &text : {projectTextOf(reference), metadataTextOf(reference)}) {
        EXPECT_NE(text.find("Geographic_Coordinate_Units: Decimal seconds"), std::string::npos) << text;
        EXPECT_EQ(text.find("Planar"), std::string::npos) << text;
    }

    ASSERT_TRUE(chooseAlternative(nodeAt(project, planar)));
    project.UpdateFillStates();
    EXPECT_FALSE(nodeAt(project, geographic).Data->Active);
    EXPECT_EQ(popupFor(nodeAt(project, planar)), NodePopup::Add);
    // Choosing planar again must give back exactly the fixture texts. This shows that the
    // geographic values set above are not written once geographic is inactive.
    EXPECT_EQ(projectTextOf(reference), fixtureText("planar.vnp"));
    EXPECT_EQ(metadataTextOf(reference), fixtureText("planar.met"));
}

// Files holding data in several alternatives of one group: the first in
// tree order that holds data is chosen and the others are made inactive.
struct RestoreCase {
    const char *name;
    std::vector<std::string> lines;
    std::vector<int> chosen;
    std::vector<std::vector<int>> unchosen;

    friend std::ostream &operator<<(std::ostream &out, const RestoreCase &restore) { return out << restore.name; }
};

class SpatialReferenceAlternatives : public ::testing::TestWithParam<RestoreCase> {};

// An alternative that holds data beside the chosen one stays active and is
// written back, until the user chooses between them; empty ones are off.
TEST_P(SpatialReferenceAlternatives, OpenChoosesTheFirstThatHoldsDataAndKeepsTheOthers)
{
    // The test's lines follow the horizontal definition heading, so they fill that group's
    // alternatives.
    std::string text = crlf({"Spatial_Reference_Information:", "Horizontal_Coordinate_System_Definition:"});
    for (const auto &line : GetParam().lines)
        text += line + "\r\n";
    Project project;
    ASSERT_TRUE(openText(project, text));

    auto &chosen = nodeAt(project, GetParam().chosen);
    EXPECT_EQ(chosen.StateIndex, NodeState::Chosen);
    EXPECT_TRUE(chosen.Data->Active);
    // Images below GreyKey are the non-grey ones, so this check depends on the order of the image
    // values.
    EXPECT_LT(chosen.ImageIndex, NodeImage::GreyKey);
    for (const auto &path : GetParam().unchosen) {
        auto &unchosen = nodeAt(project, path);
        // An unchosen alternative that holds data stays active and writes text, while an empty one
        // is inactive and writes nothing.
        const bool holdsData = unchosen.Data->FillState != fsEmpty;
        EXPECT_EQ(unchosen.StateIndex, NodeState::Unchosen) << unchosen.Text;
        EXPECT_EQ(unchosen.Data->Active, holdsData) << unchosen.Text;
        EXPECT_GE(unchosen.ImageIndex, NodeImage::GreyKey) << unchosen.Text;
        EXPECT_EQ(projectTextOf(*unchosen.Data).empty(), !holdsData) << unchosen.Text;
    }
}

// Tree order wins, not file order: geographic is chosen over planar even though its lines come
// later. Likewise grid, at {0, 1, 0, 1}, is chosen over local planar.
INSTANTIATE_TEST_SUITE_P(
    Groups, SpatialReferenceAlternatives,
    ::testing::Values(
        RestoreCase{"GeographicBeforePlanar",
                    {"Planar:", "Map_Projection:", "Map_Projection_Name: Robinson", "Geographic:",
                     "Latitude_Resolution: 0.01"},
                    geographic,
                    {planar, local}},
        RestoreCase{"PlanarBeforeLocal",
                    {"Local:", "Local_Description: Site grid", "Planar:", "Grid_Coordinate_System:",
                     "Grid_Coordinate_System_Name: other grid system"},
                    planar,
                    {geographic, local}},
        RestoreCase{"LocalAlone", {"Local:", "Local_Description: Site grid"}, local, {geographic, planar}},
        RestoreCase{"GridBeforeLocalPlanar",
                    {"Planar:", "Local_Planar:", "Local_Planar_Description: Site grid", "Grid_Coordinate_System:",
                     "Grid_Coordinate_System_Name: other grid system"},
                    below(firstPlanar, 1),
                    {below(firstPlanar, 0), below(firstPlanar, 2)}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tarnwick
