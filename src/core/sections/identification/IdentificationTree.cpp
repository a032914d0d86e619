/*
 * Lists the rows of the identification branch of the section tree in display order: depth gives
 * the nesting, create names the class a node is made for, and childPath, where given, hangs the
 * node on a child reached by index from that class instead. Rows with a question image mark the
 * optional parts of the branch.
 */
#include "IdentificationTree.h"

#include "BrowseGraphic.h"
#include "IDSection.h"
#include "IdentificationElements.h"
#include "Keywords.h"
#include "SpatialDomain.h"

namespace tarnwick {

// The wrappers that only name a role get no node: theirs is hung on the one
// dialog section they hold.
const SectionTreeRows &identificationTreeRows()
{
    // Built once on first call and returned by reference, so every caller shares one table.
    // Spatial Domain gives its standard number here because its dialog's constructor sets none.
    // The Cross Reference row is the list node; the depth 2 row stands for its first record, and
    // the depth 3 Citation row has no create class, reaching that record's citation through
    // childPath {0}.
    static const SectionTreeRows rows{
        {.depth = 0, .text = "Identification", .image = NodeImage::KeyDots, .create = metaClassOf<TIDSection>,
         .standardNumber = "Identification Information --"},
        {.depth = 1, .text = "Citation", .create = metaClassOf<TCitationSection>, .childPath = {0}},
        {.depth = 1, .text = "Description", .create = metaClassOf<TDescriptionDlg>},
        {.depth = 1, .text = "Time Period of Content", .create = metaClassOf<TTimePerContentSection>,
         .childPath = {0}},
        {.depth = 1, .text = "Status", .create = metaClassOf<TStatusDlg>},
        {.depth = 1, .text = "Spatial Domain", .create = metaClassOf<TSpatialDomainDlg>, .standardNumber = " 1.5 "},
        {.depth = 1, .text = "Keywords", .create = metaClassOf<TKeywordsDlg>},
        {.depth = 1, .text = "Access Constraints", .create = metaClassOf<TAConstraintDlg>},
        {.depth = 1, .text = "Use Constraints", .create = metaClassOf<TUConstraintDlg>},
        {.depth = 1, .text = "Point of Contact", .image = NodeImage::Question,
         .create = metaClassOf<TPointOfContactSection>, .childPath = {0}},
        {.depth = 1, .text = "Browse Graphic", .image = NodeImage::Question, .create = metaClassOf<TBrowseGraphicDlg>},
        {.depth = 1, .text = "Data Set Credit", .image = NodeImage::Question, .create = metaClassOf<TDataSetCreditDlg>},
        {.depth = 1, .text = "Security Information", .image = NodeImage::Question,
         .create = metaClassOf<TSecurityDlg>},
        {.depth = 1, .text = "Native Data Set Environment", .image = NodeImage::Question,
         .create = metaClassOf<TNativeDlg>},
        {.depth = 1, .text = "Cross Reference", .image = NodeImage::QuestionDots,
         .create = metaClassOf<TCrossReferenceDynamicSection>, .isTreeNode = true},
        {.depth = 2, .text = "Cross Reference 1", .image = NodeImage::RecordDots,
         .create = metaClassOf<TCrossReferenceSection>, .isFirstRecord = true},
        {.depth = 3, .text = "Citation", .childPath = {0}},
    };
    return rows;
}

} // namespace tarnwick
