/*
 * Declares the catalog entries of the metadata reference section's sheets.
 */
#pragma once

#include "sheets/SheetCatalog.h"

namespace tarnwick {

SectionSheets metadataReferenceSheets();

} // namespace tarnwick
