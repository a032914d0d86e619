#pragma once

#include "sheets/SheetCatalog.h"

namespace tarnwick {

// The sheets of the identification section, with those of the citation,
// contact and time period that other sections reuse.
SectionSheets identificationSheets();

} // namespace tarnwick
