/*
 * Holds the closed lists by short name, each with its schema spellings and sometimes the spellings
 * the sheets use. schemaSpelling turns a value into the schema's spelling without regard to case,
 * for output. spellAsSheets turns a value that was read back into the sheets' spelling, trying the
 * sheet entries before the schema's. An unknown name or value passes through unchanged in both.
 */
#include "ClosedLists.h"

#include "model/Text.h"
#include "values/ClosedListEntries.h"

namespace tarnwick {

namespace {

// The closed lists of the XML schema of the standard's 1998 edition, in its
// spelling; the text files hold what the user chose from the sheets'
// lists, capitalised otherwise in one of them ("Local time"). The grid
// systems' list spells its names as the schema does, and the standard's
// words for dates and times are written by the sheets' buttons as the
// schema spells them.
const ClosedList closedListTable[] = {
    {"progress", {"Complete", "In work", "Planned"}, progressEntries},
    {"procdate", {"Unknown", "Not complete"}},
    {"cloud", {"Unknown"}},
    {"direct", {"Point", "Vector", "Raster"}, directSpatialReferenceMethodEntries},
    {"sdtstype",
     {"Point", "Entity point", "Label point", "Area point", "Node, planar graph", "Node, network", "String", "Link",
      "Complete chain", "Area chain", "Network chain, planar graph", "Network chain, nonplanar graph",
      "Circular arc, three point center", "Elliptical arc", "Uniform B-spline", "Piecewise Bezier",
      "Ring with mixed composition", "Ring composed of strings", "Ring composed of chains", "Ring composed of arcs",
      "G-polygon", "GT-polygon composed of rings", "GT-polygon composed of chains",
      "Universe polygon composed of rings", "Universe polygon composed of chains", "Void polygon composed of rings",
      "Void polygon composed of chains"},
     sdtsObjectTypeEntries},
    {"vpftype", {"Node", "Edge", "Face", "Text"}, vpfObjectTypeEntries},
    {"rasttype", {"Point", "Pixel", "Grid Cell", "Voxel"}, rasterObjectTypeEntries},
    {"geogunit",
     {"Decimal degrees", "Decimal minutes", "Decimal seconds", "Degrees and decimal minutes",
      "Degrees, minutes, and decimal seconds", "Radians", "Grads"},
     angleUnitEntries},
    {"gridsysn",
     {"Universal Transverse Mercator", "Universal Polar Stereographic", "State Plane Coordinate System 1927",
      "State Plane Coordinate System 1983", "ARC Coordinate System", "other grid system"}},
    {"upszone", {"A", "B", "Y", "Z"}},
    {"plance", {"coordinate pair", "distance and bearing", "row and column"}, planarCoordinateEncodingMethodEntries},
    {"bearunit",
     {"Decimal degrees", "Decimal minutes", "Decimal seconds", "Degrees and decimal minutes",
      "Degrees, minutes, and decimal seconds", "Radians", "Grads"},
     angleUnitEntries},
    {"bearrefd", {"North", "South"}, bearingReferenceDirectionEntries},
    {"bearrefm", {"Assumed", "Grid", "Magnetic", "Astronomic", "Geodetic"}, bearingReferenceMeridianEntries},
    {"altenc", {"Explicit elevation coordinate included with horizontal coordinates", "Implicit coordinate",
                "Attribute values"},
     altitudeEncodingMethodEntries},
    {"depthem",
     {"Explicit depth coordinate included with horizontal coordinates", "Implicit coordinate", "Attribute values"},
     depthEncodingMethodEntries},
    {"parity", {"None", "Odd", "Even", "Mark", "Space"}, parityEntries},
    {"mettc", {"local time", "local time with time differential factor", "universal time"}, timeConventionEntries},
    {"pubdate", {"Unknown", "Unpublished material"}},
    {"pubtime", {"Unknown"}},
    {"caldate", {"Unknown"}},
    {"time", {"Unknown"}},
    {"begdate", {"Unknown"}},
    {"begtime", {"Unknown"}},
    {"enddate", {"Unknown", "Present"}},
    {"endtime", {"Unknown"}},
};

// Linear scan returning the first list with that name, or null; "geogunit" and "bearunit" share
// entries but are separate lists.
const ClosedList *closedListNamed(std::string_view shortName)
{
    for (const auto &list : closedListTable) {
        if (list.ShortName == shortName)
            return &list;
    }
    return nullptr;
}

} // namespace

// A view over the static table, valid for the whole run.
std::span<const ClosedList> closedLists()
{
    return closedListTable;
}

// A match returns the table's own entry, so the result outlives the argument; with no match the
// argument comes back, so the caller's value must outlive the result. Example: "in work" for
// "progress" gives "In work".
std::string_view schemaSpelling(std::string_view shortName, std::string_view value)
{
    if (const auto *list = closedListNamed(shortName)) {
        for (auto entry : list->Entries) {
            if (equalsIgnoreCase(entry, value))
                return entry;
        }
    }
    return value;
}

void spellAsSheets(std::string_view shortName, std::string &value)
{
    const auto *list = closedListNamed(shortName);
    if (!list)
        return;
    // Matching uses the trimmed text, but a value that matches nothing keeps its original spacing.
    const auto read = trimmed(value);
    // Any entries given for the sheets are tried first, since their spelling is what the lists
    // offer the user.
    for (const std::string_view entry : list->SheetEntries) {
        if (equalsIgnoreCase(entry, read)) {
            value = entry;
            return;
        }
    }
    // Falls back to the schema's spelling: "procdate" has only schema entries, so "unknown"
    // becomes "Unknown".
    for (const auto entry : list->Entries) {
        if (equalsIgnoreCase(entry, read)) {
            value = entry;
            return;
        }
    }
}

} // namespace tarnwick
