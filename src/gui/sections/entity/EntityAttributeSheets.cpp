#include "EntityAttributeSheets.h"

namespace tarnwick {

SectionSheets entityAttributeSheets()
{
    return {};
}

} // namespace tarnwick
