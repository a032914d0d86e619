#include "SpatialDataOrganizationSection.h"

namespace tarnwick {

TSpacialDataOrganizationDlgSection::TSpacialDataOrganizationDlgSection()
    : TopLevelSection({.TagName = "Spatial_Data_Organization_Information", .Obligation = MandatoryIfApplicable, .FormClass = "TFrmSDO"})
{
}

} // namespace tarnwick
