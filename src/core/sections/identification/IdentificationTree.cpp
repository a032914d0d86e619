#include "IdentificationTree.h"

#include "IDSection.h"

namespace tarnwick {

const SectionTreeRows &identificationTreeRows()
{
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Identification", .image = NodeImage::KeyDots, .create = metaClassOf<TIDSection>,
         .standardNumber = "Identification Information --"},
    };
    return rows;
}

} // namespace tarnwick
