#pragma once

#include "model/DeclaredElement.h"
#include "model/MetaItem.h"
#include "model/MetaLeaf.h"
#include "model/TopLevelSection.h"

namespace tarnwick {

// The standard's section 7: who wrote the metadata, when, to which standard,
// and what limits its use. The section tree builder creates the seven
// dialog sections below it; each creates its own items.
class TMRSection : public TopLevelSection<TMetaSection, TopLevelBuild::WhenActive> {
public:
    TMRSection();
};

using TMetadataDateItem = MetaLeaf<TMetaItem, "Metadata_Date", "EdtDate", Mandatory>;
using TMetadataReviewDateItem = MetaLeaf<TMetaItem, "Metadata_Review_Date", "EdtReview">;
using TMetadataFutureDateItem = MetaLeaf<TMetaItem, "Metadata_Future_Review_Date", "EdtFuture">;
struct TReviewDateDlg : DeclaredElement<TReviewDateDlg, TMetaDlgSection, TMetadataDateItem, TMetadataReviewDateItem,
                                        TMetadataFutureDateItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 7.1 ", .FormClass = "TFrmMRDates"};
};

// Who answers for the metadata: one contact.
class TMetadataContactSection : public TMetaSection {
public:
    TMetadataContactSection();
};

using TStandardNameItem = MetaLeaf<TMetaItem, "Metadata_Standard_Name", "EdtStandard", Mandatory>;
using TStandardVersionItem = MetaLeaf<TMetaItem, "Metadata_Standard_Version", "EdtVersion", Mandatory>;
struct TMRStdsDlg : DeclaredElement<TMRStdsDlg, TMetaDlgSection, TStandardNameItem, TStandardVersionItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 7.5 ", .FormClass = "TFrmMRstd"};
};

using TMRTimeConventionItem = MetaLeaf<TMetaItem, "Metadata_Time_Convention", "CmbTimeConvention", Mandatory>;
using TMRTimeConventionDlg = SingleChildDlgSection<TMRTimeConventionItem, " 7.7 ", "TFrmTimeConvention">;

using TMRAConstraintItem = MetaLeaf<TMetaMemoItem, "Metadata_Access_Constraints", "MemAConstraint", Mandatory>;
using TMRAConstraintDlg = SingleChildDlgSection<TMRAConstraintItem, " 7.8 ", "TFrmAConstraints">;

using TMRUConstraintItem = MetaLeaf<TMetaMemoItem, "Metadata_Use_Constraints", "MemUConstraint", Mandatory>;
using TMRUConstraintDlg = SingleChildDlgSection<TMRUConstraintItem, " 7.9 ", "TFrmUConstraints">;

using TMRSecurityHandlingDescriptionItem
    = MetaLeaf<TMetaMemoItem, "Metadata_Security_Handling_Description", "MemSecurityDescript", Mandatory>;
using TMRSecurityClassificationItem
    = MetaLeaf<TMetaItem, "Metadata_Security_Classification", "CmbSecurityClass", Mandatory>;
using TMRSecurityClassificationSystemItem
    = MetaLeaf<TMetaItem, "Metadata_Security_Classification_System", "EdtSecurityClassSystem", Mandatory>;
// Complete only with all three items; a partly filled one stays out of the metadata file.
struct TMRSecurityInformation
    : DeclaredElement<TMRSecurityInformation, TMetaSection, TMRSecurityHandlingDescriptionItem,
                      TMRSecurityClassificationItem, TMRSecurityClassificationSystemItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Security_Information"};
};
using TMRSecurityDlg = SingleChildDlgSection<TMRSecurityInformation, " 7.10 ", "TFrmSecurity">;

} // namespace tarnwick
