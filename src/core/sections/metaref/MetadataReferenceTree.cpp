#include "MetadataReferenceTree.h"

#include "MRSection.h"

namespace tarnwick {

const SectionTreeRows &metadataReferenceTreeRows()
{
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Metadata Reference", .image = NodeImage::KeyDots, .create = metaClassOf<TMRSection>,
         .standardNumber = "Metadata Reference Information --"},
        {.depth = 1, .text = "Date Information", .image = NodeImage::Key, .create = metaClassOf<TReviewDateDlg>},
        {.depth = 1, .text = "Standard", .image = NodeImage::Key, .create = metaClassOf<TMRStdsDlg>},
        {.depth = 1, .text = "Time Convention", .image = NodeImage::Question, .create = metaClassOf<TMRTimeConventionDlg>},
        {.depth = 1, .text = "Access Constraints", .image = NodeImage::Question, .create = metaClassOf<TMRAConstraintDlg>},
        {.depth = 1, .text = "Use Constraints", .image = NodeImage::Question, .create = metaClassOf<TMRUConstraintDlg>},
        {.depth = 1, .text = "Security", .image = NodeImage::Question, .create = metaClassOf<TMRSecurityDlg>},
    };
    return rows;
}

} // namespace tarnwick
