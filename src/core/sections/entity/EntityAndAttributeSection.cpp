#include "EntityAndAttributeSection.h"

namespace tarnwick {

TEntityandAttributeInformationSection::TEntityandAttributeInformationSection()
    : TopLevelSection({.TagName = "Entity_and_Attribute_Information", .Obligation = MandatoryIfApplicable})
{
}

} // namespace tarnwick
