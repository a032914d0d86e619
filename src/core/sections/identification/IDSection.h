#pragma once

#include "model/TopLevelSection.h"

namespace tarnwick {

class TIDSection : public TopLevelSection<TMetaSection, TopLevelBuild::WhenActive> {
public:
    TIDSection();
};

} // namespace tarnwick
