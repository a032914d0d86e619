#pragma once

#include "workspace/SectionTreeRow.h"

namespace tarnwick {

// The designed nodes of the section tree below and including "Distribution Information".
const SectionTreeRows &distributionTreeRows();

} // namespace tarnwick
