#include "SpatialOrganizationSheets.h"

namespace tarnwick {

SectionSheets spatialOrganizationSheets()
{
    return {};
}

} // namespace tarnwick
