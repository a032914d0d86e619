/*
 * Declares the catalog entries of the spatial data organization section.
 */
#pragma once

#include "sheets/SheetCatalog.h"

namespace tarnwick {

SectionSheets spatialOrganizationSheets();

} // namespace tarnwick
