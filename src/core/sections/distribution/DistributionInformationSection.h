#pragma once

#include "model/TopLevelSection.h"

namespace tarnwick {

class TDistributionInformationDynamicSection : public TopLevelSection<TMetaDynamicSection, TopLevelBuild::WhenComplete> {
public:
    TDistributionInformationDynamicSection();
};

} // namespace tarnwick
