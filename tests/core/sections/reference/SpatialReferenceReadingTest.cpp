/*
 * Tests how metadata text is read into the spatial reference elements. Stray or misplaced lines
 * are dropped while reading goes on, an older layout is accepted, and repeated lines become
 * records in file order. Elements are reached either by control name (valueOf) or by a path of
 * child indexes (childAt). A missing name, a leaf in the middle of a path or a wrong class throws,
 * so a misread element fails its test. mapProjectionLines supplies the headings down to
 * Map_Projection, so a test lists only its projection's lines.
 */
#include "ElementBuilders.h"
#include "SpatialReferenceFixtures.h"
#include "sections/reference/HorizontalCoordinateSystem.h"
#include "sections/reference/ProjectionSections.h"
#include "sections/reference/VerticalCoordinateSystem.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

const std::string &valueOf(TMetaSection &section, std::string_view controlName)
{
    // A pointer cast yields null when the name is missing or names a section, and that case is
    // thrown as std::logic_error.
    auto *item = dynamic_cast<TMetaItem *>(section.FindByName(controlName));
    if (!item)
        throw std::logic_error("no item bound to " + std::string(controlName));
    return item->Value;
}

// The element at a path of child indexes; a wrong class throws.
template <class Element = TMetaSection>
Element &childAt(TMetaSection &section, const std::vector<int> &path)
{
    TMetaDObject *child = &section;
    for (int index : path)
        child = dynamic_cast<TMetaSection &>(*child).Children.Items(index);
    return dynamic_cast<Element &>(*child);
}

const std::string &itemValue(TMetaSection &section, const std::vector<int> &path)
{
    return childAt<TMetaItem>(section, path).Value;
}

TSRPlanars_Section &planarsOf(Project &project)
{
    // Path {0, 1} is the horizontal definition's second child, the planar group.
    return childAt<TSRPlanars_Section>(spatialReferenceOf(project), {0, 1});
}

std::string mapProjectionLines(std::initializer_list<std::string> projectionLines)
{
    std::string text = crlf({"Spatial_Reference_Information:", "Horizontal_Coordinate_System_Definition:", "Planar:",
                             "Map_Projection:"});
    return text + crlf(projectionLines);
}

TEST(SpatialReferenceReading, ThirdStandardParallelIsDroppedAndReadingGoesOn)
{
    Project project;
    ASSERT_TRUE(openText(project, mapProjectionLines({"Map_Projection_Name: Lambert Conformal Conic",
                                                      "Lambert_Conformal_Conic:", "Standard_Parallel: 30",
                                                      "Standard_Parallel: 40", "Standard_Parallel: 50",
                                                      "Longitude_of_Central_Meridian: -96"})));
    // From the planars group, {0, 0, 8} is the first record, then its first child (Map
    // Projection), then that child's child at index 8.
    auto &lambert = childAt<TLambertConformalConicSection>(planarsOf(project), {0, 0, 8});
    // Only two parallel slots exist, {0, 0} and {0, 1}, holding "30" and "40". The third line
    // ("50") is dropped, and the meridian line after it is still read.
    EXPECT_EQ(itemValue(lambert, {0, 0}), "30");
    EXPECT_EQ(itemValue(lambert, {0, 1}), "40");
    EXPECT_EQ(valueOf(lambert, "EdtLCCLongitudeCentralMeridian"), "-96");
}

TEST(SpatialReferenceReading, ObliqueLineLongitudeBeforeAnyPointIsDroppedAndReadingGoesOn)
{
    Project project;
    ASSERT_TRUE(openText(project, mapProjectionLines({"Map_Projection_Name: Oblique Mercator", "Oblique_Mercator:",
                                                      "Scale_Factor_at_Center_Line: 0.9996",
                                                      "Oblique_Line_Longitude: -120.0", "Oblique_Line_Latitude: 45.0",
                                                      "Oblique_Line_Longitude: -123.5",
                                                      "Latitude_of_Projection_Origin: 46.0",
                                                      "Planar_Coordinate_Information:",
                                                      "Planar_Coordinate_Encoding_Method: coordinate pair",
                                                      "Vertical_Coordinate_System_Definition:",
                                                      "Altitude_System_Definition:",
                                                      "Altitude_Datum_Name: North American Vertical Datum of 1988"})));
    // The first longitude comes before any latitude, so it is dropped. The latitude opens a point
    // and the later longitude joins it, giving one point of 45.0 and -123.5.
    auto &record = childAt(planarsOf(project), {0});
    auto &oblique = childAt<TObliqueMercatorSection>(record, {0, 12});
    ASSERT_EQ(childAt<TObliqueLinePoints_Section>(oblique, {2}).Children.Count(), 1);
    EXPECT_EQ(itemValue(oblique, {2, 0, 0}), "45.0");
    EXPECT_EQ(itemValue(oblique, {2, 0, 1}), "-123.5");
    EXPECT_EQ(valueOf(oblique, "EdtOMLatitudeProjectionOrigin"), "46.0");
    // Lines after the oblique projection are still read, through to the vertical section, which
    // shows that the dropped line did not stop reading.
    EXPECT_EQ(valueOf(record, "CmbPlanarCoordinateEncodingMethod"), "coordinate pair");
    EXPECT_EQ(valueOf(spatialReferenceOf(project), "EdtAltDatumName"), "North American Vertical Datum of 1988");
}

// The azimuth items stand under their own header as the standard has it;
// files of the older layout put them directly under the projection.
TEST(SpatialReferenceReading, ObliqueLineAzimuthIsReadInBothLayoutsAndWrittenUnderItsHeader)
{
    const std::vector<std::vector<std::string>> layouts{
        {"Oblique_Line_Azimuth:", "Azimuthal_Angle: 30.0", "Azimuth_Measure_Point_Longitude: -120.0"},
        {"Azimuthal_Angle: 30.0", "Azimuth_Measure_Point_Longitude: -120.0"},
    };
    for (const auto &azimuthLines : layouts) {
        // A bare group holding only an oblique mercator section reads the text without a project
        // or tree.
        TMetaDGroup sections;
        auto &oblique = sections.Add<TObliqueMercatorSection>();
        std::string text = crlf({"Scale_Factor_at_Center_Line: 1.0"});
        for (const auto &line : azimuthLines)
            text += line + "\r\n";
        text += crlf({"Latitude_of_Projection_Origin: 46.0", "False_Easting: 0.0", "False_Northing: 0.0"});
        ReadMetadataText(sections, text);

        // The streamed first line names the layout under test, either the heading or the bare
        // Azimuthal_Angle.
        EXPECT_TRUE(oblique.UpdateFillState()) << azimuthLines.front();
        // Both layouts write the same text, with the two azimuth items one level below
        // Oblique_Line_Azimuth.
        EXPECT_EQ(metadataTextOf(oblique),
                  crlf({"\tOblique_Mercator:", "\t\tScale_Factor_at_Center_Line: 1.0", "\t\tOblique_Line_Azimuth:",
                        "\t\t\tAzimuthal_Angle: 30.0", "\t\t\tAzimuth_Measure_Point_Longitude: -120.0",
                        "\t\tLatitude_of_Projection_Origin: 46.0", "\t\tFalse_Easting: 0.0",
                        "\t\tFalse_Northing: 0.0"}))
            << azimuthLines.front();
    }
}

TEST(SpatialReferenceReading, EachPlanarLineOpensAPlanarSystemWithItsOwnNodes)
{
    Project project;
    ASSERT_TRUE(openText(project, crlf({"Spatial_Reference_Information:", "Horizontal_Coordinate_System_Definition:",
                                        "Planar:", "Map_Projection:", "Map_Projection_Name: Mercator", "Planar:",
                                        "Map_Projection:", "Map_Projection_Name: Robinson", "Planar:",
                                        "Grid_Coordinate_System:",
                                        "Grid_Coordinate_System_Name: ARC Coordinate System"})));
    auto &planars = planarsOf(project);
    ASSERT_EQ(planars.Children.Count(), 3);
    // The first Planar line fills the group's first record; later Planar lines add records after
    // it.
    EXPECT_EQ(planars.FirstRecord, planars.Children.Items(0));
    EXPECT_EQ(valueOf(childAt(planars, {0}), "CmbMapProjection"), "Mercator");
    EXPECT_EQ(valueOf(childAt(planars, {1}), "CmbMapProjection"), "Robinson");
    EXPECT_EQ(valueOf(childAt(planars, {2}), "CmbCoordinateSystem"), "ARC Coordinate System");

    auto *planarNode = planars.TreeNode;
    // Each record gets its own child node, captioned "Planar N" with N counting from 1 and bound
    // to that record.
    ASSERT_EQ(planarNode->count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(planarNode->child(i)->Text, "Planar " + std::to_string(i + 1));
        EXPECT_EQ(planarNode->child(i)->Data, planars.Children.Items(i));
    }
}

TEST(SpatialReferenceReading, FileWithoutPlanarLeavesTheFirstPlanarSystemEmpty)
{
    Project project;
    ASSERT_TRUE(project.Open(fixturePath("geographic.vnp")));
    auto &planars = planarsOf(project);
    // The fixture has no Planar line, so the single first record stays unclaimed and the group's
    // fill state stays empty.
    ASSERT_EQ(planars.Children.Count(), 1);
    EXPECT_FALSE(planars.FirstRecordClaimed);
    EXPECT_EQ(planars.FillState, fsEmpty);
}

TEST(SpatialReferenceReading, ResolutionLinesBecomeRecordsInFileOrder)
{
    Project project;
    ASSERT_TRUE(openText(project, crlf({"Spatial_Reference_Information:", "Vertical_Coordinate_System_Definition:",
                                        "Altitude_System_Definition:", "Altitude_Resolution: 1.0",
                                        "Altitude_Resolution: 0.5", "Altitude_Distance_Units: Meters",
                                        "Depth_System_Definition:", "Depth_Resolution: 2.0"})));
    // Child {1} is the vertical definition. Below it, {0, 1} holds the altitude resolutions and
    // {1, 1} the depth child whose records are counted.
    auto &vertical = childAt(spatialReferenceOf(project), {1});
    auto &altitudes = childAt<TAltResolutionsSection>(vertical, {0, 1});
    // Both Altitude_Resolution lines become records in file order ("1.0" then "0.5"), and the
    // units line after them is still bound.
    ASSERT_EQ(altitudes.Children.Count(), 2);
    EXPECT_EQ(itemValue(altitudes, {0, 0}), "1.0");
    EXPECT_EQ(itemValue(altitudes, {1, 0}), "0.5");
    EXPECT_EQ(valueOf(vertical, "EdtAltDistanceUnits"), "Meters");
    EXPECT_EQ(childAt(vertical, {1, 1}).Children.Count(), 1);
}

} // namespace
} // namespace tarnwick
