/*
 * Checks that each named control on the spatial reference sheets resolves, through FindByName on
 * its dialog section, to the element it loads from and saves to. Each Binding pairs a dialog meta
 * class and a control name with the slash-joined tags from the dialog down to that element.
 * tagPath rebuilds that path from the found element by walking its parents. A second test makes
 * sure the grid sheet does not answer to the map projection sheet's control names.
 */
#include "sections/reference/GeodeticModel.h"
#include "sections/reference/GridCoordinateSystem.h"
#include "sections/reference/HorizontalCoordinateSystem.h"
#include "sections/reference/MapProjection.h"
#include "sections/reference/PlanarCoordinateInformation.h"
#include "sections/reference/VerticalCoordinateSystem.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// The tags from the dialog section down to the element, untagged ones left out.
std::string tagPath(const TMetaDObject &element, const TMetaDObject &dialog)
{
    // The walk climbs from the element towards the dialog and puts each non-empty tag in front of
    // the path, so the result reads top-down. For example, Bearing_Reference_Meridian under
    // Distance_and_Bearing_Representation gives
    // "Distance_and_Bearing_Representation/Bearing_Reference_Meridian". The dialog's own tag is
    // left out because the loop stops at it. If the element is the dialog itself, the path is
    // empty.
    std::string path;
    for (const auto *step = &element; step && step != &dialog; step = step->Parent()) {
        if (!step->TagName.empty())
            path = path.empty() ? std::string(step->TagName) : std::string(step->TagName) + "/" + path;
    }
    return path;
}

// A control of a sheet, named as the sheet names it, and the element its
// value is loaded from and saved to.
struct Binding {
    // A callable meta class. Calling it yields the dialog instance that is searched.
    TMetaClass dialog;
    const char *control;
    // Tags joined by "/", with untagged levels skipped. An empty path means no tagged element lies
    // between the dialog and the control's element.
    const char *tagPath;
};

TEST(SpatialReferenceControls, SheetControlsFindTheirElements)
{
    const std::vector<Binding> bindings{
        {metaClassOf<TGeographicDlg>, "CmbCoordinateUnits", "Geographic_Coordinate_Units"},
        {metaClassOf<TLocalPlanarDlg>, "MemLocalDescription", "Local_Planar_Description"},
        {metaClassOf<TLocalDlg>, "MemLocalGeoreference", "Local_Georeference_Information"},
        {metaClassOf<TPlanarCoordinateDlg>, "CmbReferenceMeridian",
         "Distance_and_Bearing_Representation/Bearing_Reference_Meridian"},
        {metaClassOf<TPlanarCoordinateDlg>, "EdtOrdinateResolution", "Coordinate_Representation/Ordinate_Resolution"},
        {metaClassOf<TMapProjectionDlg>, "CmbMapProjection", "Map_Projection_Name"},
        {metaClassOf<TMapProjectionDlg>, "CtrlGridACEAStandardParallel", "Albers_Conical_Equal_Area"},
        {metaClassOf<TMapProjectionDlg>, "EdtGVNSPHeightPerspectivePointAboveSurface",
         "General_Vertical_Near-sided_Perspective/Height_of_Perspective_Point_Above_Surface"},
        {metaClassOf<TMapProjectionDlg>, "EdtMScaleFactorEquator", "Mercator/Scale_Factor_at_Equator"},
        {metaClassOf<TMapProjectionDlg>, "EdtOMAzimuthMeasurePointLongitude",
         "Oblique_Mercator/Oblique_Line_Azimuth/Azimuth_Measure_Point_Longitude"},
        {metaClassOf<TMapProjectionDlg>, "CtrlGridObliqueLinePoints", "Oblique_Mercator"},
        {metaClassOf<TMapProjectionDlg>, "EdtSOMLPathNumber", "Space_Oblique_Mercator_(Landsat)/Path_Number"},
        {metaClassOf<TMapProjectionDlg>, "edtTMFalseEasting", "Transverse_Mercator/False_Easting"},
        {metaClassOf<TMapProjectionDlg>, "EdtVDGLongitudeCentralMeridian",
         "van_der_Grinten/Longitude_of_Central_Meridian"},
        {metaClassOf<TMapProjectionDlg>, "MemOtherDefinition", "Other_Projection's_Definition"},
        {metaClassOf<TGridCoordinateSystemDlg>, "EdtUTMZoneIdentifier",
         "Universal_Transverse_Mercator/UTM_Zone_Number"},
        {metaClassOf<TGridCoordinateSystemDlg>, "EdtUTMLongitudeCentralMeridian",
         "Universal_Transverse_Mercator/Transverse_Mercator/Longitude_of_Central_Meridian"},
        {metaClassOf<TGridCoordinateSystemDlg>, "EdtPSScaleFactorProjectionOrigin",
         "Universal_Polar_Stereographic/Polar_Stereographic/Scale_Factor_at_Projection_Origin"},
        {metaClassOf<TGridCoordinateSystemDlg>, "CtrlGridLCCStandardParallel",
         "State_Plane_Coordinate_System/Lambert_Conformal_Conic"},
        {metaClassOf<TGridCoordinateSystemDlg>, "edtSPCSTMFalseEasting",
         "State_Plane_Coordinate_System/Transverse_Mercator/False_Easting"},
        {metaClassOf<TGridCoordinateSystemDlg>, "EdtOMScaleFactorCenterLine",
         "State_Plane_Coordinate_System/Oblique_Mercator/Scale_Factor_at_Center_Line"},
        {metaClassOf<TGridCoordinateSystemDlg>, "EdtPFalseNorthing",
         "State_Plane_Coordinate_System/Polyconic/False_Northing"},
        {metaClassOf<TGridCoordinateSystemDlg>, "EdtARCZoneIdentifier",
         "ARC_Coordinate_System/ARC_System_Zone_Identifier"},
        {metaClassOf<TGridCoordinateSystemDlg>, "EdtEQStandardParallel",
         "ARC_Coordinate_System/Equirectangular/Standard_Parallel"},
        {metaClassOf<TGridCoordinateSystemDlg>, "EdtAELatitudeProjectionOrigin",
         "ARC_Coordinate_System/Azimuthal_Equidistant/Latitude_of_Projection_Origin"},
        {metaClassOf<TGridCoordinateSystemDlg>, "MemOtherCoordinateDefinition", "Other_Grid_System's_Definition"},
        {metaClassOf<TGeodeticModelDlg>, "EdtSemiMajorAxis", "Semi-major_Axis"},
        {metaClassOf<TAltitudeSysDefDlg>, "CtrlGridAltitudes", ""},
        {metaClassOf<TDepthSysDefDlg>, "CmbDepthEncodingMethod", "Depth_Encoding_Method"},
    };
    for (const auto &binding : bindings) {
        const auto dialog = binding.dialog();
        // ASSERT stops this test at the first control that resolves to nothing, before tagPath
        // would dereference it.
        auto *element = dialog->FindByName(binding.control);
        ASSERT_NE(element, nullptr) << binding.control;
        EXPECT_EQ(tagPath(*element, *dialog), binding.tagPath) << binding.control;
    }
}

// The grid sheet's projections use their own prefixed names, such as EdtUTM and edtSPCSTM. So
// these map projection sheet names must not resolve in the grid section.
TEST(SpatialReferenceControls, GridSystemProjectionsUseTheGridSheetsOwnControls)
{
    TGridCoordinateSystemDlg grid;
    for (const auto *mapProjectionControl : {"EdtTMScaleFactorCentralMeridian", "EdtTMFalseEasting"})
        EXPECT_EQ(grid.FindByName(mapProjectionControl), nullptr) << mapProjectionControl;
}

} // namespace
} // namespace tarnwick
