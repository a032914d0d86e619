#pragma once

#include "model/TopLevelSection.h"

namespace tarnwick {

class TMRSection : public TopLevelSection<TMetaSection, TopLevelBuild::WhenActive> {
public:
    TMRSection();
};

} // namespace tarnwick
