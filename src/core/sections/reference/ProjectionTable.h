#pragma once

#include "ParameterSection.h"

#include <span>
#include <string_view>

namespace tarnwick {

// The standard's map projections and grid coordinate systems as the
// editor's lists offer them, for everything that presents or fills them:
// the property sheets build a page per entry from this table, and a reader
// of other formats finds here the element and the parameters of a
// projection it recognises. Plain data; the layouts give each projection's
// tag, its parameters in the standard's order and the controls that edit
// them (ProjectionSections.h, GridCoordinateSystem.h).

// Whether a parameter is a latitude or a longitude, which the sheets enter
// through the latitude/longitude dialog.
enum class CoordinateKind { None, Latitude, Longitude };

// One kind of parameter of the layouts.
struct ParameterDescription {
    TMetaClass elementClass;
    // The standard's name of the parameter in words ("Longitude of Central Meridian").
    std::string_view caption;
    CoordinateKind coordinate = CoordinateKind::None;
};

// The description of a parameter class that a projection layout lists;
// none for any other class.
const ParameterDescription *describeParameter(TMetaClass elementClass);

// One entry of a list of projections.
struct ProjectionEntry {
    // The text the list shows, stored as the projection's name.
    std::string_view listName;
    // The title of the page that holds its parameters.
    std::string_view pageTitle;
    // The element that holds the projection: its index among the children
    // of the section whose list this is.
    int child;
    // Its parameters; none for a projection defined in free text.
    const ParameterSectionLayout *layout = nullptr;
    // The memo holding a definition in free text.
    std::string_view definitionControl = {};
};

// The entries of the map projection list, in list order; the children of
// the map projection section.
std::span<const ProjectionEntry> mapProjections();

// One entry of the grid coordinate system list. Two entries (the state
// plane systems of 1927 and 1983) name the same element.
struct GridSystemEntry {
    std::string_view listName;
    std::string_view pageTitle;
    // The system's index among the children of the grid coordinate system.
    int child;
    // The zone identifier's control and caption; none for the other system.
    std::string_view zoneControl = {};
    std::string_view zoneCaption = {};
    // The projections the system is defined on, children of the system's
    // section. With one projection its parameters are on the system's page;
    // with several, the list `projectionList` chooses one, each shown on
    // its own page. The list is bound to no element: what the projections
    // hold tells which one was chosen.
    std::span<const ProjectionEntry> projections = {};
    std::string_view projectionList = {};
    // The memo holding a system defined in free text.
    std::string_view definitionControl = {};
};

// The entries of the grid coordinate system list, in list order.
std::span<const GridSystemEntry> gridSystems();

// Whether a stored name names a list entry: compared trimmed and ignoring
// case, with "(Lansat)" as the list spells it and "(Landsat)" as the
// standard does taken for the same.
bool namesEntry(std::string_view storedName, std::string_view listName);

// The entry a stored name names; none for an empty or unknown name.
const ProjectionEntry *findProjection(std::span<const ProjectionEntry> entries, std::string_view storedName);
const GridSystemEntry *findGridSystem(std::string_view storedName);

} // namespace tarnwick
