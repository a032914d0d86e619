#pragma once

#include "ProjectionSections.h"

namespace tarnwick {

// The grid systems reuse the projections; those of the UTM and the state
// plane grid are bound to the grid sheet's own controls.
namespace projection {
inline const ParameterSectionLayout utmTransverseMercator = transverseMercator.boundTo(
    {"EdtUTMScaleFactorCentralMeridian", "EdtUTMLongitudeCentralMeridian", "EdtUTMLatitudeProjectionOrigin",
     "EdtUTMFalseEasting", "EdtUTMFalseNorthing"});
inline const ParameterSectionLayout spcsTransverseMercator = transverseMercator.boundTo(
    {"EdtSPCSTMScaleFactorCentralMeridian", "EdtSPCSTMLongCentralMeridian", "EdtSPCSTMLatProjectionOrigin",
     "EdtSPCSTMFalseEasting", "EdtSPCSTMFalseNorthing"});
} // namespace projection

using TUTransverseMercatorSection = TParameterSectionOf<projection::utmTransverseMercator>;
using TSPCSTransverseMercatorSection = TParameterSectionOf<projection::spcsTransverseMercator>;
// The other projections of the grid systems are those of the map projection
// sheet, with the same controls.
using TUPolarStereoGraphicSection = TPolarStereographicSection;
using TSPCSLambertConformalConicSection = TLambertConformalConicSection;
using TSPCSObliqueMercatorSection = TObliqueMercatorSection;
using TSPCSPolyconicSection = TPolyconicSection;
using TARCEquirectangularSection = TEquirectangularSection;
using TARCAzimuthalEquidistantSection = TAzimuthalEquidistantSection;

// Zone identifiers are stored as typed; no zone fills a projection parameter.
using TUTMZoneItem = TTaggedItem<"UTM_Zone_Number", "EdtUTMZoneIdentifier">;
using TUPSZoneItem = TTaggedItem<"UPS_Zone_Identifier", "EdtUPSZoneIdentifier">;
using TSPCSZoneItem = TTaggedItem<"SPCS_Zone_Identifier", "EdtSPCSZoneIdentifier">;
using TARCZoneItem = TTaggedItem<"ARC_System_Zone_Identifier", "EdtARCZoneIdentifier">;

// Each grid system is its zone and the projection (or one of the
// projections) it is defined on; complete with a zone and a complete
// projection.
namespace gridSystem {
inline const ParameterSectionLayout universalTransverseMercator{
    "Universal_Transverse_Mercator",
    {{metaClassOf<TUTMZoneItem>}, {metaClassOf<TUTransverseMercatorSection>}},
    {.first = 1, .count = 1}};

inline const ParameterSectionLayout universalPolarStereographic{
    "Universal_Polar_Stereographic",
    {{metaClassOf<TUPSZoneItem>}, {metaClassOf<TUPolarStereoGraphicSection>}},
    {.first = 1, .count = 1}};

inline const ParameterSectionLayout statePlaneCoordinateSystem{
    "State_Plane_Coordinate_System",
    {{metaClassOf<TSPCSZoneItem>}, {metaClassOf<TSPCSLambertConformalConicSection>},
     {metaClassOf<TSPCSTransverseMercatorSection>}, {metaClassOf<TSPCSObliqueMercatorSection>},
     {metaClassOf<TSPCSPolyconicSection>}},
    {.first = 1, .count = 4}};

inline const ParameterSectionLayout arcCoordinateSystem{
    "ARC_Coordinate_System",
    {{metaClassOf<TARCZoneItem>}, {metaClassOf<TARCEquirectangularSection>},
     {metaClassOf<TARCAzimuthalEquidistantSection>}},
    {.first = 1, .count = 2}};
} // namespace gridSystem

using TUtmSection = TParameterSectionOf<gridSystem::universalTransverseMercator>;
using TUpsSection = TParameterSectionOf<gridSystem::universalPolarStereographic>;
using TSpcsSection = TParameterSectionOf<gridSystem::statePlaneCoordinateSystem>;
using TArcSection = TParameterSectionOf<gridSystem::arcCoordinateSystem>;

using TGridCoordinateSystemNameItem = TTaggedItem<"Grid_Coordinate_System_Name", "CmbCoordinateSystem">;
using TOtherCoordinateSystemItem =
    TTaggedMemoItem<"Other_Grid_System's_Definition", "MemOtherCoordinateDefinition">;

// The grid coordinate system of a planar system: its name, the four grid
// systems of the standard and the definition of any other grid system.
class TGridCoordinateSystemDlg : public TNamedChoiceDlgSection {
public:
    TGridCoordinateSystemDlg();
};

} // namespace tarnwick
