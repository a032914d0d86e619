#pragma once

#include "workspace/SectionTreeRow.h"

namespace tarnwick {

// The designed nodes of the section tree below and including "Data Quality".
const SectionTreeRows &dataQualityTreeRows();

} // namespace tarnwick
