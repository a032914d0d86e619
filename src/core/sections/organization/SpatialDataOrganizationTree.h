#pragma once

#include "workspace/SectionTreeRow.h"

namespace tarnwick {

// The designed nodes of the section tree below and including "Spatial Data Organization".
const SectionTreeRows &spatialDataOrganizationTreeRows();

} // namespace tarnwick
