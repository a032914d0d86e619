#pragma once

#include <optional>
#include <string>

class OGRSpatialReference;

namespace tarnwick {

// Bounding coordinates in geographic degrees, longitudes positive east.
struct GeographicExtent {
    double west = 0;
    double east = 0;
    double north = 0;
    double south = 0;

    // The smallest extent holding both.
    GeographicExtent unitedWith(const GeographicExtent &other) const;
};

// Corners of an extent in a system's own coordinates, x before y.
struct PlanarExtent {
    double minimumX = 0;
    double minimumY = 0;
    double maximumX = 0;
    double maximumY = 0;
};

// The extent in degrees of the system's own geographic system, with points
// along the edges so that curved edges of a projected extent are held; none
// when it cannot be transformed.
std::optional<GeographicExtent> geographicExtentOf(const OGRSpatialReference &system, const PlanarExtent &extent);

std::string spatialDomainText(const GeographicExtent &extent);

} // namespace tarnwick
