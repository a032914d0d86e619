/*
 * Lists the single depth-0 tree row for spatial data organization; its one sheet edits the whole
 * section, so no child rows follow.
 */
#include "SpatialDataOrganizationTree.h"

#include "SpatialDataOrganizationSection.h"

namespace tarnwick {

const SectionTreeRows &spatialDataOrganizationTreeRows()
{
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Spatial Data Organization", .image = NodeImage::KeyQuestion, .create = metaClassOf<TSpacialDataOrganizationDlgSection>,
         .standardNumber = "Spatial Data Organization Information --"},
    };
    return rows;
}

} // namespace tarnwick
