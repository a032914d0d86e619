#include "MetadataReferenceTree.h"

#include "MRSection.h"

namespace tarnwick {

const SectionTreeRows &metadataReferenceTreeRows()
{
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Metadata Reference", .image = NodeImage::KeyDots, .create = metaClassOf<TMRSection>,
         .standardNumber = "Metadata Reference Information --"},
    };
    return rows;
}

} // namespace tarnwick
