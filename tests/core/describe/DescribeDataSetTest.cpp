/*
 * Tests how a GDAL data set is described and filled into a project's metadata. Each test writes a
 * small vector layer or GeoTIFF into a temporary folder, runs describeDataSet on it and
 * fillFromDescription into the fixture's project, then reads values back by tag path. Together the
 * tests cover bounding coordinates in geographic degrees, the choice between a grid system, a map
 * projection and geographic coordinates, the geodetic model, object counts, attribute domains, and
 * raster cell sizes and counts. They also cover refilling, an unreadable file, filling only chosen
 * parts, and how fill states and the left-out report follow.
 */
#include "DescribedProject.h"
#include "check/SectionsLeftOut.h"
#include "describe/gdal/DescribeDataSet.h"
#include "describe/FillFromDataSet.h"
#include "model/MetaFileError.h"
#include "support/GdalDataSets.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace tarnwick {
namespace {

using namespace testing;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::MatchesRegex;
using ::testing::StartsWith;

// Fills every part the description offers; tests that need only some parts call
// fillFromDescription with their own list.
void fillAll(Project &project, const std::string &dataSet)
{
    fillFromDescription(project, describeDataSet(dataSet), everyDescribedPart);
}

// std::atof gives 0 for an empty or non-numeric value, so a missing coordinate shows up as a
// failed EXPECT_NEAR rather than an exception.
double numberAt(Project &project, std::initializer_list<std::string_view> tags)
{
    return std::atof(valueAt(project, tags).c_str());
}

// The planar systems, the alternative to geographic coordinates, are the
// list that holds the records tagged "Planar".
bool planarChosen(Project &project)
{
    return elementAt(project, {"Horizontal_Coordinate_System_Definition", "Planar"})->Parent()->Active;
}

// Twenty-one distinct names make a text field too varied to enumerate.
std::vector<FeatureContent> parcels()
{
    // Each feature's values follow the field order SLOPE, SHARE, SURVEYED, COVER, OWNER given in
    // UtmShapefileTest::SetUp.
    std::vector<FeatureContent> features;
    for (int i = 0; i < 21; ++i) {
        // x runs from 499000 to 499200 in steps of 10. With the fixed vertex at 501000, the layer
        // spans eastings 499000 to 501000 and northings 4000000 to 4002000, which the bounding
        // test expects in degrees.
        const auto x = std::to_string(499000 + i * 10);
        // i % 3 cycles through wood, field and empty, so COVER has just two distinct non-empty
        // values and is enumerated.
        const auto kind = i % 3 == 0 ? "wood" : i % 3 == 1 ? "field" : "";
        // SLOPE runs from -20 to 80 and SHARE from 0 to 5. SURVEYED is empty for i == 4 and
        // otherwise 2020-01-05. OWNER differs for every feature.
        features.push_back({"POLYGON((" + x + " 4000000," + x + " 4002000,501000 4002000," + x + " 4000000))",
                            {std::to_string(i * 5 - 20), std::to_string(0.25 * i), i == 4 ? "" : "2020-01-05",
                             kind, "owner " + std::to_string(i)}});
    }
    // The last feature (i == 20) gets a later date, so SURVEYED's range is 20200105 to 20211231
    // rather than a single day.
    features.back().values[2] = "2021-12-31";
    return features;
}

class DescribeDataSetTest : public ::testing::Test {
protected:
    TemporaryFolder folder;
    // folder is declared first, so it is constructed before project is built over its folder;
    // members are initialised in declaration order.
    Project project{folder.folder()};
};

// A Shapefile in UTM zone 17 north on NAD83, with a field of each kind.
class UtmShapefileTest : public DescribeDataSetTest {
protected:
    void SetUp() override
    {
        // SetUp runs before each test of this suite, so each test reads its own fill of the same
        // 21 parcels in a fresh folder.
        writeVectorDataSet(folder.path("parcels.shp"), "ESRI Shapefile",
                           {{"parcels", 26917, wkbPolygon,
                             {{"SLOPE", OFTInteger}, {"SHARE", OFTReal}, {"SURVEYED", OFTDate},
                              {"COVER", OFTString}, {"OWNER", OFTString}},
                             parcels()}});
        fillAll(project, folder.path("parcels.shp"));
    }
};

TEST_F(UtmShapefileTest, BoundingCoordinatesAreGeographicDegreesLongitudeFirst)
{
    // One kilometre either side of the central meridian, 4000 to 4002 km north.
    EXPECT_NEAR(numberAt(project, {"Spatial_Domain", "West_Bounding_Coordinate"}), -81.0111, 0.0005);
    EXPECT_NEAR(numberAt(project, {"Spatial_Domain", "East_Bounding_Coordinate"}), -80.9889, 0.0005);
    EXPECT_NEAR(numberAt(project, {"Spatial_Domain", "South_Bounding_Coordinate"}), 36.1447, 0.0005);
    EXPECT_NEAR(numberAt(project, {"Spatial_Domain", "North_Bounding_Coordinate"}), 36.1628, 0.0005);
    // The standard's form: six decimals.
    EXPECT_THAT(valueAt(project, {"Spatial_Domain", "West_Bounding_Coordinate"}), MatchesRegex("-81\\.[0-9]{6}"));
}

TEST_F(UtmShapefileTest, UtmZoneIsTheChosenGridSystemWithItsTransverseMercator)
{
    const auto *grid = elementAt(project, {"Planar", "Grid_Coordinate_System"});
    ASSERT_NE(grid, nullptr);
    // The zone is a Grid_Coordinate_System under Planar, so its alternatives, Map_Projection and
    // Geographic, must stay inactive.
    EXPECT_TRUE(grid->Active);
    EXPECT_FALSE(elementAt(project, {"Planar", "Map_Projection"})->Active);
    EXPECT_TRUE(planarChosen(project));
    EXPECT_FALSE(elementAt(project, {"Horizontal_Coordinate_System_Definition", "Geographic"})->Active);
    EXPECT_EQ(valueAt(project, {"Grid_Coordinate_System", "Grid_Coordinate_System_Name"}),
              "Universal Transverse Mercator");
    EXPECT_EQ(valueAt(project, {"Universal_Transverse_Mercator", "UTM_Zone_Number"}), "17");
    // Parameters are expected as the shortest text of each number: -81 rather than -81.000000, and
    // 500000 without decimals.
    const std::initializer_list<std::pair<std::string_view, std::string>> parameters{
        {"Scale_Factor_at_Central_Meridian", "0.9996"},
        {"Longitude_of_Central_Meridian", "-81"},
        {"Latitude_of_Projection_Origin", "0"},
        {"False_Easting", "500000"},
        {"False_Northing", "0"}};
    for (const auto &[tag, value] : parameters)
        EXPECT_EQ(valueAt(project, {"Universal_Transverse_Mercator", "Transverse_Mercator", tag}), value) << tag;
    EXPECT_EQ(valueAt(project, {"Planar_Coordinate_Information", "Planar_Coordinate_Encoding_Method"}),
              "coordinate pair");
    EXPECT_EQ(valueAt(project, {"Planar_Coordinate_Information", "Planar_Distance_Units"}), "Meters");
    EXPECT_EQ(grid->FillState, fsComplete);
}

TEST_F(UtmShapefileTest, GeodeticModelByTheStandardsNames)
{
    EXPECT_EQ(valueAt(project, {"Geodetic_Model", "Horizontal_Datum_Name"}), "North American Datum of 1983");
    EXPECT_EQ(valueAt(project, {"Geodetic_Model", "Ellipsoid_Name"}), "Geodetic Reference System 80");
    EXPECT_EQ(valueAt(project, {"Geodetic_Model", "Semi-major_Axis"}), "6378137");
    EXPECT_EQ(valueAt(project, {"Geodetic_Model", "Denominator_of_Flattening_Ratio"}), "298.257222101");
    EXPECT_EQ(elementAt(project, {"Geodetic_Model"})->FillState, fsComplete);
}

TEST_F(UtmShapefileTest, PolygonsAreCountedAsGPolygons)
{
    EXPECT_EQ(valueAt(project, {"Spatial_Data_Organization_Information", "Direct_Spatial_Reference_Method"}),
              "Vector");
    const auto *terms = elementAt(project, {"Spatial_Data_Organization_Information", "SDTS_Terms_Description"});
    // All 21 polygons are counted under a single object type.
    EXPECT_THAT(valuesBelow(terms, "SDTS_Point_and_Vector_Object_Type"), ElementsAre("G-polygon"));
    EXPECT_THAT(valuesBelow(terms, "Point_and_Vector_Object_Count"), ElementsAre("21"));
    EXPECT_EQ(elementAt(project, {"Spatial_Data_Organization_Information"})->FillState, fsComplete);
}

TEST_F(UtmShapefileTest, OneAttributePerFieldWithTheDomainItsValuesAllow)
{
    const auto *descriptions = elementAt(project, {"Detailed_Description"});
    EXPECT_THAT(valuesBelow(descriptions, "Entity_Type_Label"), ElementsAre("parcels"));
    EXPECT_THAT(valuesBelow(descriptions, "Attribute_Label"), ElementsAre("SLOPE", "SHARE", "SURVEYED", "COVER", "OWNER"));
    // Ranges come only from the number and date fields. SLOPE gives -20 to 80. SHARE's to_string
    // texts 0.000000 to 5.000000 are written as 0 and 5. SURVEYED's dates become YYYYMMDD, with
    // feature 4's empty date skipped.
    EXPECT_THAT(valuesBelow(descriptions, "Range_Domain_Minimum"), ElementsAre("-20", "0", "20200105"));
    EXPECT_THAT(valuesBelow(descriptions, "Range_Domain_Maximum"), ElementsAre("80", "5", "20211231"));
    // Empty texts are no value; definitions are left to the user.
    EXPECT_THAT(valuesBelow(descriptions, "Enumerated_Domain_Value"), ElementsAre("field", "wood"));
    // Each enumerated value gets a definition element, left empty.
    EXPECT_THAT(valuesBelow(descriptions, "Enumerated_Domain_Value_Definition"), Each(IsEmpty()));
    // Only OWNER, with its 21 distinct names, is unrepresentable; COVER was enumerated.
    EXPECT_THAT(valuesBelow(descriptions, "Unrepresentable_Domain"), ElementsAre(HasSubstr("Text")));
    EXPECT_THAT(valuesBelow(descriptions, "Attribute_Definition"), Each(IsEmpty()));
}

TEST_F(DescribeDataSetTest, FieldsWithoutValuesOrOfOtherKinds)
{
    // PAGE and NOTE hold only empty values and IMAGE is binary, so no field yields a range or an
    // enumeration.
    writeVectorDataSet(folder.path("scans.gpkg"), "GPKG",
                       {{"scans", 4326, wkbPoint, {{"PAGE", OFTInteger}, {"IMAGE", OFTBinary}, {"NOTE", OFTString}},
                         {{"POINT(-105.5 40.25)", {"", "0A0B", ""}}}}});
    fillAll(project, folder.path("scans.gpkg"));

    const auto *descriptions = elementAt(project, {"Detailed_Description"});
    EXPECT_THAT(valuesBelow(descriptions, "Attribute_Label"), ElementsAre("PAGE", "IMAGE", "NOTE"));
    // A number never given has no range to state.
    EXPECT_THAT(valuesBelow(descriptions, "Range_Domain_Minimum"), IsEmpty());
    // A text field without values still counts as Text, while the binary field names its type.
    EXPECT_THAT(valuesBelow(descriptions, "Unrepresentable_Domain"), ElementsAre("Values of type Binary", "Text"));
}

TEST_F(DescribeDataSetTest, StatePlaneLayerNamesItsZoneAndLambertParameters)
{
    // Two line strings in a projected system; the expectations below fix its zone as 0403 and its
    // Lambert parameters.
    writeVectorDataSet(folder.path("roads.gpkg"), "GPKG",
                       {{"roads", 26943, wkbLineString, {},
                         {{"LINESTRING(2000000 500000,2001000 501000)", {}},
                          {"LINESTRING(2001000 501000,2002000 500500)", {}}}}});
    fillAll(project, folder.path("roads.gpkg"));

    EXPECT_EQ(valueAt(project, {"Grid_Coordinate_System", "Grid_Coordinate_System_Name"}),
              "State Plane Coordinate System 1983");
    EXPECT_EQ(valueAt(project, {"State_Plane_Coordinate_System", "SPCS_Zone_Identifier"}), "0403");
    const auto *lambert = elementAt(project, {"State_Plane_Coordinate_System", "Lambert_Conformal_Conic"});
    // The parallels are repeating decimals, so only their leading digits are compared.
    EXPECT_THAT(valuesBelow(lambert, "Standard_Parallel"), ElementsAre(StartsWith("38.43333"), StartsWith("37.06666")));
    EXPECT_THAT(valuesBelow(lambert, "Longitude_of_Central_Meridian"), ElementsAre("-120.5"));
    EXPECT_THAT(valuesBelow(lambert, "Latitude_of_Projection_Origin"), ElementsAre("36.5"));
    EXPECT_THAT(valuesBelow(lambert, "False_Easting"), ElementsAre("2000000"));
    EXPECT_EQ(elementAt(project, {"Grid_Coordinate_System"})->FillState, fsComplete);
    const auto *terms = elementAt(project, {"SDTS_Terms_Description"});
    // Line strings are reported as String, one per feature.
    EXPECT_THAT(valuesBelow(terms, "SDTS_Point_and_Vector_Object_Type"), ElementsAre("String"));
    EXPECT_THAT(valuesBelow(terms, "Point_and_Vector_Object_Count"), ElementsAre("2"));
}

TEST_F(DescribeDataSetTest, AlbersRasterGivesItsProjectionCellSizeAndCounts)
{
    // The raster has 20 columns, 10 rows and 3 bands. Its GDAL geotransform puts the origin at
    // 1000000, 2000000, with cells 30 wide and -30 high.
    writeGeoTiff(folder.path("cover.tif"), {5070, 20, 10, 3, {1000000, 30, 0, 2000000, 0, -30}});
    fillAll(project, folder.path("cover.tif"));

    EXPECT_TRUE(elementAt(project, {"Planar", "Map_Projection"})->Active);
    EXPECT_EQ(valueAt(project, {"Map_Projection", "Map_Projection_Name"}), "Albers Conical Equal Area");
    const auto *albers = elementAt(project, {"Map_Projection", "Albers_Conical_Equal_Area"});
    EXPECT_THAT(valuesBelow(albers, "Standard_Parallel"), ElementsAre("29.5", "45.5"));
    EXPECT_THAT(valuesBelow(albers, "Longitude_of_Central_Meridian"), ElementsAre("-96"));
    EXPECT_THAT(valuesBelow(albers, "Latitude_of_Projection_Origin"), ElementsAre("23"));
    EXPECT_EQ(elementAt(project, {"Map_Projection"})->FillState, fsComplete);
    EXPECT_EQ(valueAt(project, {"Planar_Coordinate_Information", "Planar_Coordinate_Encoding_Method"}),
              "row and column");
    // Resolutions are the magnitudes of the cell sizes, so both 30 and -30 give 30.
    EXPECT_EQ(valueAt(project, {"Coordinate_Representation", "Abscissa_Resolution"}), "30");
    EXPECT_EQ(valueAt(project, {"Coordinate_Representation", "Ordinate_Resolution"}), "30");

    EXPECT_EQ(valueAt(project, {"Spatial_Data_Organization_Information", "Direct_Spatial_Reference_Method"}),
              "Raster");
    EXPECT_TRUE(elementAt(project, {"Raster_Object_Information"})->Active);
    EXPECT_EQ(valueAt(project, {"Raster_Object_Information", "Raster_Object_Type"}), "Grid Cell");
    // Row_Count is the raster's height, 10, and Column_Count its width, 20; the 3 bands give
    // Vertical_Count.
    EXPECT_EQ(valueAt(project, {"Raster_Object_Information", "Row_Count"}), "10");
    EXPECT_EQ(valueAt(project, {"Raster_Object_Information", "Column_Count"}), "20");
    EXPECT_EQ(valueAt(project, {"Raster_Object_Information", "Vertical_Count"}), "3");
    // A raster states no attributes: the detailed description stays empty.
    EXPECT_EQ(elementAt(project, {"Detailed_Description"})->FillState, fsEmpty);
}

TEST_F(DescribeDataSetTest, GeographicRasterGivesItsCellsAsLatitudeAndLongitudeResolution)
{
    // Cells half a degree wide and a quarter of a degree high.
    writeGeoTiff(folder.path("relief.tif"), {4326, 8, 4, 1, {-110, 0.5, 0, 42, 0, -0.25}});
    fillAll(project, folder.path("relief.tif"));

    // Latitude resolution comes from the cell height, |-0.25|, and longitude resolution from the
    // width, 0.5.
    EXPECT_EQ(valueAt(project, {"Geographic", "Latitude_Resolution"}), "0.25");
    EXPECT_EQ(valueAt(project, {"Geographic", "Longitude_Resolution"}), "0.5");
    EXPECT_EQ(elementAt(project, {"Horizontal_Coordinate_System_Definition"})->FillState, fsComplete);
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "West_Bounding_Coordinate"}), "-110.000000");
    // East is -110 + 8 × 0.5 = -106 and south is 42 - 4 × 0.25 = 41, both written with six
    // decimals.
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "East_Bounding_Coordinate"}), "-106.000000");
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "North_Bounding_Coordinate"}), "42.000000");
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "South_Bounding_Coordinate"}), "41.000000");
    EXPECT_EQ(valueAt(project, {"Raster_Object_Information", "Vertical_Count"}), "1");
}

TEST_F(DescribeDataSetTest, GeographicPointLayerKeepsLongitudeAndLatitudeApart)
{
    // WKT points give x then y, so with x read as longitude the bounds must come out as west
    // -105.5, east -104.75, north 40.25 and south 39.5.
    writeVectorDataSet(folder.path("wells.geojson"), "GeoJSON",
                       {{"wells", 4326, wkbPoint, {{"DEPTH", OFTReal}},
                         {{"POINT(-105.5 40.25)", {"12.5"}}, {"POINT(-104.75 39.5)", {"3"}}}}});
    fillAll(project, folder.path("wells.geojson"));

    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "West_Bounding_Coordinate"}), "-105.500000");
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "East_Bounding_Coordinate"}), "-104.750000");
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "North_Bounding_Coordinate"}), "40.250000");
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "South_Bounding_Coordinate"}), "39.500000");
    EXPECT_TRUE(elementAt(project, {"Horizontal_Coordinate_System_Definition", "Geographic"})->Active);
    EXPECT_EQ(valueAt(project, {"Geographic", "Geographic_Coordinate_Units"}), "Decimal degrees");
    EXPECT_EQ(valueAt(project, {"Geodetic_Model", "Horizontal_Datum_Name"}), "World Geodetic System of 1984");
    EXPECT_EQ(valueAt(project, {"Spatial_Data_Organization_Information", "Direct_Spatial_Reference_Method"}),
              "Point");
    const auto *terms = elementAt(project, {"SDTS_Terms_Description"});
    EXPECT_THAT(valuesBelow(terms, "SDTS_Point_and_Vector_Object_Type"), ElementsAre("Entity point"));
    EXPECT_THAT(valuesBelow(terms, "Point_and_Vector_Object_Count"), ElementsAre("2"));
    // DEPTH holds 12.5 and 3, so its minimum is 3, written without decimals.
    EXPECT_THAT(valuesBelow(elementAt(project, {"Detailed_Description"}), "Range_Domain_Minimum"), ElementsAre("3"));
}

// One projection case: the layer's EPSG code, the expected projection name and tag, and one
// parameter with its expected text.
struct ProjectionCase {
    int epsg;
    std::string projectionName;
    std::string_view projectionTag;
    std::string_view parameterTag;
    std::string parameterValue;

    // Names the case in test output by code and parameter, since several cases share a code.
    friend std::ostream &operator<<(std::ostream &out, const ProjectionCase &projection)
    {
        return out << "EPSG:" << projection.epsg << " " << projection.parameterTag;
    }
};

class MapProjectionTest : public DescribeDataSetTest, public ::testing::WithParamInterface<ProjectionCase> {};

TEST_P(MapProjectionTest, MethodAndParametersAreTheStandards)
{
    const auto &projection = GetParam();
    // One point is enough to give the layer its coordinate system; its coordinates are not
    // checked.
    writeVectorDataSet(folder.path("sites.geojson"), "GeoJSON",
                       {{"sites", projection.epsg, wkbPoint, {}, {{"POINT(1000 2000)", {}}}}});
    fillAll(project, folder.path("sites.geojson"));

    EXPECT_EQ(valueAt(project, {"Map_Projection", "Map_Projection_Name"}), projection.projectionName);
    EXPECT_EQ(valueAt(project, {"Map_Projection", projection.projectionTag, projection.parameterTag}),
              projection.parameterValue);
    EXPECT_EQ(elementAt(project, {"Map_Projection"})->FillState, fsComplete);
}

// Several codes appear twice so that two of their parameters are checked. The 32661
// Standard_Parallel case expects an empty value, meaning no parallel is written.
INSTANTIATE_TEST_SUITE_P(
    GdalMethods, MapProjectionTest,
    ::testing::Values(
        ProjectionCase{3031, "Polar Stereographic", "Polar_Stereographic", "Standard_Parallel", "-71"},
        ProjectionCase{3031, "Polar Stereographic", "Polar_Stereographic", "Straight-Vertical_Longitude_from_Pole", "0"},
        // Universal polar stereographic north: by its scale factor, the pole no parallel.
        ProjectionCase{32661, "Polar Stereographic", "Polar_Stereographic", "Scale_Factor_at_Projection_Origin",
                       "0.994"},
        ProjectionCase{32661, "Polar Stereographic", "Polar_Stereographic", "Standard_Parallel", ""},
        ProjectionCase{3395, "Mercator", "Mercator", "Scale_Factor_at_Equator", "1"},
        ProjectionCase{2154, "Lambert Conformal Conic", "Lambert_Conformal_Conic", "Latitude_of_Projection_Origin",
                       "46.5"},
        ProjectionCase{3035, "Lambert Azimuthal Equal Area", "Lambert_Azimuthal_Equal_Area",
                       "Longitude_of_Projection_Center", "10"},
        ProjectionCase{3035, "Lambert Azimuthal Equal Area", "Lambert_Azimuthal_Equal_Area", "False_Easting",
                       "4321000"}));

// A method without a standard name falls back to Other Projection, keeping the system's WKT as its
// definition, and still counts as complete.
TEST_F(DescribeDataSetTest, SystemOfAnUnknownMethodIsKeptAsItsWkt)
{
    // The Dutch national grid is an oblique stereographic projection.
    writeVectorDataSet(folder.path("dikes.geojson"), "GeoJSON",
                       {{"dikes", 28992, wkbPoint, {}, {{"POINT(155000 463000)", {}}}}});
    fillAll(project, folder.path("dikes.geojson"));

    EXPECT_EQ(valueAt(project, {"Map_Projection", "Map_Projection_Name"}), "Other Projection");
    const auto wkt = valueAt(project, {"Map_Projection", "Other_Projection's_Definition"});
    EXPECT_THAT(wkt, StartsWith("PROJCS[\"Amersfoort / RD New\""));
    EXPECT_THAT(wkt, HasSubstr("Oblique_Stereographic"));
    EXPECT_EQ(elementAt(project, {"Map_Projection"})->FillState, fsComplete);
}

TEST_F(DescribeDataSetTest, FillingAgainReplacesRatherThanAdds)
{
    writeVectorDataSet(folder.path("wells.geojson"), "GeoJSON",
                       {{"wells", 4326, wkbPoint, {{"DEPTH", OFTReal}}, {{"POINT(-105.5 40.25)", {"12.5"}}}}});
    writeVectorDataSet(folder.path("roads.gpkg"), "GPKG",
                       {{"roads", 26943, wkbLineString, {}, {{"LINESTRING(2000000 500000,2001000 501000)", {}}}}});
    // Roads are filled first and wells second, so every filled part must end up describing wells
    // alone. No roads entity, String objects or planar system may be left over.
    fillAll(project, folder.path("roads.gpkg"));
    fillAll(project, folder.path("wells.geojson"));

    EXPECT_THAT(valuesBelow(elementAt(project, {"Detailed_Description"}), "Entity_Type_Label"), ElementsAre("wells"));
    EXPECT_THAT(valuesBelow(elementAt(project, {"SDTS_Terms_Description"}), "SDTS_Point_and_Vector_Object_Type"),
                ElementsAre("Entity point"));
    EXPECT_TRUE(elementAt(project, {"Horizontal_Coordinate_System_Definition", "Geographic"})->Active);
    EXPECT_FALSE(planarChosen(project));
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "West_Bounding_Coordinate"}), "-105.500000");
}

TEST_F(DescribeDataSetTest, FileGdalCannotOpenIsAnErrorNamingIt)
{
    // The file is a text file that GDAL cannot open; folder.write returns its path.
    const auto path = folder.write("notes.txt", "not a data set\n");
    try {
        describeDataSet(path);
        // Reached only if describeDataSet returns; an exception of any other type escapes the
        // catch and fails the test too.
        FAIL() << "no error";
    } catch (const MetaFileError &error) {
        EXPECT_EQ(error.path(), path);
        EXPECT_THAT(error.what(), HasSubstr(path));
    }
}

TEST_F(DescribeDataSetTest, PartsNotChosenKeepWhatTheProjectHeld)
{
    // ReadText reports how many lines it took; zero would mean the setup text was not read, and
    // the checks below would prove nothing.
    ASSERT_GT(project.ReadText("Identification_Information:\n"
                               "\tCitation:\n\t\tCitation_Information:\n\t\t\tTitle: Wells of the county\n"
                               "\tSpatial_Domain:\n\t\tBounding_Coordinates:\n"
                               "\t\t\tWest_Bounding_Coordinate: -106\n")
                  .LinesTaken,
              0);
    // Before filling, only the spatial domain holds values; the spatial reference is empty.
    EXPECT_TRUE(partHoldsValues(project, DescribedPart::SpatialDomain));
    EXPECT_FALSE(partHoldsValues(project, DescribedPart::SpatialReference));
    writeVectorDataSet(folder.path("wells.geojson"), "GeoJSON",
                       {{"wells", 4326, wkbPoint, {}, {{"POINT(-105.5 40.25)", {}}}}});

    // SpatialDomain and SpatialDataOrganization are left out of the list.
    fillFromDescription(project, describeDataSet(folder.path("wells.geojson")),
                        {DescribedPart::SpatialReference, DescribedPart::EntityAndAttribute});

    // West keeps its -106 and East stays empty, though the point would give both. The title lies
    // outside every described part and is untouched.
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "West_Bounding_Coordinate"}), "-106");
    EXPECT_EQ(valueAt(project, {"Spatial_Domain", "East_Bounding_Coordinate"}), "");
    EXPECT_EQ(valueAt(project, {"Citation_Information", "Title"}), "Wells of the county");
    EXPECT_TRUE(partHoldsValues(project, DescribedPart::SpatialReference));
    EXPECT_EQ(valueAt(project, {"Detailed_Description", "Entity_Type_Label"}), "wells");
    // SpatialDataOrganization was not chosen, so the described object counts never reach the
    // project.
    EXPECT_FALSE(partHoldsValues(project, DescribedPart::SpatialDataOrganization));
}

// A vector layer states no coordinate resolution, so the horizontal system
// it fills in is incomplete: the spatial reference is no longer complete
// either, though its vertical system is, and Build says why it leaves it out.
TEST_F(DescribeDataSetTest, AHorizontalSystemFilledInPartLeavesTheSpatialReferenceIncomplete)
{
    // The setup gives a complete geographic horizontal system and a complete depth system, so the
    // spatial reference starts complete.
    ASSERT_GT(project.ReadText("Spatial_Reference_Information:\n"
                               "\tHorizontal_Coordinate_System_Definition:\n\t\tGeographic:\n"
                               "\t\t\tLatitude_Resolution: 0.0001\n\t\t\tLongitude_Resolution: 0.0001\n"
                               "\t\t\tGeographic_Coordinate_Units: Decimal degrees\n"
                               "\tVertical_Coordinate_System_Definition:\n\t\tDepth_System_Definition:\n"
                               "\t\t\tDepth_Datum_Name: Mean sea level\n\t\t\tDepth_Resolution: 0.1\n"
                               "\t\t\tDepth_Distance_Units: Meters\n"
                               "\t\t\tDepth_Encoding_Method: Implicit coordinate\n")
                  .LinesTaken,
              0);
    auto &reference = *project.Tree().findTopLevel("Spatial Reference");
    ASSERT_EQ(reference.Data->FillState, fsComplete);
    // A projected line layer replaces the geographic system with a planar one that has no
    // coordinate resolution.
    writeVectorDataSet(folder.path("roads.gpkg"), "GPKG",
                       {{"roads", 26913, wkbLineString, {}, {{"LINESTRING(500000 4500000,501000 4501000)", {}}}}});

    // Only the spatial reference is filled.
    fillFromDescription(project, describeDataSet(folder.path("roads.gpkg")), {DescribedPart::SpatialReference});

    auto &filled = *project.Tree().findTopLevel("Spatial Reference");
    EXPECT_EQ(elementAt(project, {"Horizontal_Coordinate_System_Definition"})->FillState, fsPartial);
    EXPECT_EQ(elementAt(project, {"Vertical_Coordinate_System_Definition"})->FillState, fsComplete);
    EXPECT_EQ(filled.Data->FillState, fsPartial);
    // The tree node also shows the partial state through its overlay.
    EXPECT_EQ(filled.OverlayIndex, NodeOverlay::Partial);
    const auto leftOut = sectionsLeftOut(project);
    // Exactly one section is left out, and the reason names the path down to the incomplete Planar
    // Coordinate Information.
    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_THAT(describeLeftOut(leftOut.front()),
                StartsWith("Spatial Reference is left out, being incomplete. Horizontal Coordinate System "
                           "Definition/Planar/Planar 1/Planar Coordinate Information: "));
}

} // namespace
} // namespace tarnwick
