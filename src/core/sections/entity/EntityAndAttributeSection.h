/*
 * Declares the top-level entity and attribute section as a TopLevelSection over TMetaSection with
 * the WhenComplete build option.
 */
#pragma once

#include "model/TopLevelSection.h"

namespace tarnwick {

class TEntityandAttributeInformationSection : public TopLevelSection<TMetaSection, TopLevelBuild::WhenComplete> {
public:
    TEntityandAttributeInformationSection();
};

} // namespace tarnwick
