#pragma once

#include "workspace/SectionTreeRow.h"

namespace tarnwick {

// The designed nodes of the section tree below and including "Metadata Reference".
const SectionTreeRows &metadataReferenceTreeRows();

} // namespace tarnwick
