/*
 * Keeps, in one constant table, the tag of the element each described part replaces and the
 * caption the user sees. Both lookups search that table by part.
 */
#include "DataSetDescription.h"

#include <algorithm>
#include <iterator>

namespace tarnwick {

namespace {

struct PartNames {
    DescribedPart part;
    std::string_view replacedTag;
    std::string_view caption;
};

constexpr PartNames partNames[]{
    {DescribedPart::SpatialDomain, "Spatial_Domain", "Spatial Domain (bounding coordinates)"},
    {DescribedPart::SpatialReference, "Horizontal_Coordinate_System_Definition",
     "Spatial Reference (horizontal coordinate system)"},
    {DescribedPart::SpatialDataOrganization, "Spatial_Data_Organization_Information", "Spatial Data Organization"},
    {DescribedPart::EntityAndAttribute, "Detailed_Description", "Entity and Attribute (detailed descriptions)"},
};

const PartNames &namesOf(DescribedPart part)
{
    // Each of the four DescribedPart values has a row, so find_if always finds one and the
    // dereference holds.
    return *std::find_if(std::begin(partNames), std::end(partNames),
                         [part](const PartNames &names) { return names.part == part; });
}

} // namespace

std::string_view replacedTag(DescribedPart part)
{
    return namesOf(part).replacedTag;
}

std::string_view partCaption(DescribedPart part)
{
    return namesOf(part).caption;
}

} // namespace tarnwick
