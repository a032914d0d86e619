/*
 * Declares the catalog of spatial reference property sheets.
 */
#pragma once

#include "sheets/SheetCatalog.h"

namespace tarnwick {

SectionSheets spatialReferenceSheets();

} // namespace tarnwick
