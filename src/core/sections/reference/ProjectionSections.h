/*
 * Declares every map projection of the standard as data. Each layout gives the projection's tag
 * and its parameters in order, each paired with the control on the map projection sheet that edits
 * it, and an alias per projection turns the layout into a section class. The parameter constants
 * are the element classes shared by these layouts and by the projection table's descriptions. The
 * layouts are inline const objects, so one object with one address exists in every translation
 * unit: TParameterSectionOf needs that as its template argument, and the table's pointers rely on
 * it.
 */
#pragma once

#include "ParameterSection.h"
#include "ProjectionParameters.h"

namespace tarnwick {

// The element classes of the parameters, as the layouts below list them.
namespace parameter {
// The conic projections use this section, which reads up to two Standard_Parallel lines, is
// complete with one, and is bound to a grid control. The single item below serves projections with
// one parallel, bound to an edit control.
inline constexpr TMetaClass standardParallels = metaClassOf<TStandardParallelssection>;
inline constexpr TMetaClass standardParallel = metaClassOf<TStandardParallelItem>;
inline constexpr TMetaClass centralMeridian = metaClassOf<TLongitudeCentralMeridianItem>;
inline constexpr TMetaClass originLatitude = metaClassOf<TLatitudeProjectionOriginItem>;
inline constexpr TMetaClass falseEasting = metaClassOf<TFalseEastingItem>;
inline constexpr TMetaClass falseNorthing = metaClassOf<TFalseNorthingItem>;
inline constexpr TMetaClass scaleAtCentralMeridian = metaClassOf<TScaleFactorCentralMeridianItem>;
inline constexpr TMetaClass scaleAtEquator = metaClassOf<TScaleFactorEquatorItem>;
inline constexpr TMetaClass scaleAtOrigin = metaClassOf<TScaleFactorProjectionOriginItem>;
inline constexpr TMetaClass scaleAtCenterLine = metaClassOf<TScaleFactorCenterLineItem>;
inline constexpr TMetaClass centerLongitude = metaClassOf<TLongitudeProjectionCenterItem>;
inline constexpr TMetaClass centerLatitude = metaClassOf<TLatitudeProjectionCenterItem>;
inline constexpr TMetaClass perspectiveHeight = metaClassOf<THeightPerspectivePointAboveSurfaceItem>;
inline constexpr TMetaClass poleLongitude = metaClassOf<TStraightVerticalLongitudeFromPoleItem>;
inline constexpr TMetaClass landsatNumber = metaClassOf<TLandsatNumberItem>;
inline constexpr TMetaClass pathNumber = metaClassOf<TPathNumberItem>;
// These two get no control in the layouts: the azimuth section names its own children's controls,
// the points section names its own grid, and an empty slot name leaves those in place.
inline constexpr TMetaClass obliqueLineAzimuth = metaClassOf<TObliqueLineAzimuthSection>;
inline constexpr TMetaClass obliqueLinePoints = metaClassOf<TObliqueLinePoints_Section>;
} // namespace parameter

// The standard's map projections: tag, then each parameter with the control
// of the map projection sheet that edits it.
namespace projection {
using namespace parameter;

// With no either-or group given, every parameter here is mandatory; the parallels are edited in a
// grid because one or two may be entered.
inline const ParameterSectionLayout albersConicalEqualArea{
    "Albers_Conical_Equal_Area",
    {{standardParallels, "CtrlGridACEAStandardParallel"}, {centralMeridian, "EdtACEALongCentralMeridian"},
     {originLatitude, "EdtACEALatProjectionOrigin"}, {falseEasting, "EdtACEAFalseEasting"},
     {falseNorthing, "EdtACEAFalseNorthing"}}};

// Some azimuthal projections take the central meridian with the origin latitude, as here; others
// below (gnomonic and the like) take the projection center's longitude and latitude. The two pairs
// are distinct element classes with distinct tags.
inline const ParameterSectionLayout azimuthalEquidistant{
    "Azimuthal_Equidistant",
    {{centralMeridian, "EdtAELongitudeCentralMeridian"}, {originLatitude, "EdtAELatitudeProjectionOrigin"},
     {falseEasting, "EdtAEFalseEasting"}, {falseNorthing, "EdtAEFalseNorthing"}}};

// Lists the Albers layout's element classes in the same order; only the tag and the controls
// differ.
inline const ParameterSectionLayout equidistantConic{
    "Equidistant_Conic",
    {{standardParallels, "CtrlGridECStandardParallel"}, {centralMeridian, "EdtECLongCentralMeridian"},
     {originLatitude, "EdtECLatProjectionOrigin"}, {falseEasting, "EdtECFalseEasting"},
     {falseNorthing, "EdtECFalseNorthing"}}};

// Uses the single standard parallel item, edited in one edit control, not the grid-bound section
// of the conic projections.
inline const ParameterSectionLayout equirectangular{
    "Equirectangular",
    {{standardParallel, "EdtEQStandardParallel"}, {centralMeridian, "EdtEQLongCentralMeridian"},
     {falseEasting, "EdtEQFalseEasting"}, {falseNorthing, "EdtEQFalseNorthing"}}};

// The perspective height comes first, ahead of the projection center, so it is child 0 of the
// built section.
inline const ParameterSectionLayout generalVerticalNearSidedPerspective{
    "General_Vertical_Near-sided_Perspective",
    {{perspectiveHeight, "EdtGVNSPHeightPerspectivePointAboveSurface"},
     {centerLongitude, "EdtGVNSPLongitudeProjectionCenter"}, {centerLatitude, "EdtGVNSPLatitudeProjectionCenter"},
     {falseEasting, "EdtGVNSPFalseEasting"}, {falseNorthing, "EdtGVNSPFalseNorthing"}}};

// Gnomonic, Lambert azimuthal equal area, orthographic and stereographic share one parameter list:
// center longitude, center latitude, false easting, false northing. They differ only in tag and
// controls.
inline const ParameterSectionLayout gnomonic{
    "Gnomonic",
    {{centerLongitude, "EdtGNLongitudeProjectionCenter"}, {centerLatitude, "EdtGNLatitudeProjectionCenter"},
     {falseEasting, "EdtGNFalseEasting"}, {falseNorthing, "EdtGNFalseNorthing"}}};

inline const ParameterSectionLayout lambertAzimuthalEqualArea{
    "Lambert_Azimuthal_Equal_Area",
    {{centerLongitude, "EdtLAEALongitudeProjectionCenter"}, {centerLatitude, "EdtLAEALatitudeProjectionCenter"},
     {falseEasting, "EdtLAEAFalseEasting"}, {falseNorthing, "EdtLAEAFalseNorthing"}}};

// Same element classes in the same order as the Albers and equidistant conic layouts.
inline const ParameterSectionLayout lambertConformalConic{
    "Lambert_Conformal_Conic",
    {{standardParallels, "CtrlGridLCCStandardParallel"}, {centralMeridian, "EdtLCCLongitudeCentralMeridian"},
     {originLatitude, "EdtLCCLatitudeProjectionOrigin"}, {falseEasting, "EdtLCCFalseEasting"},
     {falseNorthing, "EdtLCCFalseNorthing"}}};

// A standard parallel or a scale factor at the equator.
inline const ParameterSectionLayout mercator{
    "Mercator",
    {{standardParallel, "EdtMStandardParallel"}, {scaleAtEquator, "EdtMScaleFactorEquator"},
     {centralMeridian, "EdtMLongitudeCentralMeridian"}, {falseEasting, "EdtMFalseEasting"},
     {falseNorthing, "EdtMFalseNorthing"}},
    {.first = 0, .count = 2}};

// The false easting and northing are the only parameters, and both are mandatory.
inline const ParameterSectionLayout modifiedStereographicForAlaska{
    "Modified_Stereographic_for_Alaska",
    {{falseEasting, "EdtMSAFalseEasting"}, {falseNorthing, "EdtMSAFalseNorthing"}}};

inline const ParameterSectionLayout millerCylindrical{
    "Miller_Cylindrical",
    {{centralMeridian, "EdtMCLongitudeCentralMeridian"}, {falseEasting, "EdtMCFalseEasting"},
     {falseNorthing, "EdtMCFalseNorthing"}}};

// The centre line by its azimuth or by two points.
inline const ParameterSectionLayout obliqueMercator{
    "Oblique_Mercator",
    {{scaleAtCenterLine, "EdtOMScaleFactorCenterLine"}, {obliqueLineAzimuth}, {obliqueLinePoints},
     {originLatitude, "EdtOMLatitudeProjectionOrigin"}, {falseEasting, "EdtOMFalseEasting"},
     {falseNorthing, "EdtOMFalseNorthing"}},
    {.first = 1, .count = 2}};

inline const ParameterSectionLayout orthographic{
    "Orthographic",
    {{centerLongitude, "EdtOLongitudeProjectionCenter"}, {centerLatitude, "EdtOLatitudeProjectionCenter"},
     {falseEasting, "EdtOFalseEasting"}, {falseNorthing, "EdtOFalseNorthing"}}};

// A standard parallel or a scale factor at the projection origin.
inline const ParameterSectionLayout polarStereographic{
    "Polar_Stereographic",
    {{poleLongitude, "EdtPSStraightVerticalLongitudeFromPole"}, {standardParallel, "EdtPSStandardParallel"},
     {scaleAtOrigin, "EdtPSScaleFactorProjectionOrigin"}, {falseEasting, "EdtPSFalseEasting"},
     {falseNorthing, "EdtPSFalseNorthing"}},
    {.first = 1, .count = 2}};

inline const ParameterSectionLayout polyconic{
    "Polyconic",
    {{centralMeridian, "EdtPlongitudeCentralMeridian"}, {originLatitude, "EdtPLatitudeProjectionOrigin"},
     {falseEasting, "EdtPFalseEasting"}, {falseNorthing, "EdtPFalseNorthing"}}};

// Uses the projection center's longitude, not the central meridian, and has no latitude parameter.
inline const ParameterSectionLayout robinson{
    "Robinson",
    {{centerLongitude, "EdtRLongitudeProjectionCenter"}, {falseEasting, "EdtRFalseEasting"},
     {falseNorthing, "EdtRFalseNorthing"}}};

inline const ParameterSectionLayout sinusoidal{
    "Sinusoidal",
    {{centralMeridian, "EdtSinusLongitudeCentralMeridian"}, {falseEasting, "EdtSinusFalseEasting"},
     {falseNorthing, "EdtSinusFalseNorthing"}}};

// Its parameters are the Landsat and path numbers plus the false easting and northing; there is no
// latitude or longitude parameter.
inline const ParameterSectionLayout spaceObliqueMercator{
    "Space_Oblique_Mercator_(Landsat)",
    {{landsatNumber, "EdtSOMLLandsatNumber"}, {pathNumber, "EdtSOMLPathNumber"},
     {falseEasting, "EdtSOMLFalseEasting"}, {falseNorthing, "EdtSOMLFalseNorthing"}}};

inline const ParameterSectionLayout stereographic{
    "Stereographic",
    {{centerLongitude, "EdtSGLongitudeProjectionCenter"}, {centerLatitude, "EdtSGLatitudeProjectionCenter"},
     {falseEasting, "EdtSGFalseEasting"}, {falseNorthing, "EdtSGFalseNorthing"}}};

// The scale factor at the central meridian is mandatory here and is child 0. Mercator's scale
// factor is a different element class, at the equator.
inline const ParameterSectionLayout transverseMercator{
    "Transverse_Mercator",
    {{scaleAtCentralMeridian, "EdtTMScaleFactorCentralMeridian"}, {centralMeridian, "EdtTMLongitudeCentralMeridian"},
     {originLatitude, "EdtTMLatitudeProjectionOrigin"}, {falseEasting, "EdtTMFalseEasting"},
     {falseNorthing, "EdtTMFalseNorthing"}}};

// Like the Miller cylindrical and sinusoidal layouts: only the central meridian and the false
// easting and northing.
inline const ParameterSectionLayout vanDerGrinten{
    "van_der_Grinten",
    {{centralMeridian, "EdtVDGLongitudeCentralMeridian"}, {falseEasting, "EdtVDGFalseEasting"},
     {falseNorthing, "EdtVDGFalseNorthing"}}};

} // namespace projection

using TAlbersConicalEqualAreaSection = TParameterSectionOf<projection::albersConicalEqualArea>;
using TAzimuthalEquidistantSection = TParameterSectionOf<projection::azimuthalEquidistant>;
using TEquidistantConicSection = TParameterSectionOf<projection::equidistantConic>;
using TEquirectangularSection = TParameterSectionOf<projection::equirectangular>;
using TGeneralVerticalNearSidedPerspectiveSection =
    TParameterSectionOf<projection::generalVerticalNearSidedPerspective>;
using TGnomonicSection = TParameterSectionOf<projection::gnomonic>;
using TLambertAzimuthalEqualAreaSection = TParameterSectionOf<projection::lambertAzimuthalEqualArea>;
using TLambertConformalConicSection = TParameterSectionOf<projection::lambertConformalConic>;
using TMercatorSection = TParameterSectionOf<projection::mercator>;
using TModifiedStereographicAlaskaSection = TParameterSectionOf<projection::modifiedStereographicForAlaska>;
using TMillerCylindricalSection = TParameterSectionOf<projection::millerCylindrical>;
using TObliqueMercatorSection = TParameterSectionOf<projection::obliqueMercator>;
using TOrthographicSection = TParameterSectionOf<projection::orthographic>;
using TPolarStereographicSection = TParameterSectionOf<projection::polarStereographic>;
using TPolyconicSection = TParameterSectionOf<projection::polyconic>;
using TRobinsonSection = TParameterSectionOf<projection::robinson>;
using TSinusoidalSection = TParameterSectionOf<projection::sinusoidal>;
using TSpaceObliqueMercatorSection = TParameterSectionOf<projection::spaceObliqueMercator>;
using TStereographicSection = TParameterSectionOf<projection::stereographic>;
using TTransverseMercatorSection = TParameterSectionOf<projection::transverseMercator>;
using TVanDerGrintenSection = TParameterSectionOf<projection::vanDerGrinten>;

} // namespace tarnwick
