/*
 * Turns an OGR spatial reference into the standard's horizontal coordinate system definition text.
 * horizontalSystemText chooses the geographic or the planar branch and always ends with the
 * geodetic model. The planar branch tries, in order, a UTM grid, a state plane grid, a map
 * projection from the table, and finally the system's WKT as Other Projection. describedProjection
 * reads the PROJCS parameters through the ProjectionMethods tables, and writeProjection writes
 * them in the order of the layout's slots.
 */
#include "SpatialReferenceText.h"

#include "GdalText.h"
#include "ProjectionMethods.h"
#include "model/MetaTextWriter.h"
#include "sections/reference/GeodeticModel.h"
#include "sections/reference/GridCoordinateSystem.h"
#include "sections/reference/HorizontalCoordinateSystem.h"
#include "sections/reference/MapProjection.h"
#include "sections/reference/PlanarCoordinateInformation.h"
#include "sections/reference/ProjectionParameters.h"
#include "sections/reference/ProjectionTable.h"

#include <ogr_spatialref.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <regex>
#include <span>
#include <utility>

namespace tarnwick {

namespace {

// Datum and ellipsoid names as GDAL gives them, and as records of the
// standard write them.
constexpr std::pair<std::string_view, std::string_view> standardNames[]{
    {"North_American_Datum_1983", "North American Datum of 1983"},
    {"North_American_Datum_1927", "North American Datum of 1927"},
    {"WGS_1984", "World Geodetic System of 1984"},
    {"GRS 1980", "Geodetic Reference System 80"},
    {"Clarke 1866", "Clarke 1866"},
    {"WGS 84", "World Geodetic System of 1984"},
};

// Planar distance units as the planar coordinate sheet offers them.
constexpr std::pair<std::string_view, std::string_view> distanceUnitNames[]{
    {"metre", "Meters"}, {"Meter", "Meters"}, {"US survey foot", "Survey Feet"}, {"Foot_US", "Survey Feet"},
    {"foot", "International Feet"}, {"Foot", "International Feet"},
};

// Exact, case-sensitive match against the table, where a null name counts as empty. Anything
// unmatched falls back to recordText's text with underscores turned to spaces, so an unlisted
// "Some_Datum" becomes "Some Datum".
std::string nameFrom(std::span<const std::pair<std::string_view, std::string_view>> names, const char *gdalName)
{
    const std::string_view name = gdalName ? gdalName : "";
    for (const auto &[gdal, standard] : names) {
        if (gdal == name)
            return std::string(standard);
    }
    auto text = recordText(gdalName);
    std::replace(text.begin(), text.end(), '_', ' ');
    return text;
}

// The standard's projection of the system with its parameters, in the
// order of the projection's elements; none when the standard has no such
// projection or a parameter of the system has no place in it.
struct DescribedProjection {
    const ProjectionMethod *method = nullptr;
    std::vector<std::pair<std::string_view, double>> values;
};

// A parameter that the standard's projection lacks may be dropped only when it holds this value,
// which changes nothing: 1 for a scale factor, 0 for anything else.
double neutralValue(std::string_view gdalParameter)
{
    return gdalParameter == SRS_PP_SCALE_FACTOR ? 1.0 : 0.0;
}

// A polar stereographic system given by its scale factor has the pole as
// its latitude of origin, which is no standard parallel.
void dropPoleAsParallel(DescribedProjection &described)
{
    const auto hasTag = [&](std::string_view tag) {
        return std::any_of(described.values.begin(), described.values.end(),
                           [tag](const auto &value) { return value.first == tag; });
    };
    // Only the polar stereographic entry maps a scale factor to this tag, so every other
    // projection passes through untouched.
    if (!hasTag(TScaleFactorProjectionOriginItem::Tag))
        return;
    std::erase_if(described.values, [](const auto &value) {
        return value.first == TStandardParallelItem::Tag && std::abs(value.second) == 90.0;
    });
}

// Returns none when the PROJECTION attribute is missing, names a method not in the table, or the
// system has no PROJCS node. Each PARAMETER value is parsed with atof, so unparsable text reads as
// 0. A parameter with no tag is tolerated only at its neutral value: a two-parallel Mercator with
// scale factor 1 passes, while 0.9996 is refused and the system falls back to WKT.
std::optional<DescribedProjection> describedProjection(const OGRSpatialReference &system)
{
    const char *methodName = system.GetAttrValue("PROJECTION");
    const auto *method = methodName ? projectionMethodOf(methodName) : nullptr;
    const auto *projected = system.GetAttrNode("PROJCS");
    if (!method || !projected)
        return std::nullopt;
    DescribedProjection described{method, {}};
    for (int i = 0; i < projected->GetChildCount(); ++i) {
        const auto *node = projected->GetChild(i);
        if (std::strcmp(node->GetValue(), "PARAMETER") != 0 || node->GetChildCount() < 2)
            continue;
        const std::string_view name = node->GetChild(0)->GetValue();
        const double value = std::atof(node->GetChild(1)->GetValue());
        const auto tags = tagsOfParameter(*method, name);
        if (tags.empty() && value != neutralValue(name))
            return std::nullopt;
        for (const auto tag : tags)
            described.values.emplace_back(tag, value);
    }
    dropPoleAsParallel(described);
    return described;
}

// A slot that is an untagged section with children stands for its first child and is matched by
// that child's tag; any other slot is matched by its own tag.
std::string_view tagOfSlot(const ParameterSlot &slot)
{
    const auto element = slot.elementClass();
    if (const auto *section = elementCast<const TMetaSection>(element.get());
        section && element->TagName.empty() && section->Children.Count() > 0)
        return section->Children.Items(0)->TagName;
    return element->TagName;
}

// The layout's slots form the outer loop, so the output follows the standard's element order
// rather than the order of the PROJCS parameters. Every value whose tag matches a slot is written
// under it, in PROJCS order.
void writeProjection(MetaTextWriter &file, int level, const DescribedProjection &projection)
{
    const auto &layout = projection.method->projection;
    file.writeHeader(level, layout.tagName);
    for (const auto &slot : layout.parameters) {
        const auto tag = tagOfSlot(slot);
        for (const auto &[valueTag, value] : projection.values) {
            if (valueTag == tag)
                file.writeItem(level + 1, valueTag, realText(value));
        }
    }
}

// The name as the map projection list offers it, so that the sheet finds
// its page; the tag in words for a layout the list does not name.
std::string mapProjectionName(const ParameterSectionLayout &layout)
{
    // Compares layouts by identity, not by name; the first list entry that holds this very layout
    // wins.
    for (const auto &entry : mapProjections())
        if (entry.layout == &layout)
            return std::string(entry.listName);
    std::string name(layout.tagName);
    std::replace(name.begin(), name.end(), '_', ' ');
    return name;
}

std::string wktOf(const OGRSpatialReference &system)
{
    char *wkt = nullptr;
    const char *const wkt1[]{"FORMAT=WKT1", "MULTILINE=NO", nullptr};
    const char *const wkt2[]{"FORMAT=WKT2_2019", "MULTILINE=NO", nullptr};
    // If the WKT 1 export fails, any partial output is freed and WKT2 2019 is tried, and its
    // result is used as it comes.
    if (system.exportToWkt(&wkt, wkt1) != OGRERR_NONE) {
        CPLFree(wkt);
        wkt = nullptr;
        system.exportToWkt(&wkt, wkt2);
    }
    auto text = recordText(wkt);
    CPLFree(wkt);
    return text;
}

// The state plane zone (FIPS code) of a system that names one: ESRI's names
// of the state plane systems carry it.
std::string statePlaneZone(const OGRSpatialReference &system)
{
    char *wkt = nullptr;
    const char *const esri[]{"FORMAT=WKT1_ESRI", nullptr};
    system.exportToWkt(&wkt, esri);
    const std::string text = wkt ? wkt : "";
    CPLFree(wkt);
    // Looks only at the start of the ESRI text, in the PROJCS name, for four digits after
    // "_FIPS_". A name such as "X_StatePlane_Y_FIPS_1234_Feet" gives "1234"; no match gives an
    // empty zone.
    static const std::regex zone(R"(^PROJCS\["[^"]*StatePlane_[^"]*_FIPS_(\d{4}))");
    std::smatch match;
    return std::regex_search(text, match, zone) ? match[1].str() : std::string();
}

// Only these three layouts are checked for a state plane name, so other projections skip the ESRI
// export.
bool isStatePlaneProjection(const ParameterSectionLayout &layout)
{
    return &layout == &projection::lambertConformalConic || &layout == &projection::transverseMercator
        || &layout == &projection::polyconic;
}

void writeGridOrProjection(MetaTextWriter &file, int level, const OGRSpatialReference &system)
{
    const auto projection = describedProjection(system);
    int north = 0;
    // GetUTMZone is asked only when a projection was described, and 0 is kept otherwise. A
    // positive zone therefore also guarantees that projection holds a value when the UTM branch
    // dereferences it.
    const int utmZone = projection ? system.GetUTMZone(&north) : 0;
    const auto spcsZone = projection && isStatePlaneProjection(projection->method->projection)
        ? statePlaneZone(system) : std::string();
    if (utmZone > 0) {
        file.writeHeader(level, "Grid_Coordinate_System");
        file.writeItem(level + 1, TGridCoordinateSystemNameItem::Tag, "Universal Transverse Mercator");
        file.writeHeader(level + 1, gridSystem::universalTransverseMercator.tagName);
        // Southern zones are written negated: zone 33 with north unset gives -33.
        file.writeItem(level + 2, TUTMZoneItem::Tag, std::to_string(north ? utmZone : -utmZone));
        writeProjection(file, level + 2, *projection);
    } else if (!spcsZone.empty()) {
        // The 1927 name is chosen only for GDAL's NAD27 datum name; any other datum, or none, is
        // written as 1983.
        const std::string_view datum = system.GetAttrValue("DATUM") ? system.GetAttrValue("DATUM") : "";
        file.writeHeader(level, "Grid_Coordinate_System");
        file.writeItem(level + 1, TGridCoordinateSystemNameItem::Tag,
                       datum == SRS_DN_NAD27 ? "State Plane Coordinate System 1927"
                                             : "State Plane Coordinate System 1983");
        file.writeHeader(level + 1, gridSystem::statePlaneCoordinateSystem.tagName);
        file.writeItem(level + 2, TSPCSZoneItem::Tag, spcsZone);
        writeProjection(file, level + 2, *projection);
    } else if (projection) {
        file.writeHeader(level, "Map_Projection");
        file.writeItem(level + 1, TMapProjectionNameItem::Tag, mapProjectionName(projection->method->projection));
        writeProjection(file, level + 1, *projection);
    } else {
        file.writeHeader(level, "Map_Projection");
        file.writeItem(level + 1, TMapProjectionNameItem::Tag, "Other Projection");
        file.writeItem(level + 1, TOtherProjectionItem::Tag, wktOf(system));
    }
}

void writePlanarCoordinateInformation(MetaTextWriter &file, int level, const OGRSpatialReference &system,
                                      const PositionEncoding &encoding)
{
    file.writeHeader(level, "Planar_Coordinate_Information");
    // Only raster encodings carry a cell width. Vector data passes an empty encoding and gets
    // coordinate pairs with no resolutions.
    file.writeItem(level + 1, TPlanarCoordinateEncodingMethodItem::Tag,
                   encoding.isRaster() ? "row and column" : "coordinate pair");
    if (encoding.isRaster()) {
        file.writeHeader(level + 1, "Coordinate_Representation");
        file.writeItem(level + 2, TAbscissaResolutionItem::Tag, realText(*encoding.cellWidth));
        file.writeItem(level + 2, TOrdinateResolutionItem::Tag, realText(*encoding.cellHeight));
    }
    const char *unit = nullptr;
    system.GetLinearUnits(&unit);
    file.writeItem(level + 1, TPlanarDistanceUnitsItem::Tag, nameFrom(distanceUnitNames, unit));
}

std::string_view geographicUnits(const OGRSpatialReference &system)
{
    // GetAngularUnits gives radians per unit. A value of 1 means radians and pi/200 means grads;
    // every other value, degrees included, is written as decimal degrees.
    const double radians = system.GetAngularUnits();
    if (radians == 1.0)
        return "Radians";
    if (std::abs(radians - 3.14159265358979323846 / 200.0) < 1e-12)
        return "Grads";
    return "Decimal degrees";
}

void writeGeographic(MetaTextWriter &file, int level, const OGRSpatialReference &system,
                     const PositionEncoding &encoding)
{
    file.writeHeader(level, "Geographic");
    if (encoding.isRaster()) {
        // Latitude changes from row to row, so its resolution is the cell height, and longitude's
        // resolution is the cell width.
        file.writeItem(level + 1, TLatitudeResolutionItem::Tag, realText(*encoding.cellHeight));
        file.writeItem(level + 1, TLongitudeResolutionItem::Tag, realText(*encoding.cellWidth));
    }
    file.writeItem(level + 1, TGeographicCoordinateUnitsItem::Tag, geographicUnits(system));
}

void writeGeodeticModel(MetaTextWriter &file, int level, const OGRSpatialReference &system)
{
    file.writeHeader(level, "Geodetic_Model");
    file.writeItem(level + 1, THorizontalDatumNameItem::Tag, nameFrom(standardNames, system.GetAttrValue("DATUM")));
    file.writeItem(level + 1, TEllipsoidNameItem::Tag, nameFrom(standardNames, system.GetAttrValue("SPHEROID")));
    file.writeItem(level + 1, TSemiMajorAxisItem::Tag, realText(system.GetSemiMajor()));
    // GetInvFlattening gives the inverse flattening, about 298.257 for the WGS 84 ellipsoid, which
    // is the ratio this element holds.
    file.writeItem(level + 1, TFlatteningRatioItem::Tag, realText(system.GetInvFlattening()));
}

} // namespace

std::string horizontalSystemText(const OGRSpatialReference &system, const PositionEncoding &encoding)
{
    // A system that is neither geographic nor projected gets empty text, which both callers take
    // to mean no section.
    if (!system.IsGeographic() && !system.IsProjected())
        return {};
    StringTextWriter file;
    file.writeHeader(0, "Horizontal_Coordinate_System_Definition");
    if (system.IsGeographic()) {
        writeGeographic(file, 1, system, encoding);
    } else {
        file.writeHeader(1, "Planar");
        writeGridOrProjection(file, 2, system);
        writePlanarCoordinateInformation(file, 2, system, encoding);
    }
    writeGeodeticModel(file, 1, system);
    return file.text();
}

} // namespace tarnwick
