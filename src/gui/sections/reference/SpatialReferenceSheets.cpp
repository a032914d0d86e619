#include "SpatialReferenceSheets.h"

namespace tarnwick {

SectionSheets spatialReferenceSheets()
{
    return {};
}

} // namespace tarnwick
