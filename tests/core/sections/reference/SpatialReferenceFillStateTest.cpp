/*
 * Checks the fill state that spatial reference elements compute after reading, against the
 * obligations the cases encode. Each FillCase names an element class, the lines to read and the
 * expected state. The parameterized test creates the element in a group, reads the text, calls
 * UpdateFillState, and compares both its return value and the stored FillState. Shared line lists
 * and a Lines concatenation operator build the cases from common pieces. A final test reads whole
 * projects and checks that the Spatial Reference section is built only when every system it holds
 * is complete.
 */
#include "ElementBuilders.h"
#include "sections/reference/GeodeticModel.h"
#include "sections/reference/GridCoordinateSystem.h"
#include "sections/reference/HorizontalCoordinateSystem.h"
#include "sections/reference/MapProjection.h"
#include "sections/reference/PlanarCoordinateInformation.h"
#include "sections/reference/VerticalCoordinateSystem.h"
#include "model/MetaTextWriter.h"
#include "workspace/Project.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

using namespace testing;

using Lines = std::vector<std::string>;

// An element filled by reading the given lines into it, and the fill state
// it must then compute.
struct FillCase {
    const char *name;
    // The class of the element to create and read into.
    TMetaClass element;
    Lines lines;
    TFillState state;
    // Always derived from state by fill(), so a case cannot expect completeness that disagrees
    // with its state.
    bool complete;

    // Lets gtest print a parameter by its case name.
    friend std::ostream &operator<<(std::ostream &out, const FillCase &fill) { return out << fill.name; }
};

class SpatialReferenceFillState : public ::testing::TestWithParam<FillCase> {};

TEST_P(SpatialReferenceFillState, FollowsTheStandardsObligations)
{
    TMetaDGroup group;
    // The element is created inside a group, and the text is read into that group, so the lines
    // land in the created element.
    auto &element = group.Create(GetParam().element);
    std::string text;
    for (const auto &line : GetParam().lines)
        text += line + "\r\n";
    ReadMetadataText(group, text);

    // UpdateFillState runs first because it computes the FillState that the next line reads.
    EXPECT_EQ(element.UpdateFillState(), GetParam().complete);
    EXPECT_EQ(element.FillState, GetParam().state);
}

// first is taken by value, so the shared constant lists are never changed. For example, Lines{"a"}
// + Lines{"b","c"} gives {"a","b","c"}.
Lines operator+(Lines first, const Lines &second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// gtest uses the name as the test name suffix, which may hold only letters, digits and
// underscores. That is why every case name is written without blanks.
std::string caseName(const ::testing::TestParamInfo<FillCase> &info)
{
    return info.param.name;
}

template <class Element>
FillCase fill(const char *name, Lines lines, TFillState state)
{
    // complete is true exactly for fsComplete, which ties the return value of UpdateFillState to
    // the state.
    return {name, metaClassOf<Element>, std::move(lines), state, state == fsComplete};
}

// Mercator's remaining parameters, without the standard parallel or scale factor the cases choose
// between.
const Lines mercatorRest{"Longitude_of_Central_Meridian: 0.0", "False_Easting: 0.0", "False_Northing: 0.0"};
// Oblique Mercator's remaining parameters, without the center line scale factor and without the
// line definition by azimuth or by two points.
const Lines obliqueRest{"Latitude_of_Projection_Origin: 46.0", "False_Easting: 0.0", "False_Northing: 0.0"};
const Lines lambertParameters{"Standard_Parallel: 33.0", "Longitude_of_Central_Meridian: -96.0",
                              "Latitude_of_Projection_Origin: 39.0", "False_Easting: 0.0", "False_Northing: 0.0"};
// Starts with its own Transverse_Mercator heading, so the grid system cases nest these parameters
// under that projection.
const Lines transverseMercatorParameters{"Transverse_Mercator:", "Scale_Factor_at_Central_Meridian: 0.9996",
                                         "Longitude_of_Central_Meridian: -81.0", "Latitude_of_Projection_Origin: 0.0",
                                         "False_Easting: 500000.0", "False_Northing: 0.0"};

// Mercator is complete with a standard parallel, a scale factor or both, and partial with neither.
// Oblique Mercator needs its center line scale factor and either an azimuth or two whole points,
// so a latitude without its longitude leaves it partial. A map projection needs both its name and
// its parameters, unless the name is Other Projection with a definition. The Space Oblique
// Mercator name uses the "Lansat" spelling of the list.
INSTANTIATE_TEST_SUITE_P(
    Projections, SpatialReferenceFillState,
    ::testing::Values(
        fill<TMercatorSection>("MercatorByStandardParallel", Lines{"Standard_Parallel: 0.0"} + mercatorRest,
                               fsComplete),
        fill<TMercatorSection>("MercatorByScaleFactor", Lines{"Scale_Factor_at_Equator: 1.0"} + mercatorRest,
                               fsComplete),
        fill<TMercatorSection>("MercatorWithBoth",
                               Lines{"Standard_Parallel: 0.0", "Scale_Factor_at_Equator: 1.0"} + mercatorRest,
                               fsComplete),
        fill<TMercatorSection>("MercatorWithNeither", mercatorRest, fsPartial),
        fill<TPolarStereographicSection>("PolarByScaleFactor",
                                         {"Straight-Vertical_Longitude_from_Pole: -45.0",
                                          "Scale_Factor_at_Projection_Origin: 0.994", "False_Easting: 2000000.0",
                                          "False_Northing: 2000000.0"},
                                         fsComplete),
        fill<TPolarStereographicSection>("PolarWithoutPoleLongitude",
                                         {"Standard_Parallel: 71.0", "False_Easting: 0.0", "False_Northing: 0.0"},
                                         fsPartial),
        fill<TObliqueMercatorSection>("ObliqueByAzimuth",
                                      Lines{"Scale_Factor_at_Center_Line: 1.0", "Azimuthal_Angle: 30.0",
                                            "Azimuth_Measure_Point_Longitude: -120.0"} + obliqueRest,
                                      fsComplete),
        fill<TObliqueMercatorSection>("ObliqueByTwoPoints",
                                      Lines{"Scale_Factor_at_Center_Line: 1.0", "Oblique_Line_Latitude: 45.0",
                                            "Oblique_Line_Longitude: -123.5", "Oblique_Line_Latitude: 47.5",
                                            "Oblique_Line_Longitude: -118.0"} + obliqueRest,
                                      fsComplete),
        fill<TObliqueMercatorSection>("ObliqueWithAHalfPoint",
                                      Lines{"Scale_Factor_at_Center_Line: 1.0", "Oblique_Line_Latitude: 45.0"}
                                          + obliqueRest,
                                      fsPartial),
        fill<TObliqueMercatorSection>("ObliqueWithoutCenterLine", obliqueRest, fsPartial),
        fill<TLambertConformalConicSection>("LambertWithOneParallel", lambertParameters, fsComplete),
        fill<TLambertConformalConicSection>("LambertWithoutParallel",
                                            {"Longitude_of_Central_Meridian: -96.0",
                                             "Latitude_of_Projection_Origin: 39.0", "False_Easting: 0.0",
                                             "False_Northing: 0.0"},
                                            fsPartial),
        fill<TMapProjectionDlg>("MapProjectionNamedWithItsParameters",
                                Lines{"Map_Projection_Name: Lambert Conformal Conic", "Lambert_Conformal_Conic:"}
                                    + lambertParameters,
                                fsComplete),
        fill<TMapProjectionDlg>("MapProjectionSpaceObliqueMercator",
                                {"Map_Projection_Name: Space Oblique Mercator (Lansat)",
                                 "Space_Oblique_Mercator_(Landsat):", "Landsat_Number: 5", "Path_Number: 44",
                                 "False_Easting: 0.0", "False_Northing: 0.0"},
                                fsComplete),
        fill<TMapProjectionDlg>("MapProjectionNameOnly", {"Map_Projection_Name: Lambert Conformal Conic"}, fsPartial),
        fill<TMapProjectionDlg>("MapProjectionWithoutName", Lines{"Lambert_Conformal_Conic:"} + lambertParameters,
                                fsPartial),
        fill<TMapProjectionDlg>("MapProjectionByOtherDefinition",
                                {"Map_Projection_Name: Other Projection",
                                 "Other_Projection's_Definition: Bipolar oblique conic conformal"},
                                fsComplete),
        fill<TMapProjectionDlg>("MapProjectionEmpty", {}, fsEmpty)),
    caseName);

// A grid system needs both its zone and its projection. A complete projection with a blank zone is
// partial, not empty. The grid section also needs its name, and the name "other grid system" in
// lower case still pairs with its definition to make the section complete.
INSTANTIATE_TEST_SUITE_P(
    GridSystems, SpatialReferenceFillState,
    ::testing::Values(
        fill<TUtmSection>("UtmWithZoneAndProjection", Lines{"UTM_Zone_Number: 17"} + transverseMercatorParameters,
                          fsComplete),
        fill<TUtmSection>("UtmWithoutZone", transverseMercatorParameters, fsPartial),
        fill<TUtmSection>("UtmZoneOnly", {"UTM_Zone_Number: 17"}, fsPartial),
        fill<TSpcsSection>("StatePlaneWithZoneAndLambert",
                           Lines{"SPCS_Zone_Identifier: 3601", "Lambert_Conformal_Conic:"} + lambertParameters,
                           fsComplete),
        // A complete projection without its zone is work begun, not nothing.
        fill<TSpcsSection>("StatePlaneWithBlankZone", Lines{"Lambert_Conformal_Conic:"} + lambertParameters,
                           fsPartial),
        fill<TSpcsSection>("StatePlaneZoneOnly", {"SPCS_Zone_Identifier: 3601"}, fsPartial),
        fill<TSpcsSection>("StatePlaneEmpty", {}, fsEmpty),
        fill<TArcSection>("ArcWithBlankZone",
                          {"Equirectangular:", "Standard_Parallel: 0.0", "Longitude_of_Central_Meridian: 0.0",
                           "False_Easting: 0.0", "False_Northing: 0.0"},
                          fsPartial),
        fill<TGridCoordinateSystemDlg>("GridNamedWithCompleteSystem",
                                       Lines{"Grid_Coordinate_System_Name: Universal Transverse Mercator",
                                             "Universal_Transverse_Mercator:", "UTM_Zone_Number: 17"}
                                           + transverseMercatorParameters,
                                       fsComplete),
        fill<TGridCoordinateSystemDlg>("GridWithoutNameButCompleteSystem",
                                       Lines{"Universal_Transverse_Mercator:", "UTM_Zone_Number: 17"}
                                           + transverseMercatorParameters,
                                       fsPartial),
        fill<TGridCoordinateSystemDlg>("GridNameOnly", {"Grid_Coordinate_System_Name: ARC Coordinate System"},
                                       fsPartial),
        fill<TGridCoordinateSystemDlg>("GridByOtherDefinition",
                                       {"Grid_Coordinate_System_Name: other grid system",
                                        "Other_Grid_System's_Definition: Local mine grid"},
                                       fsComplete)),
    caseName);

// Coordinate pair encoding with its representation, but without the distance units, which the
// cases add separately.
const Lines coordinatePair{"Planar_Coordinate_Encoding_Method: coordinate pair", "Coordinate_Representation:",
                           "Abscissa_Resolution: 0.01", "Ordinate_Resolution: 0.01"};
const Lines meters{"Planar_Distance_Units: Meters"};

// Planar coordinate information needs both a representation and distance units. A local planar
// system without coordinate information stays partial. A geodetic model is complete without a
// datum name but not without its axis. An altitude system needs its resolution. A vertical system
// is complete with a depth system alone.
INSTANTIATE_TEST_SUITE_P(
    PlanarAndVertical, SpatialReferenceFillState,
    ::testing::Values(
        fill<TPlanarCoordinateDlg>("CoordinatePair", coordinatePair + meters, fsComplete),
        fill<TPlanarCoordinateDlg>("DistanceAndBearing",
                                   {"Planar_Coordinate_Encoding_Method: distance and bearing",
                                    "Distance_and_Bearing_Representation:", "Distance_Resolution: 0.1",
                                    "Bearing_Resolution: 0.01", "Bearing_Units: Decimal degrees",
                                    "Bearing_Reference_Direction: North", "Bearing_Reference_Meridian: Grid",
                                    "Planar_Distance_Units: Meters"},
                                   fsComplete),
        fill<TPlanarCoordinateDlg>("WithoutRepresentation",
                                   {"Planar_Coordinate_Encoding_Method: coordinate pair",
                                    "Planar_Distance_Units: Meters"},
                                   fsPartial),
        fill<TPlanarCoordinateDlg>("WithoutDistanceUnits", coordinatePair, fsPartial),
        fill<TSRPlanarSection>("PlanarSystemComplete",
                               Lines{"Map_Projection:", "Map_Projection_Name: Mercator", "Mercator:",
                                     "Standard_Parallel: 0.0"}
                                   + mercatorRest + Lines{"Planar_Coordinate_Information:"} + coordinatePair + meters,
                               fsComplete),
        fill<TSRPlanarSection>("PlanarSystemWithoutCoordinateInformation",
                               {"Local_Planar:", "Local_Planar_Description: Site grid",
                                "Local_Planar_Georeference_Information: Corner monument"},
                               fsPartial),
        fill<TGeodeticModelDlg>("GeodeticModelWithoutDatumName",
                                {"Ellipsoid_Name: Clarke 1866", "Semi-major_Axis: 6378206.4",
                                 "Denominator_of_Flattening_Ratio: 294.98"},
                                fsComplete),
        fill<TGeodeticModelDlg>("GeodeticModelWithoutAxis",
                                {"Horizontal_Datum_Name: North American Datum of 1927", "Ellipsoid_Name: Clarke 1866"},
                                fsPartial),
        fill<TAltitudeSysDefDlg>("AltitudeWithoutResolution",
                                 {"Altitude_Datum_Name: National Geodetic Vertical Datum of 1929",
                                  "Altitude_Distance_Units: Feet", "Altitude_Encoding_Method: Attribute values"},
                                 fsPartial),
        fill<TAltitudeSysDefDlg>("AltitudeWithResolution",
                                 {"Altitude_Datum_Name: National Geodetic Vertical Datum of 1929",
                                  "Altitude_Resolution: 1", "Altitude_Distance_Units: Feet",
                                  "Altitude_Encoding_Method: Attribute values"},
                                 fsComplete),
        fill<TSRVerticalSection>("VerticalWithDepthOnly",
                                 {"Depth_System_Definition:", "Depth_Datum_Name: Mean sea level",
                                  "Depth_Resolution: 0.1", "Depth_Distance_Units: Meters",
                                  "Depth_Encoding_Method: Implicit coordinate"},
                                 fsComplete)),
    caseName);

// A complete depth system under its vertical heading.
const Lines depthSystem{"Vertical_Coordinate_System_Definition:", "Depth_System_Definition:",
                        "Depth_Datum_Name: Mean sea level", "Depth_Resolution: 0.1", "Depth_Distance_Units: Meters",
                        "Depth_Encoding_Method: Implicit coordinate"};
// Ends with the Planar_Coordinate_Information heading, so lines added after it fill that part.
const Lines planarSystem{"Horizontal_Coordinate_System_Definition:", "Planar:", "Map_Projection:",
                         "Map_Projection_Name: Mercator", "Mercator:", "Standard_Parallel: 0.0",
                         "Longitude_of_Central_Meridian: 0.0", "False_Easting: 0.0", "False_Northing: 0.0",
                         "Planar_Coordinate_Information:"};

// One coordinate system makes the section complete; one given in part
// applies to the data set and leaves it partial, as the build must not
// write the section without it. The section's systems are made with the
// section tree, so the cases read into a whole project.
TEST(SpatialReferenceSection, IsCompleteOnlyWhenEverySystemGivenIs)
{
    const Lines partialDepth{"Vertical_Coordinate_System_Definition:", "Depth_System_Definition:",
                             "Depth_Datum_Name: Mean sea level"};
    const Lines geodeticModel{"Geodetic_Model:", "Horizontal_Datum_Name: North American Datum of 1983",
                              "Ellipsoid_Name: Geodetic Reference System 80", "Semi-major_Axis: 6378137",
                              "Denominator_of_Flattening_Ratio: 298.257222101"};
    // Both partial cases leave one system incomplete. The first drops the representation from the
    // planar system, and the second keeps only the depth datum name.
    const std::vector<std::pair<std::string, Lines>> cases{
        {"complete", depthSystem},
        {"complete", planarSystem + coordinatePair + meters + geodeticModel + depthSystem},
        {"partial", planarSystem + Lines{"Planar_Coordinate_Encoding_Method: coordinate pair"} + meters + geodeticModel
                        + depthSystem},
        {"partial", planarSystem + coordinatePair + meters + geodeticModel + partialDepth},
    };
    for (const auto &[state, lines] : cases) {
        std::string text = "Spatial_Reference_Information:\r\n";
        for (const auto &line : lines)
            text += line + "\r\n";
        Project project;
        project.ReadText(text);
        // The section is found by its display name in the project tree.
        const auto &section = *project.Tree().findTopLevel("Spatial Reference")->Data;
        EXPECT_EQ(section.FillState, state == "complete" ? fsComplete : fsPartial) << text;
        StringTextWriter built;
        project.writeMetadata(built);
        // The heading is searched with a leading newline, so it must start its own line with no
        // indentation. It must be present in the built text exactly when the section is complete.
        EXPECT_EQ(built.text().find("\nSpatial_Reference_Information:\r\n") != std::string::npos, state == "complete")
            << text;
    }
}

} // namespace
} // namespace tarnwick
