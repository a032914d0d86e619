/*
 * Declares the call that gives the sheet catalog the distribution section's sheets.
 */
#pragma once

#include "sheets/SheetCatalog.h"

namespace tarnwick {

SectionSheets distributionSheets();

} // namespace tarnwick
