/*
 * Maps GDAL's WKT 1 projection method names to the standard's projection layouts, and each
 * method's parameters to the standard's parameter tags. projectionMethods holds the table, and
 * falseOrigin holds the false easting and northing that every method shares. Both are
 * function-local statics, built on first call and never changed, so the pointers and references
 * handed out stay valid for the whole program. projectionMethodOf finds a method by name, and
 * tagsOfParameter then looks a parameter up in the method's own list, followed by the shared list.
 */
#include "ProjectionMethods.h"

#include "sections/reference/ProjectionSections.h"

#include <ogr_srs_api.h>

namespace tarnwick {

namespace {

// Several methods file the same GDAL parameter under different tags, so each tag is named once
// here and reused across the table.
constexpr std::string_view standardParallel = TStandardParallelItem::Tag;
constexpr std::string_view centralMeridian = TLongitudeCentralMeridianItem::Tag;
constexpr std::string_view originLatitude = TLatitudeProjectionOriginItem::Tag;
constexpr std::string_view centerLongitude = TLongitudeProjectionCenterItem::Tag;
constexpr std::string_view centerLatitude = TLatitudeProjectionCenterItem::Tag;

// GDAL's WKT 1 names of methods and parameters, as its spatial references
// carry them, beside the standard's projections and parameter elements.
const std::vector<ProjectionMethod> &projectionMethods()
{
    // Methods are matched by exact name. The one-parallel Lambert conic lists latitude of origin
    // twice, so that both its standard parallel and its origin latitude are filled from that one
    // value. Polar stereographic files its latitude of origin as a standard parallel, which
    // dropPoleAsParallel later removes when that latitude is a pole.
    static const std::vector<ProjectionMethod> methods{
        {SRS_PT_ALBERS_CONIC_EQUAL_AREA, projection::albersConicalEqualArea,
         {{SRS_PP_STANDARD_PARALLEL_1, standardParallel}, {SRS_PP_STANDARD_PARALLEL_2, standardParallel},
          {SRS_PP_LONGITUDE_OF_CENTER, centralMeridian}, {SRS_PP_LATITUDE_OF_CENTER, originLatitude}}},
        {SRS_PT_AZIMUTHAL_EQUIDISTANT, projection::azimuthalEquidistant,
         {{SRS_PP_LONGITUDE_OF_CENTER, centralMeridian}, {SRS_PP_LATITUDE_OF_CENTER, originLatitude}}},
        {SRS_PT_EQUIDISTANT_CONIC, projection::equidistantConic,
         {{SRS_PP_STANDARD_PARALLEL_1, standardParallel}, {SRS_PP_STANDARD_PARALLEL_2, standardParallel},
          {SRS_PP_LONGITUDE_OF_CENTER, centralMeridian}, {SRS_PP_LATITUDE_OF_CENTER, originLatitude}}},
        {SRS_PT_EQUIRECTANGULAR, projection::equirectangular,
         {{SRS_PP_STANDARD_PARALLEL_1, standardParallel}, {SRS_PP_CENTRAL_MERIDIAN, centralMeridian}}},
        {SRS_PT_GNOMONIC, projection::gnomonic,
         {{SRS_PP_CENTRAL_MERIDIAN, centerLongitude}, {SRS_PP_LATITUDE_OF_ORIGIN, centerLatitude}}},
        {SRS_PT_LAMBERT_AZIMUTHAL_EQUAL_AREA, projection::lambertAzimuthalEqualArea,
         {{SRS_PP_LONGITUDE_OF_CENTER, centerLongitude}, {SRS_PP_LATITUDE_OF_CENTER, centerLatitude}}},
        {SRS_PT_LAMBERT_CONFORMAL_CONIC_2SP, projection::lambertConformalConic,
         {{SRS_PP_STANDARD_PARALLEL_1, standardParallel}, {SRS_PP_STANDARD_PARALLEL_2, standardParallel},
          {SRS_PP_CENTRAL_MERIDIAN, centralMeridian}, {SRS_PP_LATITUDE_OF_ORIGIN, originLatitude}}},
        {SRS_PT_LAMBERT_CONFORMAL_CONIC_1SP, projection::lambertConformalConic,
         {{SRS_PP_LATITUDE_OF_ORIGIN, standardParallel}, {SRS_PP_LATITUDE_OF_ORIGIN, originLatitude},
          {SRS_PP_CENTRAL_MERIDIAN, centralMeridian}}},
        {SRS_PT_MERCATOR_1SP, projection::mercator,
         {{SRS_PP_SCALE_FACTOR, TScaleFactorEquatorItem::Tag}, {SRS_PP_CENTRAL_MERIDIAN, centralMeridian}}},
        {SRS_PT_MERCATOR_2SP, projection::mercator,
         {{SRS_PP_STANDARD_PARALLEL_1, standardParallel}, {SRS_PP_CENTRAL_MERIDIAN, centralMeridian}}},
        {SRS_PT_MILLER_CYLINDRICAL, projection::millerCylindrical, {{SRS_PP_LONGITUDE_OF_CENTER, centralMeridian}}},
        {SRS_PT_ORTHOGRAPHIC, projection::orthographic,
         {{SRS_PP_CENTRAL_MERIDIAN, centerLongitude}, {SRS_PP_LATITUDE_OF_ORIGIN, centerLatitude}}},
        {SRS_PT_POLAR_STEREOGRAPHIC, projection::polarStereographic,
         {{SRS_PP_CENTRAL_MERIDIAN, TStraightVerticalLongitudeFromPoleItem::Tag},
          {SRS_PP_LATITUDE_OF_ORIGIN, standardParallel},
          {SRS_PP_SCALE_FACTOR, TScaleFactorProjectionOriginItem::Tag}}},
        {SRS_PT_POLYCONIC, projection::polyconic,
         {{SRS_PP_CENTRAL_MERIDIAN, centralMeridian}, {SRS_PP_LATITUDE_OF_ORIGIN, originLatitude}}},
        {SRS_PT_ROBINSON, projection::robinson, {{SRS_PP_LONGITUDE_OF_CENTER, centerLongitude}}},
        {SRS_PT_SINUSOIDAL, projection::sinusoidal, {{SRS_PP_LONGITUDE_OF_CENTER, centralMeridian}}},
        {SRS_PT_STEREOGRAPHIC, projection::stereographic,
         {{SRS_PP_CENTRAL_MERIDIAN, centerLongitude}, {SRS_PP_LATITUDE_OF_ORIGIN, centerLatitude}}},
        {SRS_PT_TRANSVERSE_MERCATOR, projection::transverseMercator,
         {{SRS_PP_SCALE_FACTOR, TScaleFactorCentralMeridianItem::Tag}, {SRS_PP_CENTRAL_MERIDIAN, centralMeridian},
          {SRS_PP_LATITUDE_OF_ORIGIN, originLatitude}}},
        {SRS_PT_VANDERGRINTEN, projection::vanDerGrinten, {{SRS_PP_CENTRAL_MERIDIAN, centralMeridian}}},
    };
    return methods;
}

// Kept apart from the table so no method entry repeats them; tagsOfParameter searches this list
// after the method's own.
const std::vector<ParameterMapping> &falseOrigin()
{
    static const std::vector<ParameterMapping> parameters{{SRS_PP_FALSE_EASTING, TFalseEastingItem::Tag},
                                                          {SRS_PP_FALSE_NORTHING, TFalseNorthingItem::Tag}};
    return parameters;
}

} // namespace

// Linear search with exact, case-sensitive comparison; the first entry whose name matches is
// returned, and nullptr if none does.
const ProjectionMethod *projectionMethodOf(std::string_view gdalMethod)
{
    for (const auto &method : projectionMethods()) {
        if (method.gdalMethod == gdalMethod)
            return &method;
    }
    return nullptr;
}

// Collects every matching tag instead of stopping at the first one. For the one-parallel Lambert
// conic, the latitude of origin yields two tags, standard parallel and then origin latitude, in
// table order. An empty result tells the caller that the parameter has no place in the standard's
// projection.
std::vector<std::string_view> tagsOfParameter(const ProjectionMethod &method, std::string_view gdalName)
{
    std::vector<std::string_view> tags;
    for (const auto *list : {&method.parameters, &falseOrigin()}) {
        for (const auto &parameter : *list) {
            if (parameter.gdalName == gdalName)
                tags.push_back(parameter.tag);
        }
    }
    return tags;
}

} // namespace tarnwick
