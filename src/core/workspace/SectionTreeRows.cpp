/*
 * Joins the seven sections' row lists once, in a fixed order that becomes the top-level display
 * order. The function-local static is initialised on the first call, which C++ makes thread-safe,
 * and every later call returns the same list.
 */
#include "SectionTreeBuilder.h"

#include "sections/dataquality/DataQualityTree.h"
#include "sections/distribution/DistributionTree.h"
#include "sections/entity/EntityAndAttributeTree.h"
#include "sections/identification/IdentificationTree.h"
#include "sections/metaref/MetadataReferenceTree.h"
#include "sections/organization/SpatialDataOrganizationTree.h"
#include "sections/reference/SpatialReferenceTree.h"

namespace tarnwick {

const SectionTreeRows &sectionTreeRows()
{
    static const SectionTreeRows rows = [] {
        SectionTreeRows all;
        for (const auto *section : {&identificationTreeRows(), &dataQualityTreeRows(),
                                    &spatialDataOrganizationTreeRows(), &spatialReferenceTreeRows(),
                                    &entityAndAttributeTreeRows(), &distributionTreeRows(),
                                    &metadataReferenceTreeRows()})
            all.insert(all.end(), section->begin(), section->end());
        return all;
    }();
    return rows;
}

} // namespace tarnwick
