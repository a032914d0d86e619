#include "DistributionInformationSection.h"

namespace tarnwick {

TDistributionInformationDynamicSection::TDistributionInformationDynamicSection()
    : TopLevelSection({.TagName = "Distribution_Information", .Obligation = MandatoryIfApplicable})
{
}

} // namespace tarnwick
