#include "DataQualityTree.h"

#include "DataQualitySection.h"

namespace tarnwick {

const SectionTreeRows &dataQualityTreeRows()
{
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Data Quality", .image = NodeImage::KeyQuestionDots, .create = metaClassOf<TDataQualitySection>,
         .standardNumber = "Data Quality Information --"},
    };
    return rows;
}

} // namespace tarnwick
