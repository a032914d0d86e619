#pragma once

#include "workspace/SectionTreeRow.h"

namespace tarnwick {

// The designed nodes of the section tree below and including "Entity and Attribute Information".
const SectionTreeRows &entityAndAttributeTreeRows();

} // namespace tarnwick
