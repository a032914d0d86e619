#pragma once

#include <optional>
#include <string>

class OGRSpatialReference;

namespace tarnwick {

// How a data set's positions are written: coordinate pairs of features,
// or the rows and columns of a raster with its cell size in the system's
// units.
struct PositionEncoding {
    std::optional<double> cellWidth;
    std::optional<double> cellHeight;

    bool isRaster() const { return cellWidth.has_value(); }
};

// The standard's horizontal coordinate system definition of a spatial
// reference: geographic, or planar with its grid system or map projection
// (a projection the standard does not know by its WKT), then the geodetic
// model. Empty for a system that is neither geographic nor projected.
std::string horizontalSystemText(const OGRSpatialReference &system, const PositionEncoding &encoding);

} // namespace tarnwick
