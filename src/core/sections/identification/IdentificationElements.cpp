/*
 * Constructs the identification sections whose children are fixed: each constructor adds its
 * leaves or subsections, and the order of the Add calls fixes the children's order. Role wrappers
 * such as Citation, Time_Period_of_Content and Point_of_Contact carry only the tag and hold one
 * dialog or subtree. Where the wrapped class has no standard number of its own, the wrapper stamps
 * it on the child just added. Sheets that stand for a constraint or credit hold a single memo leaf
 * that carries the tag.
 */
#include "IdentificationElements.h"

#include "Citation.h"
#include "Contact.h"
#include "TimePeriod.h"

namespace tarnwick {

TCitationSection::TCitationSection()
    : TMetaSection({.TagName = "Citation", .Obligation = Mandatory})
{
    // Add returns the new child, so the standard number lands on the citation dialog, not on this
    // wrapper.
    Children.Add<TIDCitationInfoDlg>().StandardNumber = " 1.1 ";
}

TDescriptionDlg::TDescriptionDlg()
    : TMetaDlgSection({.TagName = "Description", .Obligation = Mandatory, .StandardNumber = " 1.2 ",
                       .FormClass = "TFrmDescription"})
{
    Children.Add<TAbstractItem>();
    Children.Add<TPurposeItem>();
    Children.Add<TSupplementalInformationItem>();
}

// No tag here: the Time_Period_of_Content wrapper below supplies it, and this untagged dialog only
// joins the period and its currentness on one sheet.
TTimePerContentDlgSection::TTimePerContentDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 1.3 ", .FormClass = "TFrmTimePeriod"})
{
    Children.Add<TTimeInfoSection>();
    Children.Add<TCurrentnessRefItem>();
}

TTimePerContentSection::TTimePerContentSection()
    : TMetaSection({.TagName = "Time_Period_of_Content", .Obligation = Mandatory})
{
    Children.Add<TTimePerContentDlgSection>();
}

TStatusDlg::TStatusDlg()
    : TMetaDlgSection(
          {.TagName = "Status", .Obligation = Mandatory, .StandardNumber = " 1.4 ", .FormClass = "TFrmSetStatus"})
{
    Children.Add<TProgressItem>();
    Children.Add<TMaintenanceandUpdateFrequencyItem>();
}

// Untagged, as is the use constraints sheet below; the Access_Constraints tag is written by its
// single memo child.
TAConstraintDlg::TAConstraintDlg()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 1.7 ", .FormClass = "TFrmAConstraints"})
{
    Children.Add<TAConstraintItem>();
}

TUConstraintDlg::TUConstraintDlg()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 1.8 ", .FormClass = "TFrmUConstraints"})
{
    Children.Add<TUConstraintItem>();
}

// Unlike the other role wrappers here, this one is given no Mandatory obligation.
TPointOfContactSection::TPointOfContactSection()
    : TMetaSection({.TagName = "Point_of_Contact"})
{
    Children.Add<TContactInfoDlg>().StandardNumber = " 1.9 ";
}

TDataSetCreditDlg::TDataSetCreditDlg()
    : TMetaDlgSection({.StandardNumber = " 1.11 ", .FormClass = "TFrmDataSetCredit"})
{
    Children.Add<TDataSetCreditItem>();
}

TSecurityDlg::TSecurityDlg()
    : TMetaDlgSection({.TagName = "Security_Information", .StandardNumber = " 1.12 ", .FormClass = "TFrmSecurity"})
{
    Children.Add<TSecurityHandlingDescriptionItem>();
    Children.Add<TSecurityClassificationItem>();
    Children.Add<TSecurityClassificationSystemItem>();
}

TNativeDlg::TNativeDlg()
    : TMetaDlgSection({.StandardNumber = " 1.13 ", .FormClass = "TFrmNative"})
{
    Children.Add<TNativeItem>();
}

// Tag is a shared constant so that the cross reference list below can name the tag its records are
// read and written under.
TCrossReferenceSection::TCrossReferenceSection()
    : TMetaSection({.TagName = Tag, .Obligation = Mandatory, .StandardNumber = " 1.14 "})
{
    Children.Add<TCitationInfoDlg>().StandardNumber = " 1.14 ";
}

// The list makes each record a TCrossReferenceSection under Tag; the label ends in a space, as the
// tree's first record row reads Cross Reference 1.
TCrossReferenceDynamicSection::TCrossReferenceDynamicSection()
    : TreeRecordList({.StandardNumber = " 1.14 "}, metaClassOf<TCrossReferenceSection>, TCrossReferenceSection::Tag,
                     "Cross Reference ")
{
}

} // namespace tarnwick
