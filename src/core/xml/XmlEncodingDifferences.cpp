#include "XmlEncodingDifferences.h"

#include "StandardElements.h"
#include "XmlHandles.h"
#include "model/Text.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Where the text form that the program holds and the XML encoding differ,
// found by comparing the element tree and the table of short names with
// the schema's modules. Both directions handle each of them:
//
// - G-ring points. Text: G-Ring_Latitude and G-Ring_Longitude lines in
//   turn below the ring. XML: one grngpoin per point holding gringlat and
//   gringlon; an older form writes the whole ring as one gring text of
//   "longitude latitude" pairs separated by commas, which import reads too.
// - Units of measure and measurement resolution of an attribute. Text
//   (1994): Attribute_Units_of_Measure and Attribute_Measurement_Resolution
//   below the attribute. XML (1998): attrunit and attrmres inside the range
//   domain, rdom. An attribute without a range domain keeps them in the
//   1994 place, the only one the record can give them.
// - Order of children. The tree writes the security items handling first
//   (Security_Handling_Description, Security_Classification,
//   Security_Classification_System; the same in the metadata security
//   section); the schema wants system, classification, handling. Children
//   are put in the order of their numbers in the standard; children that
//   the standard defines elsewhere and reuses (a citation, a contact, a
//   time period) and elements outside the standard keep their place after
//   the sibling they followed; an ending date of attribute values stays
//   with the beginning date before it, since the schema repeats the pair.
// - Sections with nothing in them. A project save writes the header of
//   every section of the tree, filled or not (each map projection, each
//   kind of domain); XML has only elements that hold values, so the chosen
//   alternative of each choice is the one element that is written.
// - Tags spelled otherwise in 1994: Universal_Transverse_Mercator,
//   Universal_Polar_Stereographic, State_Plane_Coordinate_System and
//   Straight-Vertical_Longitude_from_Pole (StandardElements).
// - Closed lists: the schema spells "local time", "Complete", ...; export
//   writes a value that matches an entry ignoring case in the schema's
//   spelling, import in the spelling of the sheets' lists ("Local time"),
//   so that a record the program wrote comes back as it was (ClosedLists).
// - Elements of 1998 without a place in the tree (Map_Projection_Parameters,
//   Metadata_Extensions, profile elements, vendor blocks): kept by the
//   section they stood under as unknown content and written back there.
// - Memo text: several lines of text in the text form, one element whose
//   text holds line ends in XML. The address of a contact, which the schema
//   repeats, is one Address line per address element, or a heading with
//   the lines of one element that holds line ends.
// - The spatial reference section stands one TAB in in project files; it is
//   a section of the record like the others in XML.

namespace tarnwick {

namespace {

std::vector<xmlNode *> childElements(xmlNode *node)
{
    std::vector<xmlNode *> children;
    for (auto *child = node->children; child; child = child->next) {
        if (isElement(child))
            children.push_back(child);
    }
    return children;
}

xmlNode *firstChildNamed(xmlNode *node, std::string_view name)
{
    for (auto *child = node->children; child; child = child->next) {
        if (isElement(child) && nameOf(child) == name)
            return child;
    }
    return nullptr;
}

void moveInto(xmlNode *element, xmlNode *newParent)
{
    xmlUnlinkNode(element);
    xmlAddChild(newParent, element);
}

bool holdsText(const xmlNode *node)
{
    for (auto *child = node->children; child; child = child->next) {
        if (child->type == XML_TEXT_NODE && child->content && child->content[0] != '\0')
            return true;
        if (isElement(child) && holdsText(child))
            return true;
    }
    return false;
}

void groupRingPoints(xmlNode *ring)
{
    xmlNode *point = nullptr;
    for (auto *coordinate : childElements(ring)) {
        const auto name = nameOf(coordinate);
        const bool latitude = name == "gringlat";
        if (!latitude && name != "gringlon")
            continue;
        if (latitude || !point || firstChildNamed(point, "gringlon")) {
            point = xmlNewDocNode(ring->doc, nullptr, xmlText("grngpoin"), nullptr);
            xmlAddPrevSibling(coordinate, point);
        }
        moveInto(coordinate, point);
    }
}

void moveUnitsIntoRangeDomain(xmlNode *attribute)
{
    xmlNode *range = nullptr;
    for (auto *domain : childElements(attribute)) {
        if (nameOf(domain) == "attrdomv" && (range = firstChildNamed(domain, "rdom")))
            break;
    }
    if (!range)
        return;
    for (const char *name : {"attrunit", "attrmres"}) {
        if (auto *element = firstChildNamed(attribute, name))
            moveInto(element, range);
    }
}

void orderAsStandard(xmlNode *parent)
{
    const auto *parentElement = standardElementByShortName(nameOf(parent));
    if (!parentElement)
        return;
    struct Placed {
        std::string_view number;
        xmlNode *node;
    };
    std::vector<Placed> children;
    std::string_view number;
    std::string_view previousName;
    std::vector<std::string_view> named;
    for (auto *child : childElements(parent)) {
        const auto name = nameOf(child);
        const auto *element = standardElementByShortName(name);
        // An ending date of attribute values stays with the beginning date
        // before it: the schema repeats them as pairs. An element named a
        // second time (a repeated one, or a second value kept as read) stays
        // after the sibling it followed, as the project wrote it.
        const bool endsThePairBefore = name == "enddatea" && previousName == "begdatea";
        const bool namedBefore = std::find(named.begin(), named.end(), name) != named.end();
        named.push_back(name);
        if (element && numberedDirectlyBelow(element->Number, parentElement->Number) && !endsThePairBefore
            && !namedBefore)
            number = element->Number;
        children.push_back({number, child});
        previousName = name;
    }
    std::stable_sort(children.begin(), children.end(),
                     [](const Placed &left, const Placed &right) { return precedesInStandard(left.number, right.number); });
    for (const auto &child : children) {
        xmlUnlinkNode(child.node);
        xmlAddChild(parent, child.node);
    }
}

} // namespace

void applySchemaShape(xmlNode *node)
{
    for (auto *child : childElements(node)) {
        if (!holdsText(child)) {
            xmlUnlinkNode(child);
            xmlFreeNode(child);
            continue;
        }
        applySchemaShape(child);
    }
    const auto name = nameOf(node);
    if (name == "dsgpolyo" || name == "dsgpolyx")
        groupRingPoints(node);
    else if (name == "attr")
        moveUnitsIntoRangeDomain(node);
    orderAsStandard(node);
}

} // namespace tarnwick
