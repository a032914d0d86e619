#pragma once

#include <array>

namespace tarnwick {

// The values of the standard's closed lists as the sheets' lists offer
// them, in their order: what a record written with the program holds.
// The sheets show these lists, and XML import spells a value of a closed
// list as they do, so that a record goes through XML and comes back as it
// was written.
inline constexpr std::array<const char *, 3> progressEntries{"Complete", "In work", "Planned"};
inline constexpr std::array<const char *, 3> directSpatialReferenceMethodEntries{"Point", "Vector", "Raster"};
inline constexpr std::array<const char *, 4> rasterObjectTypeEntries{"Point", "Pixel", "Grid Cell", "Voxel"};
inline constexpr std::array<const char *, 26> sdtsObjectTypeEntries{
    "Area chain", "Area point", "Circular arc, three point center", "Complete chain", "Elliptical arc",
    "Entity point", "G-polygon", "GT-polygon composed of chains", "GT-polygon composed of rings", "Label point",
    "Link", "Network chain, planar graph", "Network chain, nonplanar graph", "Node, network", "Node, planar graph",
    "Piecewise Bezier", "Point", "Ring composed of arcs", "Ring composed of chains", "Ring composed of strings",
    "Ring with mixed composition", "Uniform B-spline", "Universe polygon composed of rings",
    "Universe polygon composed of chains", "Void polygon composed of chains", "Void polygon composed of rings"};
inline constexpr std::array<const char *, 4> vpfObjectTypeEntries{"Node", "Edge", "Face", "Text"};
// Geographic coordinate units and bearing units alike.
inline constexpr std::array<const char *, 7> angleUnitEntries{
    "Decimal degrees", "Decimal minutes", "Decimal seconds", "Degrees and decimal minutes",
    "Degrees, minutes, and decimal seconds", "Radians", "Grads"};
inline constexpr std::array<const char *, 3> planarCoordinateEncodingMethodEntries{
    "coordinate pair", "distance and bearing", "row and column"};
inline constexpr std::array<const char *, 2> bearingReferenceDirectionEntries{"North", "South"};
inline constexpr std::array<const char *, 5> bearingReferenceMeridianEntries{"Assumed", "Grid", "Magnetic",
                                                                            "Astronomic", "Geodetic"};
inline constexpr std::array<const char *, 3> altitudeEncodingMethodEntries{
    "Explicit elevation coordinate included with horizontal coordinates", "Implicit coordinate",
    "Attribute values"};
inline constexpr std::array<const char *, 3> depthEncodingMethodEntries{
    "Explicit depth coordinate included with horizontal coordinates", "Implicit coordinate", "Attribute values"};
inline constexpr std::array<const char *, 5> parityEntries{"None", "Odd", "Even", "Mark", "Space"};
inline constexpr std::array<const char *, 3> timeConventionEntries{
    "Local time", "Local time with time differential factor", "Universal time"};

} // namespace tarnwick
