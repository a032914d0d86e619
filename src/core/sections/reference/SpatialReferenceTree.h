#pragma once

#include "workspace/SectionTreeRow.h"

namespace tarnwick {

// The designed nodes of the section tree below and including "Spatial Reference".
const SectionTreeRows &spatialReferenceTreeRows();

} // namespace tarnwick
