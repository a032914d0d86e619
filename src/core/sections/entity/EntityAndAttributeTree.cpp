#include "EntityAndAttributeTree.h"

#include "EntityAndAttributeSection.h"

namespace tarnwick {

const SectionTreeRows &entityAndAttributeTreeRows()
{
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Entity and Attribute Information", .image = NodeImage::KeyQuestionDots, .create = metaClassOf<TEntityandAttributeInformationSection>,
         .standardNumber = "Entity and Attribute Information --"},
    };
    return rows;
}

} // namespace tarnwick
