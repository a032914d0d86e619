/*
 * Declares the data quality section as a top-level section over TMetaSection.
 */
#pragma once

#include "model/TopLevelSection.h"

namespace tarnwick {

class TDataQualitySection : public TopLevelSection<TMetaSection, TopLevelBuild::WhenComplete> {
public:
    TDataQualitySection();
};

} // namespace tarnwick
