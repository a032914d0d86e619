/*
 * Holds the lookup tables that tie the standard's projections and grid systems to the sheets. They
 * give a caption and coordinate kind per parameter element class, the map projection list with
 * each entry's child index and layout, and the grid systems with their zone controls and
 * projections. Stored names are resolved to entries by a normalising comparison that ignores case
 * and surrounding blanks and reads "(lansat)" as "(landsat)". Every lookup is a linear scan that
 * returns the first match or null. The returned pointers and spans refer to static arrays that
 * live as long as the program.
 */
#include "ProjectionTable.h"

#include "GridCoordinateSystem.h"
#include "model/Text.h"

#include <algorithm>
#include <array>
#include <string>

namespace tarnwick {

namespace {

using enum CoordinateKind;

// Keyed by element class; the two standard parallel classes share one caption. Parameters with a
// coordinate kind are marked Longitude or Latitude, and the rest, standard parallels included,
// keep the default. The azimuth's and points' own items are listed too, so those children can be
// described as well.
const std::array parameterDescriptions{
    ParameterDescription{parameter::standardParallels, "Standard Parallel"},
    ParameterDescription{parameter::standardParallel, "Standard Parallel"},
    ParameterDescription{parameter::centralMeridian, "Longitude of Central Meridian", Longitude},
    ParameterDescription{parameter::originLatitude, "Latitude of Projection Origin", Latitude},
    ParameterDescription{parameter::falseEasting, "False Easting"},
    ParameterDescription{parameter::falseNorthing, "False Northing"},
    ParameterDescription{parameter::scaleAtCentralMeridian, "Scale Factor at Central Meridian"},
    ParameterDescription{parameter::scaleAtEquator, "Scale Factor at Equator"},
    ParameterDescription{parameter::scaleAtOrigin, "Scale Factor at Projection Origin"},
    ParameterDescription{parameter::scaleAtCenterLine, "Scale Factor at Center Line"},
    ParameterDescription{parameter::centerLongitude, "Longitude of Projection Center", Longitude},
    ParameterDescription{parameter::centerLatitude, "Latitude of Projection Center", Latitude},
    ParameterDescription{parameter::perspectiveHeight, "Height of Perspective Point Above Surface"},
    ParameterDescription{parameter::poleLongitude, "Straight-Vertical Longitude from Pole", Longitude},
    ParameterDescription{parameter::landsatNumber, "Landsat Number"},
    ParameterDescription{parameter::pathNumber, "Path Number"},
    ParameterDescription{parameter::obliqueLineAzimuth, "Oblique Line Azimuth"},
    ParameterDescription{parameter::obliqueLinePoints, "Oblique Line Point"},
    ParameterDescription{metaClassOf<TAzimuthalAngleItem>, "Azimuthal Angle"},
    ParameterDescription{metaClassOf<TAzimuthMeasurePointLongitudeItem>, "Azimuth Measure Point Longitude", Longitude},
    ParameterDescription{metaClassOf<TObliqueLineLatitudeItem>, "Oblique Line Latitude", Latitude},
    ParameterDescription{metaClassOf<TObliqueLineLongitudeItem>, "Oblique Line Longitude", Longitude},
};

// The map projection section holds its name first, then the projections
// in list order.
const std::array mapProjectionEntries{
    ProjectionEntry{"Albers Conical Equal Area", "Albers Conical Equal Area", 1, &projection::albersConicalEqualArea},
    ProjectionEntry{"Azimuthal Equidistant", "Azimuthal Equidistant", 2, &projection::azimuthalEquidistant},
    ProjectionEntry{"Equidistant Conic", "Equidistant Conic", 3, &projection::equidistantConic},
    ProjectionEntry{"Equirectangular", "Equirectangular", 4, &projection::equirectangular},
    ProjectionEntry{"General Vertical Near-sided Perspective", "General Vertical Near-sided Perspective", 5,
                    &projection::generalVerticalNearSidedPerspective},
    ProjectionEntry{"Gnomonic", "Gnomonic", 6, &projection::gnomonic},
    ProjectionEntry{"Lambert Azimuthal Equal Area", "Lambert Azimuthal Equal Area", 7,
                    &projection::lambertAzimuthalEqualArea},
    ProjectionEntry{"Lambert Conformal Conic", "Lambert Conformal Conic", 8, &projection::lambertConformalConic},
    ProjectionEntry{"Mercator", "Mercator", 9, &projection::mercator},
    ProjectionEntry{"Modified Stereographic for Alaska", "Modified Stereographic for Alaska", 10,
                    &projection::modifiedStereographicForAlaska},
    ProjectionEntry{"Miller Cylindrical", "Miller Cylindrical", 11, &projection::millerCylindrical},
    ProjectionEntry{"Oblique Mercator", "Oblique Mercator", 12, &projection::obliqueMercator},
    ProjectionEntry{"Orthographic", "Orthographic", 13, &projection::orthographic},
    ProjectionEntry{"Polar Stereographic", "Polar Stereographic", 14, &projection::polarStereographic},
    ProjectionEntry{"Polyconic", "Polyconic", 15, &projection::polyconic},
    ProjectionEntry{"Robinson", "Robinson", 16, &projection::robinson},
    ProjectionEntry{"Sinusoidal", "Sinusoidal", 17, &projection::sinusoidal},
    // Stored projects carry the list's spelling.
    ProjectionEntry{"Space Oblique Mercator (Lansat)", "Space Oblique Mercator (Landsat)", 18,
                    &projection::spaceObliqueMercator},
    ProjectionEntry{"Stereographic", "Stereographic", 19, &projection::stereographic},
    ProjectionEntry{"Transverse Mercator", "Transverse Mercator", 20, &projection::transverseMercator},
    ProjectionEntry{"van der Grinten", "van der Grinten", 21, &projection::vanDerGrinten},
    ProjectionEntry{"Other Projection", "Other Definition", 22, nullptr, "MemOtherDefinition"},
};

// The projections inside each grid system, by their index in the system's section.
const std::array utmProjection{
    ProjectionEntry{"Transverse Mercator", "Universal Transverse Mercator", 1, &projection::utmTransverseMercator},
};
// The universal polar system reuses the plain polar stereographic layout, whereas the UTM and
// state plane transverse Mercator entries point to layouts of their own.
const std::array upsProjection{
    ProjectionEntry{"Polar Stereographic", "Universal Polar Stereographic", 1, &projection::polarStereographic},
};
// The number is the projection's position in the state plane section, counted from 1; the oblique
// Mercator and polyconic entries share their layouts with the map projection list.
const std::array statePlaneProjections{
    ProjectionEntry{"Lambert Conformal Conic", "Lambert Conformal Conic", 1, &projection::lambertConformalConic},
    ProjectionEntry{"Transverse Mercator", "Transverse Mercator", 2, &projection::spcsTransverseMercator},
    ProjectionEntry{"Oblique Mercator", "Oblique Mercator", 3, &projection::obliqueMercator},
    ProjectionEntry{"Polyconic", "Polyconic", 4, &projection::polyconic},
};
const std::array arcProjections{
    ProjectionEntry{"Equirectangular", "Equirectangular", 1, &projection::equirectangular},
    ProjectionEntry{"Azimuthal Equidistant", "Azimuthal Equidistant", 2, &projection::azimuthalEquidistant},
};

// Both state plane list names resolve to child 3 with the same page, zone control and projections,
// so a stored 1927 or 1983 system fills the same section. The other grid system has no zone or
// projections, only a definition memo.
const std::array gridSystemEntries{
    GridSystemEntry{.listName = "Universal Transverse Mercator", .pageTitle = "Universal Transverse Mercator",
                    .child = 1, .zoneControl = "EdtUTMZoneIdentifier", .zoneCaption = "UTM Zone Identifier",
                    .projections = utmProjection},
    GridSystemEntry{.listName = "Universal Polar Stereographic", .pageTitle = "Universal Polar Stereographic",
                    .child = 2, .zoneControl = "EdtUPSZoneIdentifier", .zoneCaption = "UPS Zone Identifier",
                    .projections = upsProjection},
    GridSystemEntry{.listName = "State Plane Coordinate System 1927", .pageTitle = "State Plane Coordinate System",
                    .child = 3, .zoneControl = "EdtSPCSZoneIdentifier", .zoneCaption = "SPCS Zone Identifier",
                    .projections = statePlaneProjections, .projectionList = "CmbSPCSProjection"},
    GridSystemEntry{.listName = "State Plane Coordinate System 1983", .pageTitle = "State Plane Coordinate System",
                    .child = 3, .zoneControl = "EdtSPCSZoneIdentifier", .zoneCaption = "SPCS Zone Identifier",
                    .projections = statePlaneProjections, .projectionList = "CmbSPCSProjection"},
    GridSystemEntry{.listName = "ARC Coordinate System", .pageTitle = "ARC Coordinate System", .child = 4,
                    .zoneControl = "EdtARCZoneIdentifier", .zoneCaption = "ARC System Zone Identifier",
                    .projections = arcProjections, .projectionList = "CmbARCProjection"},
    GridSystemEntry{.listName = "other grid system", .pageTitle = "Other Grid System's definition", .child = 5,
                    .definitionControl = "MemOtherCoordinateDefinition"},
};

// A name as compared: trimmed, in lower case, with the list's misspelling
// of Landsat put right.
std::string comparable(std::string_view name)
{
    // Example: "  Space Oblique Mercator (Lansat) " becomes "space oblique mercator (landsat)",
    // which equals the normalised form of the list's other spelling.
    std::string text(trimmed(name));
    // Only ASCII A to Z are lowered, byte by byte; other bytes pass unchanged, which keeps the
    // result independent of the locale.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    constexpr std::string_view misspelt = "(lansat)";
    // Only the first occurrence is replaced, and the search runs on the lowered text, so any
    // casing of the word matches.
    if (const auto at = text.find(misspelt); at != std::string::npos)
        text.replace(at, misspelt.size(), "(landsat)");
    return text;
}

} // namespace

const ParameterDescription *describeParameter(TMetaClass elementClass)
{
    // A class not in the table, such as a projection section's own class, yields null; callers
    // must check before use.
    const auto found = std::find_if(parameterDescriptions.begin(), parameterDescriptions.end(),
                                    [&](const auto &description) { return description.elementClass == elementClass; });
    return found != parameterDescriptions.end() ? &*found : nullptr;
}

std::span<const ProjectionEntry> mapProjections()
{
    // The span views the static array directly; no copy is made.
    return mapProjectionEntries;
}

std::span<const GridSystemEntry> gridSystems()
{
    return gridSystemEntries;
}

bool namesEntry(std::string_view storedName, std::string_view listName)
{
    // Both sides are normalised, so argument order doesn't matter: "other grid system" matches a
    // stored "Other Grid System".
    return comparable(storedName) == comparable(listName);
}

const ProjectionEntry *findProjection(std::span<const ProjectionEntry> entries, std::string_view storedName)
{
    // Entries are tried in order and the first match wins; an empty span or an unknown name gives
    // null.
    for (const auto &entry : entries) {
        if (namesEntry(storedName, entry.listName))
            return &entry;
    }
    return nullptr;
}

const GridSystemEntry *findGridSystem(std::string_view storedName)
{
    // Only the list names are searched, not page titles, so "State Plane Coordinate System" alone
    // finds no entry.
    for (const auto &entry : gridSystemEntries) {
        if (namesEntry(storedName, entry.listName))
            return &entry;
    }
    return nullptr;
}

} // namespace tarnwick
