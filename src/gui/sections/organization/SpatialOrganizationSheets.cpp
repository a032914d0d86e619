#include "SpatialOrganizationSheets.h"

#include "FrmSDO.h"

#include <array>

namespace tarnwick {

namespace {

constexpr std::array classes{
    sheetClass<TFrmSDO>("TFrmSDO"),
};

} // namespace

SectionSheets spatialOrganizationSheets()
{
    return {classes, {}};
}

} // namespace tarnwick
