#include "DistributionTree.h"

#include "DistributionInformationSection.h"

namespace tarnwick {

const SectionTreeRows &distributionTreeRows()
{
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Distribution Information", .image = NodeImage::KeyQuestionDots, .create = metaClassOf<TDistributionInformationDynamicSection>,
         .standardNumber = "Distribution Information --", .isTreeNode = true},
    };
    return rows;
}

} // namespace tarnwick
