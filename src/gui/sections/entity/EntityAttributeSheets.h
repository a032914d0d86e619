/*
 * Declares the accessor that supplies the entity and attribute section's two sheet tables.
 */
#pragma once

#include "sheets/SheetCatalog.h"

namespace tarnwick {

SectionSheets entityAttributeSheets();

} // namespace tarnwick
