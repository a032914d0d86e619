#pragma once

#include "model/TopLevelSection.h"

namespace tarnwick {

// Identification_Information. The section tree builder appends its fourteen
// children, in file order, as it hangs a node on each.
class TIDSection : public TopLevelSection<TMetaSection, TopLevelBuild::WhenActive> {
public:
    TIDSection();
};

} // namespace tarnwick
