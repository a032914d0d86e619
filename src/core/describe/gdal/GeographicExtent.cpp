/*
 * Carries a bounding box from a data set's own coordinates into degrees of that system's
 * geographic system. It then writes the box as the standard's Spatial_Domain block.
 * geographicExtentOf works on a copy of the system so that it can force longitude-first order on
 * both ends. TransformBounds then follows each edge through densifyPoints points, which keeps the
 * curved edges of a projected extent. It returns none when no geographic system or transformation
 * can be made.
 */
#include "GeographicExtent.h"

#include "GdalText.h"
#include "model/MetaTextWriter.h"
#include "sections/identification/SpatialDomain.h"

#include <ogr_spatialref.h>

#include <algorithm>
#include <memory>

namespace tarnwick {

namespace {
// Points per edge: enough to follow a conic edge to well below a metre
// for extents of a state.
constexpr int densifyPoints = 21;

struct TransformationDeleter {
    // Transformations made by OGRCreateCoordinateTransformation are freed with DestroyCT, which
    // this deleter calls when the unique_ptr is released.
    void operator()(OGRCoordinateTransformation *transformation) const
    {
        OGRCoordinateTransformation::DestroyCT(transformation);
    }
};
} // namespace

GeographicExtent GeographicExtent::unitedWith(const GeographicExtent &other) const
{
    // Takes the outer side of each edge: west -100 and -95 give -100, and north 45 and 48 give 48.
    return {std::min(west, other.west), std::max(east, other.east), std::max(north, other.north),
            std::min(south, other.south)};
}

std::optional<GeographicExtent> geographicExtentOf(const OGRSpatialReference &system, const PlanarExtent &extent)
{
    // GDAL's geographic systems put latitude first unless told otherwise.
    OGRSpatialReference source(system);
    // The system passed in is const, so the axis order is set on the copy.
    source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    // CloneGeogCS returns an owned copy, or null when the system has no geographic part.
    std::unique_ptr<OGRSpatialReference> geographic(source.CloneGeogCS());
    if (!geographic)
        return std::nullopt;
    geographic->SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation, TransformationDeleter> transformation(
        OGRCreateCoordinateTransformation(&source, geographic.get()));
    GeographicExtent result;
    if (!transformation
        || !transformation->TransformBounds(extent.minimumX, extent.minimumY, extent.maximumX, extent.maximumY,
                                            &result.west, &result.south, &result.east, &result.north,
                                            densifyPoints))
        return std::nullopt;
    return result;
}

std::string spatialDomainText(const GeographicExtent &extent)
{
    StringTextWriter file;
    // The depths 0, 1 and 2 place the four bounds under Bounding_Coordinates under Spatial_Domain,
    // in west, east, north, south order.
    file.writeHeader(0, "Spatial_Domain");
    file.writeHeader(1, "Bounding_Coordinates");
    file.writeItem(2, TWestBoundItem::Tag, coordinateText(extent.west));
    file.writeItem(2, TEastBoundItem::Tag, coordinateText(extent.east));
    file.writeItem(2, TNorthBoundItem::Tag, coordinateText(extent.north));
    file.writeItem(2, TSouthBoundItem::Tag, coordinateText(extent.south));
    return file.text();
}

} // namespace tarnwick
