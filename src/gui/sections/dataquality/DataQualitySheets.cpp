#include "DataQualitySheets.h"

namespace tarnwick {

SectionSheets dataQualitySheets()
{
    return {};
}

} // namespace tarnwick
