/*
 * Builds the top-level data quality section from its tag and obligation.
 */
#include "DataQualitySection.h"

namespace tarnwick {

TDataQualitySection::TDataQualitySection()
    : TopLevelSection({.TagName = "Data_Quality_Information", .Obligation = MandatoryIfApplicable})
{
}

} // namespace tarnwick
