#pragma once

#include "sections/reference/ParameterSection.h"

#include <string_view>
#include <vector>

namespace tarnwick {

// One parameter of a GDAL projection method and the standard's parameter
// element that holds it (one GDAL parameter may fill two, as the origin of
// a one-parallel Lambert conic is also its standard parallel).
struct ParameterMapping {
    std::string_view gdalName;
    std::string_view tag;
};

// A GDAL projection method that one of the standard's projections
// describes. False easting and northing are common to all and not listed.
struct ProjectionMethod {
    std::string_view gdalMethod;
    const ParameterSectionLayout &projection;
    std::vector<ParameterMapping> parameters;
};

// The method of that GDAL name, or none: a system of a method the standard
// has no projection for is described by its WKT instead.
const ProjectionMethod *projectionMethodOf(std::string_view gdalMethod);

// The standard's tags of a GDAL parameter of the method; none for a
// parameter the standard's projection does not have.
std::vector<std::string_view> tagsOfParameter(const ProjectionMethod &method, std::string_view gdalName);

} // namespace tarnwick
