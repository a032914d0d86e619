/*
 * Declares the call that gives the sheet catalog the data quality section's sheets.
 */
#pragma once

#include "sheets/SheetCatalog.h"

namespace tarnwick {

SectionSheets dataQualitySheets();

} // namespace tarnwick
