#include "ClosedLists.h"

#include "model/Text.h"

#include <initializer_list>

namespace tarnwick {

namespace {

struct ClosedList {
    std::string_view ShortName;
    std::initializer_list<std::string_view> Entries;
};

// The closed lists of the XML schema of the standard's 1998 edition, in its
// spelling; the text files hold what the user chose, often capitalised
// otherwise ("Local time").
const ClosedList closedLists[] = {
    {"progress", {"Complete", "In work", "Planned"}},
    {"procdate", {"Unknown", "Not complete"}},
    {"cloud", {"Unknown"}},
    {"direct", {"Point", "Vector", "Raster"}},
    {"sdtstype",
     {"Point", "Entity point", "Label point", "Area point", "Node, planar graph", "Node, network", "String", "Link",
      "Complete chain", "Area chain", "Network chain, planar graph", "Network chain, nonplanar graph",
      "Circular arc, three point center", "Elliptical arc", "Uniform B-spline", "Piecewise Bezier",
      "Ring with mixed composition", "Ring composed of strings", "Ring composed of chains", "Ring composed of arcs",
      "G-polygon", "GT-polygon composed of rings", "GT-polygon composed of chains",
      "Universe polygon composed of rings", "Universe polygon composed of chains", "Void polygon composed of rings",
      "Void polygon composed of chains"}},
    {"vpftype", {"Node", "Edge", "Face", "Text"}},
    {"rasttype", {"Point", "Pixel", "Grid Cell", "Voxel"}},
    {"geogunit",
     {"Decimal degrees", "Decimal minutes", "Decimal seconds", "Degrees and decimal minutes",
      "Degrees, minutes, and decimal seconds", "Radians", "Grads"}},
    {"gridsysn",
     {"Universal Transverse Mercator", "Universal Polar Stereographic", "State Plane Coordinate System 1927",
      "State Plane Coordinate System 1983", "ARC Coordinate System", "other grid system"}},
    {"upszone", {"A", "B", "Y", "Z"}},
    {"plance", {"coordinate pair", "distance and bearing", "row and column"}},
    {"bearunit",
     {"Decimal degrees", "Decimal minutes", "Decimal seconds", "Degrees and decimal minutes",
      "Degrees, minutes, and decimal seconds", "Radians", "Grads"}},
    {"bearrefd", {"North", "South"}},
    {"bearrefm", {"Assumed", "Grid", "Magnetic", "Astronomic", "Geodetic"}},
    {"altenc", {"Explicit elevation coordinate included with horizontal coordinates", "Implicit coordinate",
                "Attribute values"}},
    {"depthem",
     {"Explicit depth coordinate included with horizontal coordinates", "Implicit coordinate", "Attribute values"}},
    {"parity", {"None", "Odd", "Even", "Mark", "Space"}},
    {"mettc", {"local time", "local time with time differential factor", "universal time"}},
    {"pubdate", {"Unknown", "Unpublished material"}},
    {"pubtime", {"Unknown"}},
    {"caldate", {"Unknown"}},
    {"time", {"Unknown"}},
    {"begdate", {"Unknown"}},
    {"begtime", {"Unknown"}},
    {"enddate", {"Unknown", "Present"}},
    {"endtime", {"Unknown"}},
};

} // namespace

std::string_view schemaSpelling(std::string_view shortName, std::string_view value)
{
    for (const auto &list : closedLists) {
        if (list.ShortName != shortName)
            continue;
        for (auto entry : list.Entries) {
            if (equalsIgnoreCase(entry, value))
                return entry;
        }
        break;
    }
    return value;
}

} // namespace tarnwick
