#include "DistributionSheets.h"

namespace tarnwick {

SectionSheets distributionSheets()
{
    return {};
}

} // namespace tarnwick
