/*
 * Lists the section tree rows for the metadata reference part: one depth-0 root that creates the
 * top-level section, and seven depth-1 rows that each create their own dialog or section class.
 */
#include "MetadataReferenceTree.h"

#include "MRSection.h"

namespace tarnwick {

const SectionTreeRows &metadataReferenceTreeRows()
{
    using namespace NodeImage;
    // Built once on first call and returned by reference, so every caller shares the same rows.
    // The contact row carries childPath {0}, and child 0 of that section is the contact dialog its
    // constructor adds.
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Metadata Reference", .image = KeyDots, .create = metaClassOf<TMRSection>,
         .standardNumber = "Metadata Reference Information --"},
        {.depth = 1, .text = "Date Information", .image = Key, .create = metaClassOf<TReviewDateDlg>},
        {.depth = 1, .text = "Contact Information", .image = Key, .create = metaClassOf<TMetadataContactSection>,
         .childPath = {0}},
        {.depth = 1, .text = "Standard", .image = Key, .create = metaClassOf<TMRStdsDlg>},
        {.depth = 1, .text = "Time Convention", .image = Question, .create = metaClassOf<TMRTimeConventionDlg>},
        {.depth = 1, .text = "Access Constraints", .image = Question, .create = metaClassOf<TMRAConstraintDlg>},
        {.depth = 1, .text = "Use Constraints", .image = Question, .create = metaClassOf<TMRUConstraintDlg>},
        {.depth = 1, .text = "Security", .image = Question, .create = metaClassOf<TMRSecurityDlg>},
    };
    return rows;
}

} // namespace tarnwick
