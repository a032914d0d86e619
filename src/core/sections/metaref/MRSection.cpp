#include "MRSection.h"

namespace tarnwick {

TMRSection::TMRSection()
    : TopLevelSection({.TagName = "Metadata_Reference_Information", .Obligation = Mandatory})
{
}

} // namespace tarnwick
