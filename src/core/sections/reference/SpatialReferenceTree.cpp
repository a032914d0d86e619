#include "SpatialReferenceTree.h"

#include "SRSection.h"

namespace tarnwick {

const SectionTreeRows &spatialReferenceTreeRows()
{
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Spatial Reference", .image = NodeImage::KeyQuestionDots, .create = metaClassOf<TSRSection>,
         .standardNumber = "Spatial Reference Information --"},
    };
    return rows;
}

} // namespace tarnwick
