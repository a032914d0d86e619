/*
 * Tests the spatial domain element under the subtree harness: a bounding box followed by
 * G-polygons, each holding outer and exclusion rings of latitude and longitude points. ringLines
 * builds ring text from a compact pattern, and polygonsOf and childOf walk sections by fixed
 * positions down to polygon, ring and point. The tests show when a ring and a polygon count as
 * complete, that incomplete polygons stay out of the build while the element stays complete, how
 * stray longitudes are read, and that polygon text projects back to itself.
 */
#include "SubtreeHarness.h"
#include "sections/identification/SpatialDomain.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;
using SpatialDomain = SubtreeHarness<TSpatialDomainDlg>;

// A complete bounding box shared by the ring tests, so the element's own fill state does not
// depend on the polygons; the lines are unindented and have no top header.
const std::string bounds = crlf({"Role:", "Spatial_Domain:", "Bounding_Coordinates:", "West_Bounding_Coordinate: -77.5",
                                 "East_Bounding_Coordinate: -76", "North_Bounding_Coordinate: 39",
                                 "South_Bounding_Coordinate: 38.5"});

// Ring lines from a compact spelling: "ll" a point with both coordinates,
// "l-" a latitude alone, "-l" a longitude alone.
std::string ringLines(const std::string &points)
{
    std::string text;
    // Steps three characters per point, the two letters plus a separator. The bound i + 1 < size
    // lets the last pair stand without a trailing space: for "ll l-", i takes 0 and 3, giving a
    // full point and then a latitude alone. Every coordinate has the same value, so only the count
    // and order of the lines matter.
    for (std::size_t i = 0; i + 1 < points.size(); i += 3) {
        if (points[i] == 'l')
            text += "G-Ring_Latitude: 38.5\r\n";
        if (points[i + 1] == 'l')
            text += "G-Ring_Longitude: -77.5\r\n";
    }
    return text;
}

TMetaSection &polygonsOf(SpatialDomain &domain)
{
    // The polygon list sits at child 1 of the element.
    return static_cast<TMetaSection &>(*domain.element.Children.Items(1));
}

TMetaSection &childOf(TMetaSection &section, int index)
{
    return static_cast<TMetaSection &>(*section.Children.Items(index));
}

struct RingCase {
    const char *name;
    const char *points;
    TFillState ring;
};

class GRingFillState : public ::testing::TestWithParam<RingCase> {};

// Checks the ring, its single polygon and the element, then checks whether the polygon appears in
// the build.
TEST_P(GRingFillState, NeedsFourPointsAndCountsOnlyTheFirstFive)
{
    SpatialDomain domain(bounds + "Data_Set_G-Polygon:\r\nData_Set_G-Polygon_Outer_G-Ring:\r\n" +
                         ringLines(GetParam().points));
    auto &polygons = polygonsOf(domain);
    auto &ring = childOf(childOf(polygons, 0), 0);
    EXPECT_EQ(ring.FillState, GetParam().ring);
    EXPECT_EQ(polygons.FillState, GetParam().ring) << "one polygon with one outer ring";
    EXPECT_EQ(domain.element.FillState, fsComplete) << "the polygons are optional";
    // The polygon reaches the build only when its ring is complete.
    const bool built = domain.build().find("Data_Set_G-Polygon") != std::string::npos;
    EXPECT_EQ(built, GetParam().ring == fsComplete);
}

// Four full points complete a ring and three do not. An incomplete point among the first five
// makes the ring partial, but one in sixth place does not. A leading longitude alone is dropped,
// which still leaves four full points.
INSTANTIATE_TEST_SUITE_P(
    Cases, GRingFillState,
    ::testing::Values(RingCase{"FourPoints", "ll ll ll ll", fsComplete}, RingCase{"ThreePoints", "ll ll ll", fsPartial},
                      RingCase{"SixthPointWithoutLongitude", "ll ll ll ll ll l-", fsComplete},
                      RingCase{"SecondPointWithoutLongitude", "ll l- ll ll ll ll", fsPartial},
                      RingCase{"LatitudesOnly", "l- l- l- l-", fsPartial},
                      RingCase{"LongitudeBeforeAnyLatitudeIsDropped", "-l ll ll ll ll", fsComplete}),
    [](const auto &info) { return std::string(info.param.name); });

// Of "-l ll" only the full point survives, so the ring has one point holding its two items.
TEST(SpatialDomain, LongitudeBeforeAnyLatitudeMakesNoPoint)
{
    SpatialDomain domain(bounds + "Data_Set_G-Polygon:\r\nData_Set_G-Polygon_Outer_G-Ring:\r\n" +
                         ringLines("-l ll"));
    auto &ring = childOf(childOf(polygonsOf(domain), 0), 0);
    ASSERT_EQ(ring.Children.Count(), 1);
    EXPECT_EQ(childOf(ring, 0).Children.Count(), 2);
}

// A complete exclusion ring without an outer ring leaves the polygon partial and keeps it out of
// the build.
TEST(SpatialDomain, PolygonNeedsItsOuterRing)
{
    SpatialDomain domain(bounds + "Data_Set_G-Polygon:\r\nData_Set_G-Polygon_Exclusion_G-Ring:\r\n" +
                         ringLines("ll ll ll ll"));
    auto &polygon = childOf(polygonsOf(domain), 0);
    EXPECT_EQ(childOf(polygon, 0).FillState, fsComplete);
    EXPECT_EQ(polygon.FillState, fsPartial);
    EXPECT_EQ(domain.build().find("Data_Set_G-Polygon"), std::string::npos);
}

// Two polygons, the first with an outer and then an exclusion ring. Records take their class from
// the tag that was read, and values such as -76.000000 come back exactly as written.
TEST(SpatialDomain, PolygonsAndRingsReadBackAsAFixedPoint)
{
    const auto text = crlf({
        "Test_Information:",
        "\tRole:",
        "\t\tSpatial_Domain:",
        "\t\t\tBounding_Coordinates:",
        "\t\t\t\tWest_Bounding_Coordinate: -77.5",
        "\t\t\t\tEast_Bounding_Coordinate: -76.000000",
        "\t\t\tData_Set_G-Polygon:",
        "\t\t\t\tData_Set_G-Polygon_Outer_G-Ring:",
        "\t\t\t\t\tG-Ring_Latitude: 38.5",
        "\t\t\t\t\tG-Ring_Longitude: -77.5",
        "\t\t\t\tData_Set_G-Polygon_Exclusion_G-Ring:",
        "\t\t\t\t\tG-Ring_Latitude: 38.7",
        "\t\t\t\t\tG-Ring_Longitude: -77.1",
        "\t\t\tData_Set_G-Polygon:",
        "\t\t\t\tData_Set_G-Polygon_Outer_G-Ring:",
        "\t\t\t\t\tG-Ring_Latitude: 39",
        "\t\t\t\t\tG-Ring_Longitude: -76",
    });
    SpatialDomain domain(text);
    auto &polygons = polygonsOf(domain);
    ASSERT_EQ(polygons.Children.Count(), 2);
    auto &first = childOf(polygons, 0);
    ASSERT_EQ(first.Children.Count(), 2);
    EXPECT_EQ(first.Children.Items(0)->ClassType(), metaClassOf<TORingSection>);
    EXPECT_EQ(first.Children.Items(1)->ClassType(), metaClassOf<TERingSection>);
    EXPECT_EQ(domain.project(), text);
}

// AddRecord creates the class it is asked for, and without a class the polygon makes an outer
// ring. A point asked for a TPointSection makes a longitude item instead.
TEST(SpatialDomain, RecordsAreCreatedByTheClassAsked)
{
    TDataSetGPolySection polygon;
    EXPECT_EQ(polygon.AddRecord(metaClassOf<TERingSection>)->ClassType(), metaClassOf<TERingSection>);
    EXPECT_EQ(polygon.AddRecord()->ClassType(), metaClassOf<TORingSection>);
    TPointSection point;
    EXPECT_EQ(point.AddRecord(metaClassOf<TGRingLatItem>)->ClassType(), metaClassOf<TGRingLatItem>);
    EXPECT_EQ(point.AddRecord(metaClassOf<TPointSection>)->ClassType(), metaClassOf<TGRingLongItem>);

    TSpatialDomainDlg domain;
    EXPECT_EQ(domain.FindByName("Edtsouth")->TagName, "South_Bounding_Coordinate");
    auto *polygons = static_cast<TMetaSection *>(domain.FindByName("trVPolygons"));
    ASSERT_NE(polygons, nullptr);
    // The polygon tree is declared with four levels.
    EXPECT_EQ(polygons->TreeLevels, 4);
}

} // namespace
} // namespace tarnwick
