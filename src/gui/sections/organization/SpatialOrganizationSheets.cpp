/*
 * Lists the spatial data organization section's one sheet class, with no single-control designs.
 */
#include "SpatialOrganizationSheets.h"

#include "FrmSDO.h"

#include <array>

namespace tarnwick {

namespace {

constexpr std::array spatialOrganizationClasses{
    sheetClass<TFrmSDO>("TFrmSDO"),
};

} // namespace

SectionSheets spatialOrganizationSheets()
{
    return {spatialOrganizationClasses, {}};
}

} // namespace tarnwick
