/*
 * Constructors of a process step's sheets and of the step record. Most sheets pass obligation,
 * standard number and form class and add one item or grid list; the contact sheet instead takes
 * TContactInfoDlg's setup and overrides two fields.
 */
#include "ProcessStep.h"

namespace tarnwick {

TProcessDescriptionDlgSection::TProcessDescriptionDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 2.5.2.1 ", .FormClass = "TFrmProcessDescription"})
{
    Children.Add<TProcessDescriptionItem>();
}

TSourceUsedCitationAbbreviationDlgSection::TSourceUsedCitationAbbreviationDlgSection()
    : TMetaDlgSection({.StandardNumber = " 2.5.2.2 ", .FormClass = "TFrmSourceUsedCitationAbbreviation"})
{
    Children.Add<TSourceUsedCitationAbbreviationDynamicGridSection>();
}

TDateTimeDlgSection::TDateTimeDlgSection()
    : TMetaDlgSection({.Obligation = Mandatory, .StandardNumber = " 2.5.2.3 ", .FormClass = "TFrmProcessDateTime"})
{
    // Date is added before time, so a step's date sits at child index 0 of this sheet.
    Children.Add<TDateItem>();
    Children.Add<TTimeItem>();
}

TSourceProducedCitationAbbreviationDlgSection::TSourceProducedCitationAbbreviationDlgSection()
    : TMetaDlgSection({.StandardNumber = " 2.5.2.5 ", .FormClass = "TFrmSourceProducedCitationAbbreviation"})
{
    Children.Add<TSourceProducedCitationAbbreviationDynamicGridSection>();
}

TProcessContactDlgSection::TProcessContactDlgSection()
{
    // Set after the base constructor has run, so these values replace whatever TContactInfoDlg
    // set.
    Obligation = Optional;
    StandardNumber = " 2.5.2.6 ";
}

TProcessContactSection::TProcessContactSection()
    : TMetaSection({.TagName = "Process_Contact"})
{
    // The Process_Contact tag wraps the contact sheet, which is why its tree row uses the path {4,
    // 0}.
    Children.Add<TProcessContactDlgSection>();
}

TProcessStepRecordSection::TProcessStepRecordSection()
    : TMetaSection({.TagName = Tag, .Obligation = Mandatory, .StandardNumber = " 2.5.2 "})
{
    // The order of these five adds fixes the child indices {0} to {4} that the section tree uses
    // for a step's rows.
    Children.Add<TProcessDescriptionDlgSection>();
    Children.Add<TSourceUsedCitationAbbreviationDlgSection>();
    Children.Add<TDateTimeDlgSection>();
    Children.Add<TSourceProducedCitationAbbreviationDlgSection>();
    Children.Add<TProcessContactSection>();
}

} // namespace tarnwick
