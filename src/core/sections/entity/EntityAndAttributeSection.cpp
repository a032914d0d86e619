/*
 * Builds the top-level Entity_and_Attribute_Information section from its two record lists.
 */
#include "EntityAndAttributeSection.h"

#include "DetailedDescription.h"
#include "OverviewDescription.h"

namespace tarnwick {

TEntityandAttributeInformationSection::TEntityandAttributeInformationSection()
    : TopLevelSection({.TagName = "Entity_and_Attribute_Information", .Obligation = MandatoryIfApplicable,
                       .StandardNumber = "Entity and Attribute Information --"})
{
    // This order fixes the child indexes the tree rows use: childPath 0 is the detailed list and 1
    // is the overview list.
    Children.Add<TDetailedDescriptionDynamicSection>();
    Children.Add<TOverViewDescriptionDynamicSection>();
}

} // namespace tarnwick
