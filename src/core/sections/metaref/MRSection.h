#pragma once

#include "model/DeclaredElement.h"
#include "model/TopLevelSection.h"

namespace tarnwick {

// The standard's section 7: who wrote the metadata, when, to which standard,
// and what limits its use. The section tree builder creates the seven
// dialog sections below it; each creates its own items.
class TMRSection : public TopLevelSection<TMetaSection, TopLevelBuild::WhenActive> {
public:
    TMRSection();
};

struct TMetadataDateItem : DeclaredElement<TMetadataDateItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Date", .ControlName = "EdtDate", .Obligation = Mandatory};
};
struct TMetadataReviewDateItem : DeclaredElement<TMetadataReviewDateItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Review_Date", .ControlName = "EdtReview"};
};
struct TMetadataFutureDateItem : DeclaredElement<TMetadataFutureDateItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Future_Review_Date", .ControlName = "EdtFuture"};
};
struct TReviewDateDlg
    : DeclaredElement<TReviewDateDlg, TMetaDlgSection, TMetadataDateItem, TMetadataReviewDateItem, TMetadataFutureDateItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 7.1 ", .FormClass = "TFrmMRDates"};
};

struct TStandardNameItem : DeclaredElement<TStandardNameItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Standard_Name", .ControlName = "EdtStandard",
                                       .Obligation = Mandatory};
};
struct TStandardVersionItem : DeclaredElement<TStandardVersionItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Standard_Version", .ControlName = "EdtVersion",
                                       .Obligation = Mandatory};
};
struct TMRStdsDlg : DeclaredElement<TMRStdsDlg, TMetaDlgSection, TStandardNameItem, TStandardVersionItem> {
    static constexpr MetaTraits traits{.Obligation = Mandatory, .StandardNumber = " 7.5 ", .FormClass = "TFrmMRstd"};
};

struct TMRTimeConventionItem : DeclaredElement<TMRTimeConventionItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Time_Convention", .ControlName = "CmbTimeConvention",
                                       .Obligation = Mandatory};
};
struct TMRTimeConventionDlg : DeclaredElement<TMRTimeConventionDlg, TMetaDlgSection, TMRTimeConventionItem> {
    static constexpr MetaTraits traits{.StandardNumber = " 7.7 ", .FormClass = "TFrmTimeConvention"};
};

struct TMRAConstraintItem : DeclaredElement<TMRAConstraintItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Access_Constraints", .ControlName = "MemAConstraint",
                                       .Obligation = Mandatory};
};
struct TMRAConstraintDlg : DeclaredElement<TMRAConstraintDlg, TMetaDlgSection, TMRAConstraintItem> {
    static constexpr MetaTraits traits{.StandardNumber = " 7.8 ", .FormClass = "TFrmAConstraints"};
};

struct TMRUConstraintItem : DeclaredElement<TMRUConstraintItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Use_Constraints", .ControlName = "MemUConstraint",
                                       .Obligation = Mandatory};
};
struct TMRUConstraintDlg : DeclaredElement<TMRUConstraintDlg, TMetaDlgSection, TMRUConstraintItem> {
    static constexpr MetaTraits traits{.StandardNumber = " 7.9 ", .FormClass = "TFrmUConstraints"};
};

struct TMRSecurityHandlingDescriptionItem : DeclaredElement<TMRSecurityHandlingDescriptionItem, TMetaMemoItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Security_Handling_Description",
                                       .ControlName = "MemSecurityDescript", .Obligation = Mandatory};
};
struct TMRSecurityClassificationItem : DeclaredElement<TMRSecurityClassificationItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Security_Classification",
                                       .ControlName = "CmbSecurityClass", .Obligation = Mandatory};
};
struct TMRSecurityClassificationSystemItem : DeclaredElement<TMRSecurityClassificationSystemItem, TMetaItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Security_Classification_System",
                                       .ControlName = "EdtSecurityClassSystem", .Obligation = Mandatory};
};
// Complete only with all three items; a partly filled one stays out of the metadata file.
struct TMRSecurityInformation
    : DeclaredElement<TMRSecurityInformation, TMetaSection, TMRSecurityHandlingDescriptionItem,
                      TMRSecurityClassificationItem, TMRSecurityClassificationSystemItem> {
    static constexpr MetaTraits traits{.TagName = "Metadata_Security_Information"};
};
struct TMRSecurityDlg : DeclaredElement<TMRSecurityDlg, TMetaDlgSection, TMRSecurityInformation> {
    static constexpr MetaTraits traits{.StandardNumber = " 7.10 ", .FormClass = "TFrmSecurity"};
};

} // namespace tarnwick
